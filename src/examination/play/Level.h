#pragma once

#include "examination/play/Fish.h"
#include "services/motion/PlayThrough.h"
#include "services/timers/RandomRepeatFrameRate.h"

#include <list>

namespace examination {

// What the two levels share. Each chosen word is asked once by ear, and passed by catching enough
// fish that carry it. After the last, the level sends GameEvent::FINISHED_LEVEL_EVENT.
class Level : public IActiveModule {
public:
    // Hears of each word whose question is passed, if the level marks words as tested.
    virtual void registParentFun(const std::function<void(Word)>& /*earnBadge*/) {}

    void dispose() override;

protected:
    struct Rules {
        int number;
        const char* tipSound;
        unsigned catchesToPass;
    };

    // What a fish shows, or a question asks: a word's character, or one of its phrases.
    struct Cargo {
        Word word;
        std::optional<Word> phrase;

        std::string sound() const { return phrase ? phrase->phraseSound() : word.characterSound(); }
    };

    Level(const WordFlags& selection, Rules rules);

    virtual Cargo cargoFor(Word word) const = 0;
    virtual bool soundAlike(const Cargo& a, const Cargo& b) const = 0;
    virtual void passed(Word /*word*/) {}

private:
    struct Swimmer {
        std::shared_ptr<Fish> fish;
        engine::Connections listeners;
    };

    void halt() override;
    void goOn() override;
    std::array<services::ControlSound*, 6> lanes();
    engine::Clip& addPart(std::string name, std::string_view symbol);

    void endIntro();
    void soundQuestionHeadSound();
    void startAsking();
    void soundQuestion();
    void setAsking(bool asking);
    void addOneFish();
    Cargo drawWrongCargo() const;
    void onChooseFish(Fish& fish);
    void passQuestion();
    void nextQuestion();

    Rules _rules;
    Words _randomQueationArr;
    std::size_t _currentQuestionStep_num = 0;
    unsigned _currentQuestionStep_rightTimesNum = 0;
    Cargo _question;

    engine::ContainerPtr _fishLayer = engine::Container::create("fishes");
    std::list<Swimmer> _swimmers;
    engine::Clip* _reSound;
    engine::Clip* _percents;
    engine::Clip* _intro;
    services::PlayThrough _introWatch;
    std::optional<services::RandomRepeatFrameRate> _addFishedTimeHandler;

    services::ControlSound _questionHeadSound;
    services::ControlSound _questionSound;
    services::ControlSound _wordTipsSound;
    services::ControlSound _wordsSound;
    services::ControlSound _tipsSound;
    services::ControlSound _replySound;
};

} // namespace examination
