/*
 * Keeps two independent queues of windows. Adding a message and closing one both end in
 * showFirst(), which shows the front window, renews its count and sets the back shape.
 */
#include "services/tips/TipsController.h"

namespace services {

namespace {

constexpr engine::Rect viewArea{0, 0, 1024, 768};

} // namespace

TipsController::TipsController() : _back_sp(engine::Shape::rectangle(viewArea, {0x000000, 0})) {
    _back_sp->setName("back_sp");
    _back_sp->hide();
    _root->setTouchable(false);
    _root->add(_back_sp);
    // The important queue is added last, so it lies over the normal one.
    for (const Queue* queue : {&_normal, &_important}) {
        queue->container->setTouchable(false);
        _root->add(queue->container);
    }
}

void TipsController::showNormalTips(std::string text) {
    enqueue(_normal, std::move(text));
}

void TipsController::showImportantTips(std::string text) {
    enqueue(_important, std::move(text));
}

void TipsController::enqueue(Queue& queue, std::string text) {
    const auto close = [this, &queue] {
        // The container is emptied before the pop, so that the closed window is gone when
        // showFirst() adds the next.
        queue.container->removeAll();
        queue.windows.pop_front();
        showFirst(queue);
    };
    queue.windows.push_back(
        std::make_shared<PublicTipsWindow>(viewArea, std::move(text), close, queue.colour));
    showFirst(queue);
}

void TipsController::showFirst(Queue& queue) {
    if (!queue.windows.empty()) {
        queue.windows.front()->nextTipsNums(queue.windows.size() - 1);
        queue.container->add(queue.windows.front());
    }
    // Follows the important queue alone; normal messages leave it hidden.
    _back_sp->setVisible(!_important.windows.empty());
}

} // namespace services
