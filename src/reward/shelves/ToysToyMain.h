#pragma once

#include "reward/shelves/Shelf.h"
#include "reward/toys/Toy.h"

namespace reward {

// The toy shelf. An open toy takes all input, until it sends "return".
class ToysToyMain : public Shelf {
public:
    ToysToyMain();

    void onToysToy(engine::ClipPtr root) { onInit(std::move(root)); }

private:
    void startItem(int number, const engine::ClipPtr& root) override {
        onLoadToyGameComplete(number, root);
    }
    void onLoadToyGameComplete(int number, const engine::ClipPtr& root);
    void onDeleToyGame() { backToTiles(); }
    void pauseItem() override { _toy->onStopGame(); }
    void resumeItem() override { _toy->onPlayGame(); }
    void closeItem() override;

    std::unique_ptr<Toy> _toy;
    engine::Connection _toyLeft;
};

} // namespace reward
