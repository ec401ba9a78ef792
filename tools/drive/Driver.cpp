/*
 * Runs the app on a headless host and plays it as a finger and a keyboard would. A caller names a
 * node by the end of its path; the driver finds it on the stage, looks for a point where a press
 * really lands on it and sends the pointer events there. Time passes only through tick, so nothing
 * moves between two calls. Sounds, errors and faults gather through listeners until they are
 * taken. Either the app itself runs or, after show, a single clip without it.
 */
#include "drive/Driver.h"

#include "app/Application.h"
#include "app/Screen.h"
#include "engine/audio/SoundSystem.h"
#include "engine/content/ContentFolder.h"
#include "engine/render/Renderer.h"

namespace drive {

using engine::Node;
using engine::Point;

namespace {

// In the order of drawing.
void visit(Node& node, const std::function<void(Node&)>& action) {
    action(node);
    if (const engine::Container* container = node.asContainer()) {
        for (const engine::NodePtr& child : container->children()) {
            visit(*child, action);
        }
    }
}

// An editable text field counts as well, since a tap on it has an effect without a listener.
bool listens(const Node& node) {
    const auto* field = dynamic_cast<const engine::TextField*>(&node);
    return node.listensTo(engine::PointerPhase::Press) ||
           node.listensTo(engine::PointerPhase::Click) || (field && field->editable());
}

// Whole names must match: "next_btn" fits "menu/next_btn", but "btn" does not, because of the
// slash put before both. The name is compared first, which spares most nodes the building of their
// path.
bool endsWithPath(const Node& node, const std::string& path) {
    return !node.name().empty() && path.ends_with(node.name()) &&
           ('/' + node.path()).ends_with('/' + path);
}

} // namespace

Driver::Driver(Options options)
    : _options(std::move(options)), _host(std::make_unique<engine::HeadlessHost>(_options.host)) {
    if (_options.contentFolder.empty()) {
        _options.contentFolder = engine::defaultContentFolder(app::installedContent);
    }
    if (_options.dataFolder.empty()) {
        // The folder belongs to the driver and not to the runtime, so what the app saved there
        // outlives a restart.
        _options.dataFolder = _ownDataFolder.emplace().path();
    }
    start();
}

Driver::~Driver() {
    quit();
}

void Driver::startRuntime() {
    _runtime = std::make_unique<engine::Runtime>(
        *_host,
        engine::Runtime::Options{_options.contentFolder, _options.dataFolder, app::stageArea});
    _runtime->renderer().resize(_options.width, _options.height);
    // Drops the connections made for the last runtime, or each event would be recorded twice after
    // a restart.
    _listeners = {};
    _listeners +=
        engine::onUncaughtError([this](const std::string& text) { _errors.push_back(text); });
    _listeners += engine::onFault([this](const std::string& text) { _faults.push_back(text); });
    _listeners += engine::SoundSystem::current().started.connect(
        [this](const engine::Sound& sound) { _sounds.push_back(sound.name); });
}

void Driver::start() {
    startRuntime();
    // The listeners are connected by now, so sounds from the app's own start are recorded too.
    engine::guarded([this] { _application = std::make_unique<app::Application>(); });
}

// The clip and the app go before the runtime they were made on. May be called again when nothing
// runs, as the destructor does.
void Driver::quit() {
    _shown = {};
    if (_runtime) {
        _runtime->settle();
    }
    _application.reset();
    _runtime.reset();
}

void Driver::restart() {
    // Read before the host goes. The new host starts its clock where the old one stopped, 5000 ms
    // becoming 5 s, and the next seed gives it other random numbers.
    _options.host.startSeconds = _host->now() / 1000;
    ++_options.host.seed;
    quit();
    _host.reset();
    _host = std::make_unique<engine::HeadlessHost>(_options.host);
    start();
}

// Stops early once the app has exited.
void Driver::tick(int count) {
    const engine::Callback tick = [this] { _runtime->tick(); };
    for (int n = 0; n < count && !exited(); ++n) {
        if (_options.runTick) {
            _options.runTick(tick);
        } else {
            tick();
        }
    }
}

// Asks before each tick and once more at the end, so done must bear an extra call. With a limit of
// 0 it only asks.
bool Driver::tickUntil(const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit && !done(); ++n) {
        tick();
    }
    return done();
}

void Driver::down(Point point) {
    _runtime->stage().pointerDown(point);
}

void Driver::move(Point point) {
    _runtime->stage().pointerMove(point);
}

void Driver::up(Point point) {
    _runtime->stage().pointerUp(point);
}

void Driver::tap(Point point) {
    down(point);
    up(point);
}

void Driver::drag(Point from, Point to) {
    constexpr int steps = 4;
    down(from);
    for (int step = 1; step <= steps; ++step) {
        // From x 0 to 100 the moves go to 25, 50, 75 and 100, so the release comes where the last
        // move ended.
        move(from + (to - from) * (static_cast<double>(step) / steps));
    }
    up(to);
}

void Driver::key(engine::Key key) {
    _runtime->stage().pressKey(key);
    _runtime->stage().releaseKey(key);
}

void Driver::type(const std::string& text) {
    _runtime->stage().typeText(text);
}

void Driver::deactivate() {
    _runtime->stage().deactivate();
}

void Driver::activate() {
    _runtime->stage().activate();
}

