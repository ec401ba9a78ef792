#include "lessons/classroom/TeachingSequence.h"

namespace lessons {

namespace {

// After each term, for the child to say it too.
constexpr int gapTicks = 30;

} // namespace

void TeachingSequence::startTeachingHandler(CourseWord word, engine::Callback onTaught) {
    _word = word;
    _onTaught = std::move(onTaught);
    _board.show(word);
    say(word.sound(), [this] {
        // While the strokes play, what comes after them: the terms on the panel and on the
        // board's buttons.
        _panel.paintAhead(_word);
        _board.paintAhead(_word);
        _board.playStrokes([this] {
            _panel.showTerm(_word, 0, false);
            _panel.slideIn([this] { playTerm(0); });
        });
    });
}

void TeachingSequence::playTerm(unsigned term) {
    _panel.showTerm(_word, term, false);
    say(_word.termSound(term), [this] {
        waitUntil([ticks = 0]() mutable { return ++ticks == gapTicks; }, [this] { afterTerm(); });
    });
}

void TeachingSequence::afterTerm() {
    if (const unsigned next = _panel.term() + 1; next < CourseWord::termCount) {
        playTerm(next);
    } else {
        _onTaught();
    }
}

void TeachingSequence::say(const std::string& sound, engine::Callback then) {
    _voice.makeGameSound(sound);
    waitUntil([this] { return _voice.ifCompleteGameSound(); }, std::move(then));
}

void TeachingSequence::waitUntil(std::function<bool()> done, engine::Callback then) {
    _wait = services::onTick([this, done = std::move(done), then = std::move(then)] {
        if (done()) {
            _wait = {};
            then();
        }
    });
}

} // namespace lessons
