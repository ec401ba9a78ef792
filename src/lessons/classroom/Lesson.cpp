/*
 * Lets the child choose a character, has the sequence teach it, and then opens the board and the
 * term panel for self-study. Live records which groups of controls take taps, and listen rebuilds
 * the connections from it; the focus lists for the keys are built from the same items but set
 * separately. The panel's slide-out ends both the teaching and a visit to a term, and
 * StopPicMoveCom then opens self-study. While the panel slides after a click, taps and keys are
 * off.
 */
#include "lessons/classroom/Lesson.h"

#include "services/shell/Lifetime.h"

namespace lessons {

using namespace services;

namespace {

ClassroomKeys::Items visibleOnly(ClassroomKeys::Items items) {
    std::erase_if(items, [](const KeyData& item) { return !item.btn->visible(); });
    return items;
}

} // namespace

// Members are built in the order of their declaration: _root comes first because the others read
// *_root after the parameter has been moved from, and the sequence follows the board and the panel
// it is given.
Lesson::Lesson(engine::ClipPtr root, unsigned course, TemporarySounds& voice, ClassroomKeys& keys,
               Handlers handlers)
    : _root(std::move(root)), _voice(voice), _keys(keys), _handlers(std::move(handlers)),
      _words(*_root, course), _board(*_root), _panel(*_root),
      _sequence(_board, _panel, voice), _chosen{course, 0} {
    initClassroomLearn();
}

void Lesson::initClassroomLearn() {
    // The defaults of Live leave the tiles and the continue button tappable, and nothing else.
    listen({});
    _keys.show("startReadWord", visibleOnly(wordItems("02", "03")), 0);
    _voice.makeGameSound("$_classroomGuideMp3");
    paintAhead(_words.firstUnread());
}

// The tile and the board of the character that the child is to choose next are drawn while the
// child listens, so that no frame waits for them.
void Lesson::paintAhead(unsigned index) {
    // An index of perCourse or more names no character and is skipped.
    if (index < CourseWord::perCourse) {
        _words.paintAhead(index);
        _board.paintAhead({_chosen.course, index});
    }
}

void Lesson::setPaused(bool paused) {
    _paused = paused;
    if (paused) {
        _board.pause();
    }
    // The groups in _live survive the pause: listen drops the taps now and puts the same groups
    // back at the resume.
    listen(_live);
}

void Lesson::SoundPlayCom() {
    // Undoes the step to the next frame that a horn click makes; either horn may have started the
    // sound.
    _board.horn().prevFrame();
    _panel.horn().prevFrame();
}

void Lesson::SelectWord(unsigned index) {
    accessor().clickSoundHandler();
    changeWord();
    _chosen.index = index;
    _words.showHandler();
    // While a character is taught for the first time, the tiles and the continue button take no
    // taps. For one already read they stay as they were, so a tap on another tile may cut the
    // teaching short.
    if (!_chosen.badges().read) {
        listen({.words = false, .board = _live.board});
    }
    _words.markChosen(index);
    _sequence.startTeachingHandler(_chosen, [this] { finishTeaching(); });
}

void Lesson::changeWord() {
    _sequence.cancel();
    _panel.cancel();
    _board.cancel();
}

void Lesson::finishTeaching() {
    _board.showButtons(true);
    _panel.slideOut([this] { StopPicMoveCom(); });
    // The badge is renewed before the word list is asked, below, what is still unread.
    progress().renewBadgeType(
        badgeKey(_chosen.course, _chosen.index, DataStringType::WordStock_Badge_Read));
    _handlers.onTaught(_chosen.index);
    _words.showContinueIfAllRead();
    paintAhead(_words.firstUnread());
}

void Lesson::StopPicMoveCom() {
    listen({.words = true, .board = true});
    keys().setKeyboardEnabled(true);
    _words.showFirstUnread();
    showSelfStudyKeys();
}

void Lesson::continueClick() {
    changeWord();
    callIfSet(_handlers.onContinue);
}

void Lesson::controlHornClick() {
    accessor().clickSoundHandler();
    _voice.makeGameSound(_chosen.sound());
    _board.horn().nextFrame();
}

void Lesson::controlOrderClick() {
    accessor().clickSoundHandler();
    _board.replayStrokes();
    // The replay button may now be hidden, so the list is rebuilt without it.
    showSelfStudyKeys();
}

void Lesson::controlWriteClick() {
    accessor().clickSoundHandler();
    _board.toggleWriting();
}

void Lesson::controlEliminateClick() {
    accessor().clickSoundHandler();
    _board.RubberDown();
}

void Lesson::controlSpeechClick(unsigned term) {
    accessor().clickSoundHandler();
    changeWord();
    // A key can bring the child here in the middle of a teaching sequence, which hides them.
    _board.showButtons(true);
    listen({.words = false});
    _panel.showTerm(_chosen, term, true);
    _panel.slideIn([this] {
        keys().setKeyboardEnabled(true);
        listen({.words = false, .panel = true});
    });
    // Taps are already off; the keys stay off until the slide's callback turns them on.
    keys().setKeyboardEnabled(false);
    _keys.showPanel(visibleOnly(panelItems()));
}

void Lesson::picHornClick() {
    accessor().clickSoundHandler();
    _voice.makeGameSound(_chosen.termSound(_panel.term()));
    _panel.horn().nextFrame();
}

void Lesson::picStepClick(unsigned term) {
    accessor().clickSoundHandler();
    _panel.showTerm(_chosen, term, true);
    _keys.showPanel(visibleOnly(panelItems()));
}

void Lesson::picCloseClick() {
    accessor().clickSoundHandler();
    keys().setKeyboardEnabled(false);
    listen({.words = false});
    _keys.dropPanel();
    _panel.slideOut([this] { StopPicMoveCom(); });
}

// The group matters to the focus lists alone: answerTaps reads just the button and its callback,
// so listen passes empty groups.
Lesson::Items Lesson::wordItems(const char* group, const char* continueGroup) {
    Items items;
    for (unsigned index = 0; index < CourseWord::perCourse; ++index) {
        items.emplace_back(_words.tile(index), group, [this, index] { SelectWord(index); });
    }
    items.emplace_back(_words.continueButton(), continueGroup, [this] { continueClick(); });
    return items;
}

Lesson::Items Lesson::boardItems() {
    Items items{{_board.horn(), "02", [this] { controlHornClick(); }},
                {_board.orderButton(), "02", [this] { controlOrderClick(); }}};
    for (unsigned term = 0; term < CourseWord::termCount; ++term) {
        items.emplace_back(_board.termButton(term), "02",
                           [this, term] { controlSpeechClick(term); });
    }
    return items;
}

Lesson::Items Lesson::panelItems() {
    return {{_panel.horn(), "01", [this] { picHornClick(); }},
            {_panel.closeButton(), "01", [this] { picCloseClick(); }},
            {_panel.previousButton(), "02", [this] { picPrevClick(); }},
            {_panel.nextButton(), "02", [this] { picNextClick(); }}};
}

void Lesson::showSelfStudyKeys() {
    Items items = boardItems();
    if (const engine::Node& replay = _board.orderButton(); !replay.visible()) {
        std::erase_if(items, [&](const KeyData& item) { return item.btn.get() == &replay; });
    }
    const Items words = visibleOnly(wordItems("03", "04"));
    items.insert(items.end(), words.begin(), words.end());
    _keys.show("oneselfLearn", std::move(items));
}

void Lesson::listen(Live live) {
    _live = live;
    // Old connections go first, so repeated calls do not pile up handlers on a button.
    _taps = {};
    if (_paused) {
        return;
    }
    if (live.words) {
        answerTaps(wordItems("", ""));
    }
    if (live.board) {
        controlList();
    }
    if (live.panel) {
        answerTaps(panelItems());
    }
}

// These two buttons are not in boardItems, so they answer taps but get no place in the key lists.
void Lesson::controlList() {
    answerTaps(boardItems());
    _taps += _board.writeButton().onClick([this] { controlWriteClick(); });
    _taps += _board.eraser().onClick([this] { controlEliminateClick(); });
}

void Lesson::answerTaps(const Items& items) {
    for (const KeyData& item : items) {
        _taps += item.btn->onClick(item.callBackFun);
    }
}

} // namespace lessons