Node* Driver::find(const std::string& path) {
    Node* best = nullptr;
    visit(_runtime->stage(), [&](Node& node) {
        // A shown match beats a hidden one, and among equals the later wins, which is drawn on
        // top. A hidden node is found only if no match is shown.
        if (endsWithPath(node, path) && (!best || node.shown() || !best->shown())) {
            best = &node;
        }
    });
    return best;
}

Node& Driver::node(const std::string& path) {
    if (Node* found = find(path)) {
        return *found;
    }
    throw std::runtime_error("nothing on the stage is named \"" + path + "\"");
}

engine::Clip& Driver::clip(const std::string& path) {
    if (auto* found = dynamic_cast<engine::Clip*>(&node(path))) {
        return *found;
    }
    throw std::runtime_error("\"" + path + "\" is not a clip");
}

bool Driver::shown(const std::string& path) {
    const Node* found = find(path);
    return found && found->shown();
}

// Gives a point in stage coordinates where a press lands on the node or inside it, or nothing if
// it is hidden, outside the window or covered at every point tried.
std::optional<Point> Driver::reach(Node& node) {
    const engine::Renderer& renderer = _runtime->renderer();
    const engine::Rect window = renderer.view().inverted().apply(engine::Rect{
        0, 0, static_cast<double>(renderer.width()), static_cast<double>(renderer.height())});
    const engine::Rect bounds = node.stageBounds().intersected(window);
    if (!node.shown() || bounds.empty()) {
        return std::nullopt;
    }
    // The middle first, then ever finer grids. Best is a point that no other listener inside has.
    std::optional<Point> shared;
    for (const int cells : {1, 3, 8, 16}) {
        for (int cell = 0; cell < cells * cells; ++cell) {
            const int row = cell / cells;
            // The middle of a cell. With 3 cells a side, cell 5 is column 2 of row 1, so in bounds
            // 90 wide it lies 90 * 2.5 / 3 = 75 from the left.
            const Point point{bounds.x + bounds.width * (cell % cells + 0.5) / cells,
                              bounds.y + bounds.height * (row + 0.5) / cells};
            bool alone = true;
            // Climbs from what the press would hit towards the node. Running out of parents means
            // that something else lies on top there. A listener met on the way would take the tap
            // as well, so such a point is kept only as a last resort.
            const Node* step = &_runtime->stage().targetAt(point);
            for (; step && step != &node; step = step->parent()) {
                alone = alone && !listens(*step);
            }
            if (step && alone) {
                return point;
            }
            if (step && !shared) {
                shared = point;
            }
        }
    }
    return shared;
}

std::vector<Driver::Target> Driver::targets() {
    std::vector<Target> found;
    visit(_runtime->stage(), [&](Node& node) {
        if (const auto point = listens(node) ? reach(node) : std::nullopt) {
            // The pointer is good only as long as the node lives, so use it before the next tick.
            found.push_back({node.path(), *point, &node});
        }
    });
    return found;
}

// The node itself need not listen, as a press also reaches its parents. The stage is left out,
// since a listener there would make everything count as a button.
bool Driver::canTap(const std::string& path) {
    Node* found = find(path);
    const Node* listener = found;
    while (listener && !listens(*listener)) {
        listener = listener->parent();
    }
    return listener && listener != &_runtime->stage() && reach(*found);
}

void Driver::tap(const std::string& path) {
    tap(node(path));
}

void Driver::tap(Node& node) {
    const auto point = reach(node);
    if (!point) {
        throw std::runtime_error("no finger can reach \"" + node.path() + "\"");
    }
    tap(*point);
}

// Takes the name of a symbol or the path of a scene, with or without its ending. It replaces the
// running app, and the clip stays until the next quit, restart or show.
engine::ClipPtr Driver::show(const std::string& pathOrSymbol) {
    quit();
    startRuntime();
    engine::ClipPtr clip;
    if (engine::hasSymbol(pathOrSymbol)) {
        clip = engine::createClip(pathOrSymbol);
    } else {
        const std::string suffix = pathOrSymbol.ends_with(".scene") ? "" : ".scene";
        _shown = engine::Load(pathOrSymbol + suffix, {});
        // Only the load, so that the root is still on its first frame.
        engine::Clock::current().step(engine::Step::Loads).emit();
        clip = _shown.root();
    }
    if (!clip) {
        throw std::runtime_error("cannot show \"" + pathOrSymbol + "\"");
    }
    _runtime->stage().add(clip);
    return clip;
}

void Driver::shot(const std::string& file) {
    // Drawn first, so that the picture holds changes made since the last tick.
    _runtime->renderer().draw();
    _runtime->renderer().writePng(file);
}

std::string Driver::state() const {
    // Empty while a clip is shown, since there is no app then.
    return _application ? _application->state() : std::string();
}

bool Driver::exited() const {
    return _host->exited();
}

// Hands over what has gathered and starts an empty list, so each sound is seen once.
std::vector<std::string> Driver::takeSounds() {
    return std::exchange(_sounds, {});
}

std::vector<std::string> Driver::takeErrors() {
    return std::exchange(_errors, {});
}

std::vector<std::string> Driver::takeFaults() {
    return std::exchange(_faults, {});
}

std::vector<std::string> Driver::playingSounds() const {
    return engine::SoundSystem::current().playing();
}

} // namespace drive
