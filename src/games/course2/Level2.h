#pragma once

#include "games/course2/Level.h"

#include <map>

namespace games::course2 {

// The nest level. The child completes the phrase heard: one half is an option, and the other lies
// in a nest. The questions come in two groups, each with its four nests.
class Level2 : public Level {
public:
    explicit Level2(engine::ClipPtr content);

    static constexpr const char* Level2_headMovie = "Level2_headMovie";
    static constexpr const char* Level2_guideMovie = "Level2_guideMovie";
    static constexpr const char* Level2_questionPart = "Level2_questionPart";

private:
    // Which half of its phrase a nest holds. The numbers end the nests' labels.
    enum class Side { Taught = 0, Other = 1 };

    std::vector<int> initContent() override;
    void layOutQuestion() override;
    std::vector<services::KeyData> focusItems() override;
    void onIncorrectReplyOver() override { clearSelection(); }
    void onDelayOver() override { clearSelection(); }

    void initTypeArr();
    void initNestArr();
    void freshNest();
    void freshOptions();
    void onSelected(int slot);
    void clearSelection();
    void onAnswerLogic(int number);
    void lightUp(int number);
    void respond();
    engine::Clip& firstCharacter() const;
    engine::Clip& option(int slot) const { return piece("op", slot); }
    engine::Clip& nest(int number) const { return piece("nest", number); }

    // One entry for each question.
    std::vector<Side> _sideArr;
    std::vector<int> _nestArr;
    std::map<int, engine::Connection> _openNests; // their clicks, by nest number
    int _keySlot = 0;
    std::optional<int> _currentSelected; // a slot
};

} // namespace games::course2
