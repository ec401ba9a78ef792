#pragma once

#include "lessons/book/BookFiles.h"
#include "lessons/book/BookHelp.h"
#include "lessons/book/BookKeys.h"
#include "lessons/book/PageChooser.h"
#include "lessons/book/PageSlide.h"
#include "lessons/book/WordPopup.h"

namespace lessons {

// A loaded book on the screen: it reads each page aloud, and then lets the child explore it and
// turn on. Destroying it clears the screen.
class PageReader {
public:
    struct Handlers {
        // The child has come to a page by going forward.
        std::function<void(std::size_t page)> onReach;
        // Next was pressed on the last page. It may destroy the reader.
        engine::Callback onEnd;
    };

    // `course` counts from 1. The files must outlive the reader.
    PageReader(unsigned course, const BookFiles& files, Handlers handlers);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;
    ~PageReader();

    void pause();
    void resume();
    // Ends it for good, but leaves the page in view.
    void leave();

private:
    enum class State { Sentence, Reading, Word, Help, Sliding };

    BookPage page() const { return _files.page(_page); }
    const std::vector<std::string>& wordSounds() const;
    std::size_t animationCount() const;
    bool onLastPage() const;

    void showPage();
    void readSentence();
    void watchSentence();
    void sentenceRead();
    void SoundPlayCom();
    void silence();

    void enter(State state);
    void startListGesturs(bool on);
    KeyItems pageControls();
    void replaceKeys(const char* name, const KeyItems& items = {});

    void nextPage();
    void prevPage() { turnTo(_page - 1); }
    void turnTo(std::size_t target);
    void MoveComHandler();
    void SentenceHornClick();
    void wordClick(std::size_t word);
    void animationClick(std::size_t animation);
    // The small animation has reached its last frame.
    void animationPlayEvent(std::size_t animation) { page().animation(animation).gotoAndStop(1); }
    void HelpBtnClick();
    void loadHelp();
    void removeHelp();

    unsigned _readNum; // the course
    const BookFiles& _files;
    Handlers _handlers;
    State _currentState = State::Sentence;
    std::size_t _page = 0;
    services::TemporarySounds _temporarySounds{[this] { SoundPlayCom(); }};
    engine::ClipPtr _pageRollBtn;
    PageChooser _chooser;
    engine::Connection _keys;
    engine::Connections _clicks;
    engine::Connection _sentenceWatch;
    services::PlayThrough _animation;
    std::optional<WordPopup> _popup;
    std::optional<BookHelp> _help;
    std::optional<PageSlide> _slide;
};

} // namespace lessons
