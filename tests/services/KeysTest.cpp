/*
 * Sends key releases through the stage and checks which item of which list they reach. Lists lie
 * on top of one another: the front one takes the keys and shows its mark, and when it goes the one
 * behind takes over with the focus it had. A list is put there either by name, until it is
 * cleared, or through `hold`, until the returned connection is dropped. The tests see the mark as
 * a filter on an item's button, and see Enter as text added to `_entered`.
 */
#include "ServicesTest.h"

using namespace services;
using engine::Key;
using testing::ElementsAre;

namespace {

class KeysTest : public support::ServicesTest {
protected:
    KeysTest() { keys().setKeyboardEnabled(true); }

    // One item for each character of `groups`. Enter logs the list's name and the item's index.
    KeysListData list(const std::string& name, int focus, std::string_view groups) {
        KeysListData made{name, focus};
        // The name is captured by value, because the callback is run long after this call has
        // returned.
        const auto log = [this, name](std::size_t index) {
            _entered += name + std::to_string(index);
        };
        for (const char group : groups) {
            // The size before the insertion is the item's index, so "abb" gives items 0, 1 and 2,
            // the last two in one group.
            made.list.emplace_back(*engine::Container::create(), std::string(1, group), log,
                                   made.list.size());
        }
        return made;
    }
    static void press(Key key) { engine::stage().releaseKey(key); }
    static bool marked(const KeysListData& list, std::size_t index) {
        return !list.list.at(index).btn->filters().empty();
    }

