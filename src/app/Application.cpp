#include "app/Application.h"

#include "app/BrightGlyphMain.h"
#include "app/Settings.h"
#include "services/keys/GlobalKeyBoardController.h"
#include "services/progress/DataHandler.h"
#include "services/shell/GetMainClassObject.h"
#include "services/tips/TipsController.h"

namespace app {

// The document class comes last, so that its scenes can use the services until they are gone.
struct Application::Parts {
    Settings settings = Settings::fromEnvironment();
    services::GetMainClassObject accessor;
    services::DataHandler progress;
    services::GlobalKeyBoardController keys;
    services::TransmissionManage analytics{settings.analytics};
    services::TipsController tips;
    BrightGlyphMain main{settings.report};
};

Application::Application() : _parts(std::make_unique<Parts>()) {
    engine::guarded([this] { _parts->main.initStageCom(); });
}

Application::~Application() = default;

std::string Application::state() const {
    return _parts->main.get_currentStateStr();
}

} // namespace app
