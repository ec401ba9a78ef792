/*
 * Fills a sheet of slots with the thumbnails and reports the one pressed. Opening and closing only
 * move the sheet and swap it with the page buttons. The listeners are switched separately by the
 * reader, while the key list lasts from opening until park() or dropKeys().
 */
#include "lessons/book/PageChooser.h"

#include "lessons/book/BookKeys.h"
#include "services/Services.h"

#include <fmt/core.h>

namespace lessons {

using namespace services;

namespace {

// listen() and PageBtnClick() look up a slot for each page, so a book must not have more pages
// than this.
constexpr std::size_t slotCount = 9;
constexpr std::size_t slotsPerRow = 3;
constexpr double thumbnailScale = 0.195;
constexpr double parkedY = -1000;

} // namespace

PageChooser::PageChooser(const std::vector<engine::ClipPtr>& thumbnails, engine::Node& pageButtons,
                         OnChoice onChoice)
    : _loadPageMc(LoadMovieClip::sceneLoadHandler(&accessor().get_mc_inTheMiddleContainer(),
                                                  "$_loadPageMc")),
      _pageButtons(pageButtons.shared()), _pages(thumbnails.size()),
      _onChoice(std::move(onChoice)) {
    _loadPageMc->setName("pageChooser");
    for (std::size_t page = 0; page < slotCount; ++page) {
        slot(page).setVisible(page < _pages);
        if (page < _pages) {
            engine::Clip& holder = slot(page).clip("loadPageMc");
            holder.setScale(thumbnailScale);
            holder.add(thumbnails[page]);
        }
    }
    park();
}

engine::Clip& PageChooser::slot(std::size_t page) const {
    return _loadPageMc->clip(fmt::format("page_{}_mc", page + 1));
}

void PageChooser::listen(bool on) {
    // Dropped in either case, so that a repeated listen(true) does not make one press count twice.
    _listeners = {};
    if (on) {
        for (std::size_t page = 0; page < _pages; ++page) {
            _listeners += slot(page).onPress([this, page] { PageBtnDown(page); });
        }
        _listeners += _loadPageMc->child("close_btn").onClick([this] { PageCloseBtnClick(); });
    }
}

void PageChooser::PageBtnClick() {
    accessor().clickSoundHandler();
    _loadPageMc->setY(0);
    _pageButtons->hide();

    KeyItems items{{_loadPageMc->child("close_btn"), "01", [this] { PageCloseBtnClick(); }}};
    for (std::size_t page = 0; page < _pages; ++page) {
        // Integer division gives the pages of a row the same code: pages 0 to 2 get "03", 3 to 5
        // get "06" and 6 to 8 get "09". Page 4, for example, is (4 / 3 + 1) * 3 = 6.
        const std::string row = fmt::format("0{}", (page / slotsPerRow + 1) * slotsPerRow);
        items.emplace_back(slot(page), row, [this, page] { PageBtnDown(page); });
    }
    _keys = addKeyListEvent("smallPage", afterFrameButtons(items));
}

void PageChooser::PageCloseBtnClick() {
    accessor().clickSoundHandler();
    park();
}

void PageChooser::PageBtnDown(std::size_t page) {
    // The sheet's key list has to go before the choice is reported, because the reader's turnTo()
    // then clears the lists and sets its own. That call also makes the click sound, so none is
    // made here.
    park();
    _onChoice(page);
}

void PageChooser::park() {
    dropKeys();
    _loadPageMc->setY(parkedY);
    _pageButtons->show();
}

} // namespace lessons