    GlobalKeyBoardController _keys;
    std::string _entered;
};

TEST_F(KeysTest, ArrowsMoveTheMarkByItemAndByGroup) {
    struct Move {
        int from;
        Key key;
        int to;
    };
    // In "abbbc" group a is item 0, b is items 1 to 3 and c is item 4. Up and Down go to the
    // nearest item of the neighbouring group, so Up from 4 gives 3 and Up from 3 gives 0. Left and
    // Right go by one item, and all four wrap round. Without a focus Right gives 1, as it would
    // from item 0, and a focus past the end, such as 9, comes back to the last item.
    for (const auto [from, key, to] : std::vector<Move>{{4, Key::Up, 3},
                                                        {3, Key::Up, 0},
                                                        {0, Key::Up, 4},
                                                        {4, Key::Down, 0},
                                                        {0, Key::Down, 1},
                                                        {1, Key::Down, 4},
                                                        {0, Key::Left, 4},
                                                        {4, Key::Right, 0},
                                                        {2, Key::Left, 1},
                                                        {noFocus, Key::Right, 1},
                                                        {9, Key::Left, 4}}) {
        const KeysListData screen = list("screen", from, "abbbc");
        // Dropped at the end of the round, which takes this list away before the next row puts its
        // own in front.
        const auto held = keys().hold(screen);
        press(key);
        EXPECT_EQ(keys().focusIndex(), to) << "from " << from;
        for (std::size_t index = 0; index < screen.list.size(); ++index) {
            EXPECT_EQ(marked(screen, index), static_cast<int>(index) == to);
        }
    }
}

TEST_F(KeysTest, EnterNeedsAFocusAndKeysThatAreOn) {
    // A list without items must bear both an arrow and Enter, although its focus says 0.
    keys().addNewInteractiveList(list("empty", 0, ""));
    press(Key::Right);
    press(Key::Enter);
    keys().addNewInteractiveList(list("one", noFocus, "a"));
    press(Key::Enter);
    // Down gives the single item the focus. The Enter after it is lost because the keys are off,
    // and it is not made up for later: "one0" comes from the last press alone.
    press(Key::Down);
    keys().setKeyboardEnabled(false);
    press(Key::Enter);
    EXPECT_EQ(_entered, "");
    keys().setKeyboardEnabled(true);
    press(Key::Enter);
    EXPECT_EQ(_entered, "one0");
}

TEST_F(KeysTest, ClearingByNameTakesTheOldestAndHandsTheKeysBack) {
    const KeysListData older = list("panel", 0, "a");
    const KeysListData screen = list("screen", 0, "aa");
    keys().addNewInteractiveList(older);
    keys().addNewInteractiveList(screen);
    press(Key::Right);
    // The last argument sets the focus to 2 in place of the list's own 0, which is why Enter gives
    // "panel2" below.
    keys().addNewInteractiveList(list("panel", 0, "aaa"), true, 2);

    // Two lists bear this name, and the one at the back goes first, so the front keeps the keys.
    // The names are given from front to back. The second clear takes the front panel, and "screen"
    // goes on at item 1, where Right had left it.
    keys().clearInteractiveListByName("panel");
    EXPECT_THAT(keys().listNames(), ElementsAre("panel", "screen"));
    EXPECT_FALSE(marked(older, 0));
    press(Key::Enter);
    keys().clearInteractiveListByName("panel");
    press(Key::Enter);
    EXPECT_EQ(_entered, "panel2screen1");

    keys().clearAllInteractiveList();
    EXPECT_EQ(keys().focusedItem(), nullptr);
    EXPECT_TRUE(marked(screen, 1));
}

TEST_F(KeysTest, OnlyTheFrontListShowsItsMarkAndAnOlderOneComesBackWithIt) {
    const KeysListData screen = list("screen", 1, "aa");
    keys().addNewInteractiveList(screen);
    // The popup has no focus and marks nothing itself, yet it still takes the mark from the list
    // behind.
    engine::Connection popup = keys().hold(list("popup", noFocus, "a"));
    EXPECT_FALSE(marked(screen, 1));
    const KeysListData panel = list("panel", 0, "aa");
    keys().addNewInteractiveList(panel);
    EXPECT_TRUE(marked(panel, 0));
    EXPECT_FALSE(marked(screen, 1));

    // One object in two lists keeps the mark that the front one gives it.
    KeysListData sharing = list("sharing", 0, "a");
    sharing.list[0].btn = panel.list[0].btn;
    keys().addNewInteractiveList(sharing);
    EXPECT_TRUE(marked(panel, 0));

    // With "sharing" and "panel" gone the popup is in front again, so nothing is marked until its
    // connection is dropped too.
    keys().clearCurrentInteractiveList();
    keys().clearInteractiveListByName("panel");
    EXPECT_FALSE(marked(panel, 0));
    EXPECT_FALSE(marked(screen, 1));
    popup = {};
    EXPECT_TRUE(marked(screen, 1));
    EXPECT_FALSE(marked(screen, 0));

    // Clearing all leaves the mark, until the next list comes to the front.
    keys().clearAllInteractiveList();
    EXPECT_TRUE(marked(screen, 1));
    keys().addNewInteractiveList(list("next", noFocus, "a"));
    EXPECT_FALSE(marked(screen, 1));
}

// A glow shows through an item that is faint within while it fades in. The mark waits until the
// item is opaque within, or has stayed as faint for a frame; the item's own alpha fades the mark
// with it, and does not count.
TEST_F(KeysTest, TheMarkWaitsUntilAnItemThatFadesInIsShown) {
    const KeysListData screen = list("screen", 0, "aaaa");
    // Puts the faint part two levels below the button, so that the alpha has to be looked for in
    // depth and not just in the button's children.
    const auto part = [&](std::size_t index, double alpha) {
        const auto outer = engine::Container::create();
        const auto inner = engine::Container::create();
        screen.list.at(index).btn->asContainer()->add(outer);
        outer->add(inner);
        inner->setAlpha(alpha);
        return inner;
    };
    const auto fading = part(0, 0.2);
    part(1, 1);
    screen.list[1].btn->setAlpha(0.3);
    part(2, 0.5);
    part(3, 0.1)->setVisible(false);

    keys().addNewInteractiveList(screen);
    EXPECT_FALSE(marked(screen, 0));
    for (const double alpha : {0.6, 1.0}) {
        fading->setAlpha(alpha);
        tick();
    }
    EXPECT_TRUE(marked(screen, 0));

    press(Key::Right);
    EXPECT_TRUE(marked(screen, 1));
    // Item 2 stays at 0.5 and never becomes opaque, so one tick without a change is enough for its
    // mark.
    press(Key::Right);
    EXPECT_FALSE(marked(screen, 2));
    tick();
    EXPECT_TRUE(marked(screen, 2));

    // A mark that is still waiting goes with the focus; a hidden part does not count.
    fading->setAlpha(0.4);
    // From 2 the presses lead to 1, to 0 and round to 3. Item 0 is left before a tick has passed,
    // so the ticks that follow must not bring its mark.
    press(Key::Left);
    press(Key::Left);
    EXPECT_FALSE(marked(screen, 0));
    press(Key::Left);
    tick(3);
    EXPECT_FALSE(marked(screen, 0));
    EXPECT_TRUE(marked(screen, 3));
}

TEST_F(KeysTest, ADialogKeepsTheKeysWhateverArrivesUnderIt) {
    KeysListData dialog = list("dialog", 0, "aa");
    dialog.modal = true;
    engine::Connection open = keys().hold(dialog);
    // Neither call reaches a modal list: Right still moves its focus from 0 to 1, and Enter still
    // gives "dialog1".
    keys().setKeyboardEnabled(false);
    keys().clearAllInteractiveList();
    const KeysListData screen = list("screen", 1, "aa");
    keys().addNewInteractiveList(screen);
    press(Key::Right);
    press(Key::Enter);
    EXPECT_EQ(_entered, "dialog1");

    open = {};
    EXPECT_THAT(keys().listNames(), ElementsAre("screen"));
    EXPECT_TRUE(marked(screen, 1));
}

TEST_F(KeysTest, AHeldListCanReplaceItselfFromItsOwnCallback) {
    engine::Connection held;
    KeysListData screen = list("screen", 0, "a");
    // Copied before the callback is changed, so the replacement has the same button but not the
    // callback that replaces.
    const KeysListData next = screen;
    // The new list is added first, and the assignment then drops the old one while its own
    // callback is still running.
    screen.list[0].callBackFun = [&] { held = keys().hold(next); };
    held = keys().hold(std::move(screen));
    press(Key::Enter);
    EXPECT_THAT(keys().listNames(), ElementsAre("screen"));
    EXPECT_TRUE(marked(next, 0));
}

TEST_F(KeysTest, ACustomListGetsOnlyTheNavigationKeys) {
    std::vector<Key> heard;
    // This list has no items, just a handler that gets the keys themselves. Back is not handed to
    // it.
    keys().addNewInteractiveList({"custom", 0, {}, true, [&](Key key) { heard.push_back(key); }});
    for (const Key key : {Key::Left, Key::Back, Key::Enter}) {
        press(key);
    }
    EXPECT_THAT(heard, ElementsAre(Key::Left, Key::Enter));
}

} // namespace
