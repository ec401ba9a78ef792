/*
 * Loads one scene file at a time, puts its root on the underlying layer, runs the remove function
 * and then hands the root to the caller. Both callbacks and the load handle leave the members
 * before either callback runs, so a callback may start another load.
 */
#include "services/shell/LoadSwf.h"

#include "services/shell/GetMainClassObject.h"

namespace services {

void LoadSwf::SwfLoadHandler(const std::string& path, OnDone onDone, engine::Callback removeFun) {
    _onDone = std::move(onDone);
    _removeFun = std::move(removeFun);
    engine::LoadHandlers handlers;
    handlers.onProgress = [](std::size_t loaded, std::size_t total) {
        accessor().get_fun_loadingProgress(loadedPercent(loaded, total));
    };
    handlers.onInit = [](const engine::ClipPtr& root) { root->stop(); };
    handlers.onComplete = [this](const engine::ClipPtr& root) { arrive(root); };
    handlers.onError = [](const std::string& fault) {
        accessor().tipsHandler("ioErrorHandler: " + fault);
    };
    _loading = engine::Load(path, std::move(handlers));
}

void LoadSwf::abandon() {
    _loading = {};
    _onDone = {};
    _removeFun = {};
}

void LoadSwf::arrive(const engine::ClipPtr& root) {
    const auto file = std::make_shared<engine::Load>(std::exchange(_loading, {}));
    _file = file;
    accessor().get_mc_theUnderlyingContainer().add(root);

    const auto alive = _lifetime.watch();
    // The remove function may destroy this loader, so what follows it uses locals only.
    const OnDone onDone = std::exchange(_onDone, {});
    callIfSet(std::exchange(_removeFun, {}));
    if (onDone && !alive.expired()) {
        // The closure shares the handle with _file, so it still unloads this file after a later
        // load has replaced _file.
        onDone(root, [file] { *file = {}; });
    }
}

unsigned loadedPercent(std::size_t loadedBytes, std::size_t totalBytes) {
    // Rounds down, so 1 of 3 bytes gives 33; an unknown total of 0 gives 0.
    return totalBytes == 0 ? 0 : static_cast<unsigned>(loadedBytes * 100 / totalBytes);
}

} // namespace services
