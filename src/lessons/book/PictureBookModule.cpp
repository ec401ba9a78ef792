/*
 * Runs a picture book in stages, in which the end of one starts the next: the animation file
 * loads, the introduction plays, the page files load, the reader opens, and the end of the book
 * hands over to the next module. The reader and the files are empty until their stage comes, so
 * pausing and leaving check for them.
 */
#include "lessons/book/PictureBookModule.h"

#include "services/Services.h"

#include <algorithm>

namespace lessons {

using namespace services;

namespace {

constexpr unsigned longestSeconds = 3600;

} // namespace

void PictureBookModule::loadPicBookAnimation() {
    _readNum = mainClass().get_uint_currentCourse();
    _paused = false;
    _addItemsTimer.PlayTimerHandler(longestSeconds);
    // One flag for a page, cleared for the new visit. Courses count from 1 and the table from 0,
    // so course 1 reads entry 0.
    _endProportionArr.assign(DataStringType::picbook_coursePicTotalArr.at(_readNum - 1).size(),
                             false);
    progress().ModuleLockHandler(_readNum - 1, DataStringType::WordStock_Badge_Book, true);
    accessor().get_fun_loadingShow();
    _loadAnimSwf.SwfLoadHandler(
        coursePath(_readNum, "LookPictureBookAnimation"),
        [this](const auto& root, auto unload) { playIntroduction(*root, std::move(unload)); });
}

void PictureBookModule::playIntroduction(engine::Clip& root, engine::Callback unload) {
    accessor().takeOverScreen(ModuleEvent::CURRENT_PICBOOKS_MODULE);
    mainClass().new_prevRemoveFun(std::move(unload));
    _introduction.start(root, [this] { loadPicBookPage(); });
    _keys = addKeyListEvent("_indFrameBtn", afterFrameButtons());
}

void PictureBookModule::loadPicBookPage() {
    accessor().get_fun_loadingShow();
    _files.emplace(_readNum, _endProportionArr.size(), [this] { openBook(); });
}

void PictureBookModule::openBook() {
    // The pending remove function is the introduction's.
    accessor().takeOverScreen(std::string(ModuleEvent::CURRENT_PICBOOKS_MODULE) + "_game");
    mainClass().new_prevRemoveFun([this] { removeFun(); });
    _keys = {};
    // The first page counts as soon as the book opens: with eight pages the share starts at 12
    // percent.
    _endProportionArr.front() = true;
    _reader.emplace(_readNum, *_files,
                    PageReader::Handlers{
                        .onReach = [this](std::size_t page) { _endProportionArr.at(page) = true; },
                        .onEnd = [this] { finishBook(); }});
    // A pause during loading found no reader to stop, so the pause is repeated now that there is
    // one.
    if (_paused) {
        stopFun();
    }
}

void PictureBookModule::finishBook() {
    for (unsigned word = 0; word < DataStringType::WORDS_PER_COURSE; ++word) {
        progress().renewBadgeType(
            badgeKey(_readNum - 1, word, DataStringType::WordStock_Badge_Book));
    }
    writeStatistics();
    mainClass().SecondarySelectTypeFun(ModuleEvent::LOAD_COURSE_LEARN,
                                       [this] { removePictureBook(); });
}

unsigned PictureBookModule::get_endProportion() const {
    const auto reached = static_cast<double>(std::ranges::count(_endProportionArr, true));
    // The division keeps its fraction and the product is cut: 3 of 8 pages give 12.5 * 3 = 37.5,
    // so 37.
    return static_cast<unsigned>(100.0 / static_cast<double>(_endProportionArr.size()) * reached);
}

void PictureBookModule::writeStatistics() {
    const char* row = ModuleEvent::STATISTICS_PICBOOKS_MODULE;
    mainClass().new_statisticsArr(row, secondsColumn, _addItemsTimer.get_useTimer());
    mainClass().new_statisticsArr(row, percentColumn, get_endProportion());
}

void PictureBookModule::stopFun() {
    _paused = true;
    _addItemsTimer.StopTimer();
    writeStatistics();
    if (_files) {
        _files->leaveMuted();
    }
    if (_reader) {
        _reader->pause();
    }
}

void PictureBookModule::continueFun() {
    _paused = false;
    _addItemsTimer.StartTimer();
    if (_reader) {
        _reader->resume();
    }
}

void PictureBookModule::leaveFun() {
    _addItemsTimer.removeTimer();
    _loadAnimSwf.abandon();
    _introduction.cancel();
    _keys = {};
    // The reader was built on the files, so they stay until removePictureBook destroys both;
    // without a reader they can go at once.
    if (_reader) {
        _reader->leave();
    } else {
        _files.reset();
    }
}

void PictureBookModule::removeFun() {
    stopFun();
    removePictureBook();
}

void PictureBookModule::removePictureBook() {
    // The reader goes first because it was given the files.
    _reader.reset();
    _files.reset();
}

} // namespace lessons
