/*
 * Lets the child pick words course by course and hands the choice to the examination bus. The
 * choice is one table of flags for all courses, and the selected course decides which row of it
 * the word tiles show and change. Each change goes into that table first, and the fresh functions
 * then redraw the tiles and the count from it. Without a selected course there is no row to work
 * on, so the controls that need one are hidden.
 */
#include "examination/choosing/WordsChosenView.h"

#include "examination/common/Events.h"

#include <fmt/core.h>

namespace examination {

namespace {

constexpr unsigned classItemsPerRow = 5;
// Each row is built with five tiles, but those at places 3 and 4 stay hidden.
constexpr unsigned shownClassItems = 3;
constexpr double classItemEachSpaceNum = 135;
constexpr engine::Point classRowPosition{140, 160};

// Timeline frames count from 1 and courses from 0, so course 0 is on frame 1.
int frameOfCourse(unsigned course) {
    return static_cast<int>(course) + 1;
}

} // namespace

// The selected course must be set first, since choiceInView() and the init functions depend on it.
// A saved choice brings back the words of all courses, not only those of the course in view. If no
// course is completed, the guide window opens in place of the invitation.
WordsChosenView::WordsChosenView(const PerCourse<bool>& completed, const WordFlags& tested,
                                 const std::optional<ExaminationDispather::Choice>& saved)
    : View("wordsChosen"), _classUnlockDataArr(completed), _testedData(tested),
      _skin(addSkin("$_chooseWordView_examinationModule")) {
    _currentSelectedClassIndex = saved ? saved->viewClassIndex : getCurrentUnlockClassNum();
    if (saved) {
        _alreadySelectedWordsArr = saved->wordDataArr;
    } else if (_currentSelectedClassIndex) {
        choiceInView().fill(true);
    }
    initButtons();
    initClassItems();
    initWordItems();
    if (getCurrentUnlockClassNum()) {
        _invitation.start(_skin.clip("alreadyChoseNum_mc"), {});
    } else {
        _guideModule.open(*this);
        _guideModule.on(GuideEvent::CLOSE_EVENT, [this] { _guideModule.close(); });
    }
}

void WordsChosenView::dispose() {
    _listeners = {};
    _guideModule.close();
    _invitation.cancel();
    _tipsSound.gc();
}

std::optional<unsigned> WordsChosenView::getCurrentUnlockClassNum() const {
    // The test compares before it lowers, so the body sees the last index first and 0 last, and
    // the unsigned counter never wraps inside it. The flags {true, false, true} give 2: gaps
    // before the last completed course do not matter.
    for (auto course = static_cast<unsigned>(_classUnlockDataArr.size()); course-- > 0;) {
        if (_classUnlockDataArr[course]) {
            return course;
        }
    }
    return std::nullopt;
}

void WordsChosenView::initButtons() {
    onTouch(_skin.child("quit_btn"), [] { bus().send(ExaminationEvent::QUIT_EXAMINATION_EVENT); });
    _skin.child("prev_btn").hide();
    _skin.child("next_btn").hide();

    // With no course to choose from, the two displays and the four choice buttons are hidden, and
    // the buttons get no handler. Only the quit button works either way.
    const bool canChoose = _currentSelectedClassIndex.has_value();
    for (const char* display : {"alreadyChoseNum_mc", "className_mc"}) {
        _skin.clip(display).setInputEnabled(false);
        _skin.clip(display).setVisible(canChoose);
        if (!canChoose) {
            _skin.clip(display).stop();
        }
    }
    for (const auto& [name, action] :
         {std::pair{"finishChosen_btn", &WordsChosenView::onStartExamination},
          std::pair{"chooseAll_btn", &WordsChosenView::onChooseAllWords},
          std::pair{"chooseOther_btn", &WordsChosenView::onChooseOtherWords},
          std::pair{"reChoose_btn", &WordsChosenView::onReChooseWords}}) {
        _skin.child(name).setVisible(canChoose);
        if (canChoose) {
            onTouch(_skin.child(name), std::bind_front(action, this));
        }
    }
}

void WordsChosenView::initClassItems() {
    const engine::ContainerPtr row = engine::Container::create("classItems");
    row->setPosition(classRowPosition);
    row->setTouchable(false);
    _skin.add(row);

    // Integer division finds the start of the row that holds the selected course: course 7 gives 7
    // / 5 * 5 = 5, so the row holds courses 5 to 9. The row is built once and does not move when
    // another course is selected.
    const unsigned first =
        _currentSelectedClassIndex.value_or(0) / classItemsPerRow * classItemsPerRow;
    for (unsigned place = 0; place < classItemsPerRow; ++place) {
        const unsigned course = first + place;
        const engine::ClipPtr tile = engine::createClip("$_classItem_examinationModule");
        tile->setName(fmt::format("classItem{}", course));
        tile->setX(classItemEachSpaceNum * place);
        tile->setVisible(place < shownClassItems);
        tile->child("locker_sp").setVisible(!_classUnlockDataArr.at(course));
        // A locked tile is connected as well, because touching it has to answer with a spoken tip.
        _listeners += tile->onClick([this, course] { onSelectClassItem(course); });
        row->add(tile);
        // The course is stored beside its tile because the place in the row differs from it
        // whenever the row does not start at course 0.
        _classItems.emplace_back(course, tile);
    }
    freshClassItems();
}

void WordsChosenView::initWordItems() {
    for (unsigned index = 0; index < wordsPerCourse; ++index) {
        onTouch(wordItem(index), [this, index] { onSelectWords(index); });
        wordItem(index).clip("word_mc").stop();
        // onSelectWords() reads the selected course without checking it, so the word tiles are
        // shown only when there is one.
        wordItem(index).setVisible(_currentSelectedClassIndex.has_value());
    }
    if (_currentSelectedClassIndex) {
        freshWordItems();
    }
}

void WordsChosenView::freshClassItems() {
    for (const auto& [course, tile] : _classItems) {
        // An empty selection compares unequal to every course, so all tiles then stay on frame 1.
        tile->gotoAndStop(course == _currentSelectedClassIndex ? 2 : 1);
        tile->clip("word_mc").gotoAndStop(frameOfCourse(course));
    }
    _skin.clip("className_mc").gotoAndStop(frameOfCourse(_currentSelectedClassIndex.value_or(0)));
}

// Needs a selected course, as it dereferences the index unchecked. It redraws all tiles of the
// course, even when a single word has changed.
void WordsChosenView::freshWordItems() {
    const unsigned course = *_currentSelectedClassIndex;
    for (unsigned index = 0; index < wordsPerCourse; ++index) {
        const engine::Clip& tile = wordItem(index);
        tile.clip("word_mc").gotoAndStop(Word{course, index}.label());
        tile.child("tested_sp").setVisible(_testedData.at(course).at(index));
        tile.child("mark_sp").setVisible(choiceInView().at(index));
    }
    showArtNumber();
}

void WordsChosenView::showArtNumber() {
    // Counts the chosen words of all courses, so the number stays the same when another course
    // comes into view.
    const auto count = static_cast<unsigned>(flagged(_alreadySelectedWordsArr).size());
    const engine::Clip& display = _skin.clip("alreadyChoseNum_mc");
    showDigits(display, count);
    // The third digit is shown only when it is needed: 99 hides it and 100 shows it.
    display.child("num2_mc").setVisible(count >= 100);
}

void WordsChosenView::sayTip(std::string_view symbol) {
    // The invitation is cancelled first, so that it does not go on alongside the tip.
    _invitation.cancel();
    speak(_tipsSound, symbol);
}

void WordsChosenView::onSelectClassItem(unsigned course) {
    if (course == _currentSelectedClassIndex) {
        return;
    }
    ExaminationDispather::soundPublicClickEffect();
    // A touch on a locked course plays the click and the tip but leaves the selection as it was,
    // which keeps choiceInView() on a completed course.
    if (!_classUnlockDataArr.at(course)) {
        sayTip("$_notAllow_mp3_examinationModule");
        return;
    }
    _currentSelectedClassIndex = course;
    freshClassItems();
    freshWordItems();
}

void WordsChosenView::onSelectWords(unsigned index) {
    // This is a reference into the table of choices, so flipping it changes the stored choice,
    // which the redraw then reads.
    bool& chosen = choiceInView().at(index);
    chosen = !chosen;
    freshWordItems();
}

void WordsChosenView::onChooseAllWords() {
    choiceInView().fill(true);
    freshWordItems();
}

void WordsChosenView::onChooseOtherWords() {
    // Inverts the course in view only: 3 chosen words out of wordsPerCourse become wordsPerCourse
    // - 3, and other courses keep theirs.
    for (bool& chosen : choiceInView()) {
        chosen = !chosen;
    }
    freshWordItems();
}

void WordsChosenView::onReChooseWords() {
    // Unlike the two buttons above, this clears the words of every course, including those not in
    // view.
    _alreadySelectedWordsArr = {};
    freshWordItems();
}

void WordsChosenView::onStartExamination() {
    const std::size_t count = flagged(_alreadySelectedWordsArr).size();
    _tipsSound.runEndFunImmediately(false);
    // Both limits are allowed counts: exactly MIN_SELECT_WORD_NUMS or MAX_SELECT_WORD_NUMS words
    // start the test. Outside them only a tip is spoken, and the choice stays open to change.
    if (count < ConfigConst::MIN_SELECT_WORD_NUMS) {
        sayTip("$_lessWords_mp3_examinationModule");
    } else if (count > ConfigConst::MAX_SELECT_WORD_NUMS) {
        sayTip("$_extraWords_mp3_examinationModule");
    } else {
        // The choice is handed over once, however quickly the button is touched again.
        setChildrenTouchable(false);
        setTouchable(true);
        // The choice must be on the bus before the event is sent, because the listener in
        // Examination reads it from there. Sending comes last, as that listener also closes this
        // view.
        bus().dataObject = {_alreadySelectedWordsArr, *_currentSelectedClassIndex};
        bus().send(ExaminationEvent::FINISHED_WORDS_SELECTION_EVENT);
    }
}

// The slash leads through the container to the tile inside it: index 0 gives
// wordsContainer_sp/wordItem0_sp.
engine::Clip& WordsChosenView::wordItem(unsigned index) const {
    return _skin.clip(fmt::format("wordsContainer_sp/wordItem{}_sp", index));
}

} // namespace examination
