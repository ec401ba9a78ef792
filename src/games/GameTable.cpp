/*
 * Turns a class name into a new game module: a map built on first use pairs each name with a
 * function that makes its handler, which hasGame looks for and createGame calls.
 */
#include "games/GameTable.h"

#include "games/course1/Game_1_Handler.h"
#include "games/course2/Game_2_Handler.h"
#include "games/course3/Game_3_Handler.h"

#include <fmt/core.h>

#include <map>

namespace games {

namespace {

using Maker = std::unique_ptr<services::IGameModule> (*)();

template <typename Handler>
std::unique_ptr<services::IGameModule> make() {
    return std::make_unique<Handler>();
}

// The keys are views of string literals, which outlive the map; a view of a temporary string would
// dangle here.
const std::map<std::string_view, Maker>& table() {
    static const std::map<std::string_view, Maker> handlers{
        {"com.tovek.games.gameClass.Game_1_Handler", make<course1::Game_1_Handler>},
        {"com.tovek.games.gameClass.Game_2_Handler", make<course2::Game_2_Handler>},
        {"com.tovek.games.gameClass.Game_3_Handler", make<course3::Game_3_Handler>},
    };
    return handlers;
}

} // namespace

// The name need not be in the table: 3 gives one that is, 4 one that is not.
std::string handlerName(unsigned course) {
    return fmt::format("com.tovek.games.gameClass.Game_{}_Handler", course);
}

bool hasGame(std::string_view className) {
    return table().contains(className);
}

std::unique_ptr<services::IGameModule> createGame(std::string_view className) {
    return table().at(className)();
}

} // namespace games
