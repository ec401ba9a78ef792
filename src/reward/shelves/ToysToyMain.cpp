/*
 * Ties a toy's lifetime to the shelf's open item: loading makes it and hooks up its way out, and
 * closing drops that connection before the toy.
 */
#include "reward/shelves/ToysToyMain.h"

namespace reward {

ToysToyMain::ToysToyMain()
    : Shelf({.tile = "toy_mc",
             .file = "Toy",
             .sideFrameSuffix = "2",
             .emptySound = "$nullToySound",
             .lockedSound = "$haveNoToySound"}) {}

void ToysToyMain::onLoadToyGameComplete(int number, const engine::ClipPtr& root) {
    _toy = createToy(number, root);
    _toyLeft = root->on(RewardEvent::back, [this] { onDeleToyGame(); });
}

void ToysToyMain::closeItem() {
    _toyLeft = {};
    _toy.reset();
}

} // namespace reward
