#pragma once

#include "lessons/book/PageReader.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"
#include "services/timers/AddItemsTimer.h"

namespace lessons {

// The picture book of the current course: its introduction, its pages, and what reading it earns.
class PictureBookModule : public services::IPausableScene {
public:
    void loadPicBookAnimation();
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;
    void removeFun();

    // The share of the pages that the child has reached by going forward, from 0 to 100.
    unsigned get_endProportion() const;

private:
    void playIntroduction(engine::Clip& root, engine::Callback unload);
    void loadPicBookPage();
    void openBook();
    void finishBook();
    void writeStatistics();
    void removePictureBook();

    unsigned _readNum = 1; // the course
    bool _paused = false;  // a file may arrive during a pause
    std::vector<bool> _endProportionArr;
    services::AddItemsTimer _addItemsTimer;
    services::LoadSwf _loadAnimSwf;
    services::PlayThrough _introduction;
    engine::Connection _keys;
    std::optional<BookFiles> _files;
    std::optional<PageReader> _reader;
};

} // namespace lessons
