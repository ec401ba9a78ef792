/*
 * Shows four words with their bees and lets the child pick one. The frame of a slot's word clip is
 * the record of the word it holds, and a pick is judged by that frame. The bubble, the bee and the
 * final reaction follow one another, while the voice runs beside them, and both paths meet in
 * motionOver().
 */
#include "games/course2/Level1.h"

#include <fmt/core.h>

namespace games::course2 {

using namespace services;

Level1::Level1(engine::ClipPtr content) : Level(std::move(content), 1, askedWordSound) {}

std::vector<int> Level1::initContent() {
    for (int slot = 0; slot < optionCount; ++slot) {
        listen(word(slot), [this, slot] { onAnswerLogic(slot); });
    }
    std::vector order{0, 1, 2, 3, 4, 5, 6, 7};
    return mixAll(order, true);
}

void Level1::layOutQuestion() {
    for (int slot = 0; const int option : drawOptions()) {
        for (engine::Clip* part : {&word(slot), &bee(slot)}) {
            part->gotoAndStop("normal");
            // clearChoice() hides each picked pair, so after wrong tries several may have to come
            // back.
            part->show();
        }
        // Words count from 0 and frames from 1: word 4 is on frame 5, and onAnswerLogic() compares
        // with answer() + 1.
        word(slot++).clip("word_mc").gotoAndStop(option + 1);
    }
}

std::vector<KeyData> Level1::focusItems() {
    std::vector<KeyData> items;
    for (int slot = 0; slot < optionCount; ++slot) {
        // A word that was picked wrongly stays hidden until the next question and must not be
        // reachable by key.
        if (word(slot).visible()) {
            items.emplace_back(word(slot), "type0", [this, slot] { onAnswerLogic(slot); });
        }
    }
    items.push_back(replayItem("type1"));
    items.push_back(tipsItem("type2"));
    return items;
}

void Level1::onAnswerLogic(int slot) {
    // The later steps of the chain read this slot, which holds because the controls are off until
    // the answer is settled.
    _chosenSlot = slot;
    const bool right = word(slot).clip("word_mc").frame() == answer() + 1;
    // The whole chain counts as one motion, since only its last step calls motionOver().
    beginAnswer(right, 1);
    react(word(slot), [this] { blowBubble(); });
    if (right) {
        progress().renewBadgeType(badgeKey(courseIndex, static_cast<unsigned>(answer()),
                                           DataStringType::WordStock_Badge_Game));
        repeatQuestion([this] { reply(); });
    } else {
        reply();
    }
}

void Level1::blowBubble() {
    const std::string shot = fmt::format("shoot{}", _chosenSlot);
    play(clip("QV_mc"), shot, shot + "Ended", [this] {
        clip("QV_mc").gotoAndStop("normal");
        carryBee();
    });
}

void Level1::carryBee() {
    clip("QW_mc").setX(word(_chosenSlot).x());
    // Only a right answer takes the bee home: after a wrong one the bubble bursts where it is, and
    // the bee stays behind to wonder.
    const bool home = answeredRight();
    play(bee(_chosenSlot), home ? "beShooted" : "beMissed", home ? "beShootEnded" : "beMissEnded",
         [this] { react(clip("QW_mc"), [this] { motionOver(); }); });
}

void Level1::clearChoice() {
    clip("QW_mc").gotoAndStop("normal");
    bee(_chosenSlot).gotoAndStop("normal");
    bee(_chosenSlot).hide();
    word(_chosenSlot).hide();
}

engine::Clip& Level1::bee(int slot) const {
    return clip(fmt::format("bee{}_mc", slot));
}

} // namespace games::course2
