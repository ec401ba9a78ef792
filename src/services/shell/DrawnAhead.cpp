/*
 * Has the side frame painted ahead, then creates a clip for each known symbol, paints its frame 1
 * ahead and keeps it.
 */
#include "services/shell/DrawnAhead.h"

#include "engine/content/Symbols.h"
#include "services/shell/GetMainClassObject.h"

namespace services {

void DrawnAhead::ask(std::string_view sideFrameLabel, std::span<const char* const> symbols) {
    if (!sideFrameLabel.empty()) {
        mainClass().paintSideFrameAhead(sideFrameLabel);
    }
    for (const char* symbol : symbols) {
        // Null entries and unknown names are passed over.
        if (symbol && engine::hasSymbol(symbol)) {
            _held.push_back(engine::createClip(symbol));
            _held.back()->paintAhead(1, {});
        }
    }
}

} // namespace services
