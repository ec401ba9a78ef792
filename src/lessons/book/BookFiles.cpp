/*
 * Loads a book's files with the app silent, and puts each page away as it comes in. The last
 * arrival restores the volume and then reports.
 */
#include "lessons/book/BookFiles.h"

#include "engine/audio/Sound.h"
#include "lessons/book/BookLoadSwf.h"
#include "services/shell/GetStaticAttribute.h"

#include <fmt/core.h>

namespace lessons {

BookFiles::BookFiles(unsigned course, std::size_t pages, engine::Callback onLoaded)
    : _onLoaded(std::move(onLoaded)), _initSoundTrans(engine::globalVolume()) {
    engine::setGlobalVolume(0);
    for (std::size_t number = 1; number <= pages; ++number) {
        const std::string path =
            services::coursePath(course, fmt::format("PictureBookPage_{}_{}", course, number));
        for (auto* copies : {&_picArr, &_pageArr}) {
            copies->push_back(
                BookLoadSwf::SwfLoadHandler(path, std::bind_front(&BookFiles::arrive, this)));
        }
    }
}

std::vector<engine::ClipPtr> BookFiles::thumbnails() const {
    std::vector<engine::ClipPtr> roots;
    for (const engine::Load& file : _pageArr) {
        roots.push_back(file.root());
    }
    return roots;
}

void BookFiles::arrive(const engine::ClipPtr& root) {
    BookPage(root).putAway();
    ++_loadNum;
    // Each page counts twice: a book of 10 pages is loaded at the 20th arrival.
    if (loaded()) {
        unmute();
        // Comes after the volume is back, so that a sound started by the callback can be heard.
        std::exchange(_onLoaded, {})();
    }
}

void BookFiles::unmute() {
    // Emptied on first use, so the destructor sets the volume only if loading was cut short and
    // leaveMuted() was not called.
    if (const auto volume = std::exchange(_initSoundTrans, {})) {
        engine::setGlobalVolume(*volume);
    }
}

} // namespace lessons
