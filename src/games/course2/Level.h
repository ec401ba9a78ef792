#pragma once

#include "services/Services.h"

namespace games::course2 {

// The flow of a level: a head movie, a guide movie, eight questions and an end movie. It starts
// when it is made, and sends GameEvent::FINISHED_LEVEL_EVENT when it is over.
class Level : public engine::EventSource {
public:
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    virtual ~Level() = default;

    // Right and wrong ones.
    unsigned getAnswerTimes() const { return _answerTimes; }
    // Either may come twice in a row. What plays is held by the pause scope; a paused level
    // ignores taps.
    void pause() { _ifStoped = true; }
    void resume() { _ifStoped = false; }
    // After pause().
    void dispose();

protected:
    static constexpr unsigned courseIndex = 1;
    static constexpr int wordCount = 8;
    static constexpr int optionCount = 4;

    using SoundName = std::string (*)(unsigned course, unsigned word);

    Level(engine::ClipPtr content, int number, SoundName questionSound);

    // Readies the scene, and answers the order in which the words are asked.
    virtual std::vector<int> initContent() = 0;
    virtual void layOutQuestion() = 0;
    virtual std::vector<services::KeyData> focusItems() = 0;
    // A wrong answer has been played out, and the child is about to try again.
    virtual void onIncorrectReplyOver() = 0;
    // The rest after a right answer is over.
    virtual void onDelayOver() = 0;

    int questionIndex() const { return _currentQuestionIndex; }
    int wordAt(int position) const;
    int answer() const { return wordAt(_currentQuestionIndex); }
    // The answer and three other words, in random order. `barred` is not among them.
    std::vector<int> drawOptions(std::optional<int> barred = {}) const;

    engine::Clip& clip(std::string_view path) const { return _content->clip(path); }
    // The clip "<kind><number>_mc" of the words' container.
    engine::Clip& piece(std::string_view kind, int number) const;
    // An action that a paused level ignores.
    engine::Callback unlessPaused(engine::Callback action);
    // Hears the button's clicks until the questions are over.
    void listen(engine::Node& button, engine::Callback action);
    services::KeyData replayItem(std::string group);
    services::KeyData tipsItem(std::string group);

    // Counts an answer and takes the controls away. The answer is settled when the reply has been
    // spoken and motionOver() has been called `motions` times.
    void beginAnswer(bool right, int motions);
    bool answeredRight() const { return _right; }
    void motionOver();
    void repeatQuestion(engine::Callback then);
    void reply();
    // Plays a clip from one label to another, where it stops.
    void play(engine::Clip& actor, const std::string& from, const std::string& to,
              engine::Callback then);
    // The same from "right" or "wrong", as the answer is.
    void react(engine::Clip& actor, engine::Callback then);

    services::EnterFrameListenerPro _enterFrameListener;

private:
    void playMovie(std::string_view movie, engine::Callback then);
    void playSkippableMovie(std::string_view movie, engine::Callback then);
    void startHeadMovie();
    void startGuideMovie();
    void startQuestionPart();
    void clearForStartEndMovie();
    void soundQuestion();
    void replay();
    void tips();
    void disabledControl();
    void enabledControl();
    void onCorrectReplyOver();
    void nextQuestion();
    void dropInput();
    std::string questionSymbol() const;
    std::array<services::ControlSound*, 4> players();

    engine::ClipPtr _content;
    int _number;
    SoundName _soundName;
    std::vector<int> _questionIndex_arr;
    int _currentQuestionIndex = 0;
    unsigned _answerTimes = 0;
    bool _right = false; // the answer that is being played out
    int _unfinished = 0; // its motions and its reply
    services::ControlSound _questionSound;
    services::ControlSound _repeatSound;
    services::ControlSound _replySound;
    services::ControlSound _tipsSound;
    std::optional<services::OneTimesFrameRate> _delayHandler;
    services::PlayThrough _movie;
    engine::Connections _listeners;
    engine::Connection _focusList;
    bool _ifStoped = false;
};

} // namespace games::course2
