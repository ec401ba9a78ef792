#pragma once

#include "services/keys/KeysListData.h"

namespace lessons {

using KeyItems = std::vector<services::KeyData>;

// Pushes one of the book's focus lists, with the focus on its first item and no mark of an earlier
// list left on the others.
engine::Connection addKeyListEvent(std::string name, KeyItems items);
// The menu frame's buttons, and then `items`.
KeyItems afterFrameButtons(const KeyItems& items = {});

} // namespace lessons
