/*
 * Holds the state of one course's game part, with one member for each stage, so that pausing,
 * resuming and leaving can reach whichever stage is active.
 */
#pragma once

#include "games/CourseSummary.h"
#include "games/GameHandler.h"

#include <optional>

namespace games {

// The game part of the current course: its introduction, the game and the summary.
class GameModule : public services::IPausableScene {
public:
    void initGameAnimation();
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;

private:
    void playIntroduction(const engine::ClipPtr& root, const engine::Callback& unload);
    void returnFun(engine::Callback removeGame);
    void showSummary(const engine::ClipPtr& root, const engine::Callback& unload);
    void writeSeconds() const;
    void writeProportion() const;

    unsigned _readNum = 0;
    // Also read when the summary's file arrives, as that can happen during a pause.
    bool _paused = false;
    services::PlayThrough _introduction;
    GameHandler _gameHandler;
    // Empty until showSummary(), and emptied again by leaveFun().
    std::optional<CourseSummary> _summary;
    services::LoadSwf _loadSwf;
    services::AddItemsTimer _addItemsTimer;
};

} // namespace games
