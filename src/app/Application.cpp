#include "app/Application.h"

namespace app {

std::string Application::state() const {
    return {};
}

} // namespace app
