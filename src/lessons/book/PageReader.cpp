/*
 * Leads the child through a book: a page's sentence is read, then its controls open, and a turn
 * slides to another page where the same begins again. _currentState steers this. enter() sets it,
 * and only in Reading are the page buttons shown and clicks taken. A word, the help and a slide
 * each end in a callback that moves the state on. Touch and keys share the list made by
 * pageControls().
 */
#include "lessons/book/PageReader.h"

#include "services/Services.h"

namespace lessons {

using namespace services;

namespace {

// The frames of the next button.
constexpr int toNextPage = 1;
constexpr int toClassroom = 2;

} // namespace

// _chooser is built from *_pageRollBtn, so that member must stay declared ahead of it.
PageReader::PageReader(unsigned course, const BookFiles& files, Handlers handlers)
    : _readNum(course), _files(files), _handlers(std::move(handlers)),
      _pageRollBtn(LoadMovieClip::sceneLoadHandler(&accessor().get_mc_inTheMiddleContainer(),
                                                   "$_PageRollBtn")),
      _chooser(files.thumbnails(), *_pageRollBtn, std::bind_front(&PageReader::turnTo, this)) {
    _pageRollBtn->setName("pageButtons");
    replaceKeys("_indFrameBtn");
    showPage();
    // Until the help for this course has been seen, it comes first, and removeHelp() starts the
    // sentence afterwards.
    if (progress().get_bookHelpArray().at(_readNum - 1)) {
        readSentence();
    } else {
        loadHelp();
    }
}

PageReader::~PageReader() {
    page().root()->removeFromParent();
    _pageRollBtn->removeFromParent();
}

// The tables count courses from 0 and _readNum counts from 1, so course 1 reads row 0.
const std::vector<std::string>& PageReader::wordSounds() const {
    return DataStringType::picbook_coursePicTotalArr.at(_readNum - 1).at(_page);
}

std::size_t PageReader::animationCount() const {
    return DataStringType::picbook_smallAnimationArr.at(_readNum - 1).at(_page);
}

bool PageReader::onLastPage() const {
    return _page + 1 == DataStringType::picbook_coursePicTotalArr.at(_readNum - 1).size();
}

// Leaves _currentState alone, as resume() chooses by it what to bring back. While a sentence is
// read or a page slides no clicks are taken, so resume() has nothing to do in those states.
void PageReader::pause() {
    startListGesturs(false);
    if (_popup) {
        _popup->pause();
    } else if (_help) {
        _help->pause();
    }
}

void PageReader::resume() {
    if (_currentState == State::Reading) {
        startListGesturs(true);
    } else if (_currentState == State::Word) {
        _popup->resume();
    } else if (_currentState == State::Help) {
        _help->resume();
    }
}

// Must not be followed by resume(): the state stays as it was, while the pop-up and the help it
// may refer to are gone.
void PageReader::leave() {
    pause();
    _temporarySounds.stopGameSound();
    _sentenceWatch = {};
    _animation.cancel();
    _popup.reset();
    _help.reset();
    _chooser.dropKeys();
    _keys = {};
    // With a word open the page is not rewound, since that would set the pop-up's clips to frame 1
    // as well.
    if (_currentState != State::Word) {
        page().rewind();
    }
}

void PageReader::showPage() {
    page().root()->setName("bookPage");
    accessor().get_mc_theUnderlyingContainer().add(page().root());
    page().wake();
}

void PageReader::readSentence() {
    enter(State::Sentence);
    _temporarySounds.makeGameSound(sentenceSound(_readNum, static_cast<unsigned>(_page) + 1));
    watchSentence();
}

void PageReader::watchSentence() {
    _sentenceWatch = onTick([this] {
        if (_temporarySounds.ifCompleteGameSound()) {
            sentenceRead();
        }
    });
}

void PageReader::sentenceRead() {
    _sentenceWatch = {};
    page().horn().show();
    // Chosen while the button is still hidden, as enter() shows it next. In a book of 8 pages,
    // page index 7 is the last and gets the classroom frame.
    _pageRollBtn->clip("next_btn").gotoAndStop(onLastPage() ? toClassroom : toNextPage);
    enter(State::Reading);
    replaceKeys("startListGesturs", pageControls());
}

void PageReader::SoundPlayCom() {
    page().quietHorns();
}

// Unlike a pause, this leaves nothing for a resume to go on with.
void PageReader::silence() {
    _temporarySounds.stopGameSound();
    _temporarySounds.new_ifCompleteGameSound(true);
    page().quietHorns();
}

void PageReader::enter(State state) {
    _currentState = state;
    const bool reading = state == State::Reading;
    for (const char* name : {"next_btn", "help_btn", "page_btn"}) {
        _pageRollBtn->child(name).setVisible(reading);
    }
    // Matches pageControls(), which leaves the previous button out on the first page. Change the
    // two together.
    _pageRollBtn->child("prev_btn").setVisible(reading && _page > 0);
    startListGesturs(reading);
}

void PageReader::startListGesturs(bool on) {
    // Cleared first, so that entering Reading again does not double the listeners.
    _clicks = {};
    _chooser.listen(on);
    if (!on) {
        return;
    }
    for (const KeyData& control : pageControls()) {
        _clicks += control.btn->onClick(control.callBackFun);
    }
    // The animation buttons are not in pageControls(), so they answer to touch alone.
    for (std::size_t index = 0; index < animationCount(); ++index) {
        _clicks += page().animationButton(index).onClick([this, index] { animationClick(index); });
    }
}

// What a finger and the keys both reach, in the order of the focus.
KeyItems PageReader::pageControls() {
    KeyItems items{{_pageRollBtn->child("help_btn"), "01", [this] { HelpBtnClick(); }},
                   {_pageRollBtn->child("page_btn"), "01", [this] { _chooser.PageBtnClick(); }},
                   {page().horn(), "02", [this] { SentenceHornClick(); }}};
    for (std::size_t word = 0; word < wordSounds().size(); ++word) {
        items.emplace_back(page().word(word), "03", [this, word] { wordClick(word); });
    }
    // _page is unsigned: on page 0, a step back would wrap round to a huge index.
    if (_page > 0) {
        items.emplace_back(_pageRollBtn->child("prev_btn"), "04", [this] { turnTo(_page - 1); });
    }
    items.emplace_back(_pageRollBtn->child("next_btn"), "04", [this] { nextPage(); });
    return items;
}

void PageReader::replaceKeys(const char* name, const KeyItems& items) {
    // Released before the new list is made. A plain assignment would let go of the old list only
    // after the new one had been pushed.
    _keys = {};
    keys().clearAllInteractiveList();
    _keys = addKeyListEvent(name, afterFrameButtons(items));
}

void PageReader::nextPage() {
    if (!onLastPage()) {
        turnTo(_page + 1);
        return;
    }
    accessor().clickSoundHandler();
    silence();
    // Stays last, because the handler may destroy this reader.
    callIfSet(_handlers.onEnd);
}

void PageReader::turnTo(std::size_t target) {
    accessor().clickSoundHandler();
    silence();
    _animation.cancel();
    replaceKeys("_indFrameBtn");
    enter(State::Sliding);

    // Taken before _page changes, since page() follows _page.
    const BookPage old = page();
    // Choosing the current page from the thumbnails counts as forward too: from page 2 to page 2
    // it slides, reports page 2 again and reads its sentence once more.
    const bool forward = target >= _page;
    _page = target;
    old.putAway();
    old.root()->removeFromParent();
    _slide.emplace(*old.root(), *page().root(), forward, [this] { MoveComHandler(); });
    if (forward) {
        // Called without a check, so onReach must be set: an empty std::function throws. onEnd
        // goes through callIfSet().
        _handlers.onReach(_page);
    }
}

void PageReader::MoveComHandler() {
    _slide.reset();
    showPage();
    readSentence();
}

void PageReader::SentenceHornClick() {
    accessor().clickSoundHandler();
    // SoundPlayCom(), the callback given to _temporarySounds, puts the horn back to its quiet
    // frame.
    page().horn().gotoAndStop(hornSounding);
    _temporarySounds.makeGameSound(sentenceSound(_readNum, static_cast<unsigned>(_page) + 1));
}

void PageReader::wordClick(std::size_t word) {
    enter(State::Word);
    // The pop-up is given the word's number from 1, while the sounds count from 0: index 2 goes in
    // as 3, with the sound at index 2.
    _popup.emplace(page().popup(), word + 1, wordSounds().at(word), _temporarySounds, [this] {
        _popup.reset();
        enter(State::Reading);
    });
}

void PageReader::animationClick(std::size_t animation) {
    accessor().clickSoundHandler();
    // Puts back whichever animation was running, so that only the one just pressed moves. Frame 1
    // is the rest position, hence the start at frame 2.
    for (std::size_t index = 0; index < animationCount(); ++index) {
        page().animation(index).gotoAndStop(1);
    }
    engine::Clip& clip = page().animation(animation);
    clip.gotoAndPlay(2);
    // A small animation plays on through a pause.
    if (PauseScope* scope = PauseScope::current()) {
        scope->letPlay(clip);
    }
    _animation.pinScope(nullptr);
    // The lambda refers to the clip itself, which belongs to the book's files and so outlives this
    // reader.
    _animation.start(clip, [&clip] { clip.gotoAndStop(1); });
}

void PageReader::HelpBtnClick() {
    accessor().clickSoundHandler();
    // Keeps keys from acting while the file loads. BookHelp turns the keyboard on again once the
    // film is in.
    keys().setKeyboardEnabled(false);
    loadHelp();
}

void PageReader::loadHelp() {
    silence();
    enter(State::Help);
    _help.emplace([this] { removeHelp(); });
}

void PageReader::removeHelp() {
    _help.reset();
    accessor().clickSoundHandler();
    if (progress().get_bookHelpArray().at(_readNum - 1)) {
        // The page's key list was never released while the help was open, so only the buttons and
        // clicks have to come back.
        enter(State::Reading);
    } else {
        progress().bookHelpHandler(_readNum, true);
        readSentence();
    }
}

} // namespace lessons
