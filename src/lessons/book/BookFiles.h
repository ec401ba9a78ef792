#pragma once

#include "engine/content/Load.h"
#include "lessons/book/BookPage.h"

#include <optional>
#include <vector>

namespace lessons {

// All pages of one book, each loaded twice: to be read, and as its thumbnail. The app is muted
// while they load.
class BookFiles {
public:
    // `onLoaded` comes when the last file is in, and never if one cannot be read.
    BookFiles(unsigned course, std::size_t pages, engine::Callback onLoaded);
    BookFiles(const BookFiles&) = delete;
    BookFiles& operator=(const BookFiles&) = delete;
    ~BookFiles() { unmute(); }

    bool loaded() const { return _loadNum == _picArr.size() + _pageArr.size(); }
    BookPage page(std::size_t index) const { return BookPage(_picArr.at(index).root()); }
    std::vector<engine::ClipPtr> thumbnails() const;

    // The app's pause takes the muting over, and it is the resume that ends it.
    void leaveMuted() { _initSoundTrans.reset(); }

private:
    void arrive(const engine::ClipPtr& root);
    void unmute();

    engine::Callback _onLoaded;
    std::optional<double> _initSoundTrans; // the volume to go back to
    std::vector<engine::Load> _picArr;
    std::vector<engine::Load> _pageArr;
    std::size_t _loadNum = 0;
};

} // namespace lessons
