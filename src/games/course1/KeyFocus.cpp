/*
 * Takes the glow off the old item and lights the new one; item() must not be called before the
 * first moveTo.
 */
#include "games/course1/KeyFocus.h"

#include "services/filters/FiltersMain.h"

namespace games::course1 {

void KeyFocus::moveTo(engine::Node& item, Light light) {
    if (_miBtnMc) {
        _miBtnMc->setFilters({});
    }
    _miBtnMc = item.shared();
    if (light != Light::None) {
        const int level = static_cast<int>(light);
        services::FiltersMain::toFilterGlede(item, 0xFF0000U, 1, 2, 2, level, level);
    }
}

} // namespace games::course1
