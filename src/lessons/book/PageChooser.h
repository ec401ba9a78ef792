#pragma once

#include "engine/display/Clip.h"

#include <vector>

namespace lessons {

// The sheet of thumbnails. It lies on the middle layer while it exists, parked out of sight until
// it is opened, and takes the place of the page buttons while it is open.
class PageChooser {
public:
    using OnChoice = std::function<void(std::size_t page)>;

    PageChooser(const std::vector<engine::ClipPtr>& thumbnails, engine::Node& pageButtons,
                OnChoice onChoice);
    PageChooser(const PageChooser&) = delete;
    PageChooser& operator=(const PageChooser&) = delete;
    ~PageChooser() { _loadPageMc->removeFromParent(); }

    void PageBtnClick();
    void listen(bool on);
    void dropKeys() { _keys = {}; }

private:
    engine::Clip& slot(std::size_t page) const;
    void PageCloseBtnClick();
    void PageBtnDown(std::size_t page);
    void park();

    engine::ClipPtr _loadPageMc;
    engine::NodePtr _pageButtons;
    std::size_t _pages;
    OnChoice _onChoice;
    engine::Connections _listeners;
    engine::Connection _keys;
};

} // namespace lessons
