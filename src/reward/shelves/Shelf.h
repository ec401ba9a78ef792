#pragma once

#include "reward/RewardView.h"

namespace reward {

// Fifteen tiles, one a course, each of which opens a file in the shelf's `addMc` once it is earned.
class Shelf : public RewardView {
public:
    void onStopGame() final;
    void onPlayGame() final;
    void onDeleThis() final;

protected:
    struct Names {
        const char* tile; // these two are followed by the course's number
        const char* file;
        const char* sideFrameSuffix;
        const char* emptySound;
        const char* lockedSound;
    };

    explicit Shelf(const Names& names) : _names(names) {}

    void onInit(engine::ClipPtr root);
    // Closes what is open, and lets the child choose again.
    void backToTiles();
    engine::Clip& overlay() const { return _mainMc->clip("addMc"); }

private:
    // An item is what a tile opens. Its file has arrived when it is started, and is unloaded just
    // after it is closed. The last three are called only in between.
    virtual void startItem(int number, const engine::ClipPtr& root) = 0;
    virtual void pauseItem() = 0;
    virtual void resumeItem() = 0;
    virtual void closeItem() = 0;

    void onAddEvent();
    void onTileClickEvent(int number);
    void onBackClickEvent();
    void arrive(int number, const engine::ClipPtr& root);
    void unload();
    engine::Clip& tile(int number) const;

    Names _names;
    Earned _getToyArr{};
    engine::Load _player_loader;
    engine::Connections _controls; // unbound while an item loads or is open
    bool _itemOpen = false;
    bool _paused = false;
};

} // namespace reward
