#pragma once

#include "services/shell/Singleton.h"
#include "services/tips/PublicTipsWindow.h"

#include <deque>

namespace services {

// The message overlay. It has two queues, and shows the first window of each.
class TipsController : public Singleton<TipsController> {
public:
    TipsController();
    ~TipsController() { _root->removeFromParent(); }

    static TipsController& view() { return getInstance(); }

    // Puts the overlay into a container.
    void scene(engine::Container& container) { container.add(_root); }
    void showNormalTips(std::string text);
    // Nothing under the overlay takes a press until the last of these is closed.
    void showImportantTips(std::string text);

private:
    struct Queue {
        engine::ContainerPtr container;
        std::uint32_t colour;
        std::deque<std::shared_ptr<PublicTipsWindow>> windows;
    };

    void enqueue(Queue& queue, std::string text);
    void showFirst(Queue& queue);

    engine::ContainerPtr _root = engine::Container::create("tips");
    engine::ShapePtr _back_sp;
    Queue _normal{engine::Container::create("normal"), 0x000000};
    Queue _important{engine::Container::create("important"), 0xFF0000};
};

} // namespace services
