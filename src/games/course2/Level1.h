#pragma once

#include "games/course2/Level.h"

namespace games::course2 {

// The bee level. The child picks the character heard, and a soap bubble carries its bee home.
class Level1 : public Level {
public:
    explicit Level1(engine::ClipPtr content);

    static constexpr const char* Level1_headMovie = "Level1_headMovie";
    static constexpr const char* Level1_guideMovie = "Level1_guideMovie";
    static constexpr const char* Level1_questionPart = "Level1_questionPart";

private:
    std::vector<int> initContent() override;
    void layOutQuestion() override;
    // Each question starts with all the bees home, the one carried last among them.
    void initBees();
    std::vector<services::KeyData> focusItems() override;
    void onIncorrectReplyOver() override { clearChoice(); }
    void onDelayOver() override { clearChoice(); }

    void onAnswerLogic(int slot);
    void blowBubble();
    void carryBee();
    void clearChoice();
    engine::Clip& word(int slot) const { return piece("word", slot); }
    engine::Clip& bee(int slot) const;

    int _chosenSlot = 0;
};

} // namespace games::course2
