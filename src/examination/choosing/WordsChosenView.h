#pragma once

#include "examination/common/ExaminationDispather.h"
#include "examination/windows/GuideOfWordChosnWindow.h"
#include "services/motion/PlayThrough.h"

#include <optional>

namespace examination {

// The screen on which the child chooses, among the completed courses, the words to be tested.
class WordsChosenView : public View {
public:
    // Without a saved choice, the last completed course is in view and all its words are chosen.
    WordsChosenView(const PerCourse<bool>& completed, const WordFlags& tested,
                    const std::optional<ExaminationDispather::Choice>& saved = {});

    void dispose() override;

private:
    std::optional<unsigned> getCurrentUnlockClassNum() const;
    void initButtons();
    void initClassItems();
    void initWordItems();
    void freshClassItems();
    void freshWordItems();
    void showArtNumber();
    void sayTip(std::string_view symbol);

    void onSelectClassItem(unsigned course);
    void onSelectWords(unsigned index);
    void onChooseAllWords();
    void onChooseOtherWords();
    void onReChooseWords();
    void onStartExamination();

    engine::Clip& wordItem(unsigned index) const;
    auto& choiceInView() { return _alreadySelectedWordsArr.at(*_currentSelectedClassIndex); }

    PerCourse<bool> _classUnlockDataArr;
    WordFlags _testedData;
    WordFlags _alreadySelectedWordsArr{};
    std::optional<unsigned> _currentSelectedClassIndex;
    engine::Clip& _skin;
    std::vector<std::pair<unsigned, engine::ClipPtr>> _classItems; // each with its course
    services::PlayThrough _invitation; // the count display, whose timeline says what to do
    services::ControlSound _tipsSound;
    ViewSlot<GuideOfWordChosnWindow> _guideModule;
};

} // namespace examination
