/*
 * Plays the word test by comparing two strings of the same form: the word in the name of a playing
 * sound, and the word in the frame label of each fish. A round waits for a question, then presses
 * matching fish for as long as reSound_mc can be tapped. Rounds repeat until comfirm_btn shows,
 * and the buttons that lead back to the course menu are then pressed in order.
 */
#include "support/WordTestPlayer.h"

namespace support {

namespace {

// The "0_3" of "$_wordMp3_0_3_examinationModule", or nothing for a sound that is no word.
std::string wordOf(const std::string& sound) {
    if (!sound.starts_with("$_wordMp3_") && !sound.starts_with("$_wordsMp3_")) {
        return {};
    }
    // Searching for "Mp3_" serves both prefixes, whose lengths differ. The last underscore ends
    // the word, so the one inside "0_3" is kept.
    const std::size_t first = sound.find("Mp3_") + 4;
    return sound.substr(first, sound.rfind('_') - first);
}

} // namespace

std::string WordTestPlayer::hearQuestion() {
    waitUntil("a question",
              [this] { return _app.shown("reSound_mc") && _app.clip("reSound_mc").frame() == 2; });
    std::string heard;
    for (const std::string& sound : _app.playingSounds()) {
        // A sound that is no word leaves the earlier find alone. Of several words the last one
        // wins, and with none the answer is empty.
        heard = wordOf(sound).empty() ? heard : wordOf(sound);
    }
    return heard;
}

std::vector<WordTestPlayer::Fish> WordTestPlayer::swimming() {
    std::vector<Fish> found;
    for (const engine::NodePtr& fish : _app.node("fishes").asContainer()->children()) {
        // The label must be the fish's last child: the cast throws if that is not a clip.
        const auto& label =
            dynamic_cast<const engine::Clip&>(*fish->asContainer()->children().back());
        if (label.visible()) {
            found.push_back({fish, label.frameLabel().substr(std::string_view("word_").size())});
        }
    }
    return found;
}

engine::NodePtr WordTestPlayer::catchFish(const std::string& word, bool right) {
    engine::NodePtr caught;
    waitUntil("a fish", [&] {
        for (const Fish& fish : swimming()) {
            const engine::Point middle = fish.node->position();
            const bool inView = middle.x > 150 && middle.x < 874;
            // The hit test passes over a fish whose middle is covered, as a press there would
            // reach something else.
            if (!caught && inView && (fish.word == word) == right &&
                &engine::stage().targetAt(middle) == fish.node.get()) {
                caught = fish.node;
            }
        }
        return caught != nullptr;
    });
    _app.tap(caught->position());
    return caught;
}

std::string WordTestPlayer::passQuestion() {
    std::string word = hearQuestion();
    while (_app.canTap("reSound_mc")) {
        catchFish(word);
    }
    return word;
}

void WordTestPlayer::playToResult() {
    for (;;) {
        waitUntil("a question or the result",
                  [this] { return _app.shown("comfirm_btn") || _app.canTap("reSound_mc"); });
        // Checked before playing on, so that the loop ends even if reSound_mc can be tapped too.
        if (_app.shown("comfirm_btn")) {
            return;
        }
        passQuestion();
    }
}

void WordTestPlayer::playAndLeave() {
    tapWhenReady("finishChosen_btn");
    playToResult();
    tapWhenReady("comfirm_btn");
    tapWhenReady("quit_btn");
    tapWhenReady("quitAll/yes_btn");
    waitForCourseMenu();
}

} // namespace support
