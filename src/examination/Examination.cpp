/*
 * Switches a word test between its selection screen and its game screen in answer to events on the
 * examination bus. The selection leaves its choice in the bus's dataObject, and showGame() copies
 * it to _lastChoice, from which a later selection can be opened again. While words are being
 * chosen, the game's side frame is requested ahead of time. A quit request on the bus opens a
 * confirm window, and only a yes there makes the view send the quit event on itself.
 */
#include "examination/Examination.h"

#include "examination/common/ShareObjectController.h"
#include "services/progress/DataHandler.h"
#include "services/shell/ModuleEvent.h"

#include <algorithm>

namespace examination {

namespace {

using services::ModuleEvent;

// A course counts here when it is completed, not merely when it is open. The array starts as all
// false, so a course that the progress list lacks counts as not completed.
PerCourse<bool> getCourseUnlockArr() {
    PerCourse<bool> completed{};
    std::ranges::transform(services::progress().get_openCourseArr(), completed.begin(),
                           &services::CourseState::completed);
    return completed;
}

// Taken afresh for each selection screen.
WordFlags getWordTestedArr() {
    return ShareObjectController::getInstance().getTestingHistoty();
}

} // namespace

Examination::Examination() : View("examination") {
    _listeners +=
        bus().on(ExaminationEvent::CALL_WORDS_SELECTION_EVENT, [this] { showSelection({}); });
    _listeners += bus().on(ExaminationEvent::CALL_WORDS_SELECTION_BY_DATA_EVENT,
                           [this] { showSelection(_lastChoice); });
    _listeners +=
        bus().on(ExaminationEvent::FINISHED_WORDS_SELECTION_EVENT, [this] { showGame(); });
    _listeners += bus().on(ExaminationEvent::QUIT_EXAMINATION_EVENT, [this] { askToQuit(); });
    // The first selection screen opens through the listener connected above, so this must come
    // after the connections are made.
    bus().send(ExaminationEvent::CALL_WORDS_SELECTION_EVENT);
}

void Examination::dispose() {
    // The listeners go first, so that no bus event can open a screen again while the slots are
    // being closed.
    _listeners = {};
    _gameAhead.drop();
    _wordsChosenView.close();
    _gameView.close();
    _comfirmQuitWindow.close();
}

// An empty `saved` starts a new choice. A selection screen that is already open stays as it is,
// and `saved` is then not used.
void Examination::showSelection(const std::optional<ExaminationDispather::Choice>& saved) {
    _gameView.close();
    if (!_wordsChosenView) {
        _wordsChosenView.open(*this, getCourseUnlockArr(), getWordTestedArr(), saved);
    }
    services::accessor().get_fun_gotoSideFrameHandler(ModuleEvent::CURRENT_EXAMINATION_MODULE);
    // A child may start at once, and the game's pictures take long to draw.
    _gameAhead.drop();
    _gameAhead.ask(GameView::sideFrame(), GameView::shownFirst);
}

void Examination::showGame() {
    _wordsChosenView.close();
    // Copied because the bus's object is overwritten by the next choice, while this one is needed
    // again when the selection is called with its data.
    _lastChoice = bus().dataObject;
    services::accessor().get_fun_gotoSideFrameHandler(GameView::sideFrame());
    _gameView.open(*this, _lastChoice.wordDataArr);
    // The request is dropped only after the game view has been opened, so it is still held while
    // that view is built.
    _gameAhead.drop();
}

void Examination::askToQuit() {
    // A second quit request while the window is open must not open it again.
    if (_comfirmQuitWindow) {
        return;
    }
    _comfirmQuitWindow.open(*this);
    _comfirmQuitWindow.on(QuitAllConfirmEvent::CACEL_COMFIRM_EVENT,
                          [this] { _comfirmQuitWindow.close(); });
    _comfirmQuitWindow.on(QuitAllConfirmEvent::YES_COMFIRM_EVENT, [this] {
        // The window stays until the course menu is in, and must not be answered again.
        setInputEnabled(false);
        send(ExaminationEvent::QUIT_EXAMINATION_EVENT);
    });
}

} // namespace examination
