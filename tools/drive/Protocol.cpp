/*
 * Turns a line of text into calls on a Driver and gathers what followed into JSON. answer() hands
 * the line to run(), which picks the command by its first word and reads the rest through one
 * Arguments stream, so words are used up in order. Commands that ask for data put it in `added`,
 * which is merged into the reply last. A command that throws comes back as an entry in "errors",
 * so the caller still gets an answer.
 */
#include "drive/Protocol.h"

#include "drive/Driver.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace drive {

namespace {

using Json = nlohmann::ordered_json;

class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    template <typename T>
    T next(const char* what) {
        T value{};
        if (!(_words >> value)) {
            throw std::runtime_error(std::string("expected ") + what);
        }
        return value;
    }
    // Braces evaluate from left to right, so X is read before Y.
    engine::Point point() { return {next<double>("X"), next<double>("Y")}; }
    std::string rest() {
        // Skips the blanks before the text but keeps those inside it. With nothing left on the
        // line the result is empty.
        std::string text;
        std::getline(_words >> std::ws, text);
        return text;
    }

private:
    std::istringstream _words;
};

engine::Key keyNamed(const std::string& name) {
    using engine::Key;
    static const std::map<std::string, Key> keys{
        {"up", Key::Up},       {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right},
        {"enter", Key::Enter}, {"back", Key::Back}, {"menu", Key::Menu}};
    if (!keys.contains(name)) {
        throw std::runtime_error("there is no such key");
    }
    return keys.at(name);
}

Json describe(const engine::Node& node) {
    // In the order of the filter's index(). A kind of filter added there needs a name here, or
    // at() throws.
    constexpr std::array filterNames{"glow", "blur", "dropShadow", "bevel", "colorMatrix"};
    const engine::Rect bounds = node.stageBounds();
    const auto* clip = dynamic_cast<const engine::Clip*>(&node);
    const auto* field = dynamic_cast<const engine::TextField*>(&node);
    Json tree{{"name", node.name()},
              {"symbol", clip ? clip->symbol() : ""},
              {"visible", node.visible()},
              {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}},
              {"frame", clip ? clip->frame() : 1},
              {"frames", clip ? clip->frameCount() : 1},
              {"label", clip ? clip->currentLabel() : ""},
              {"text", field ? field->text() : ""},
              {"filters", Json::array()},
              {"children", Json::array()}};
    for (const engine::Filter& filter : node.filters()) {
        tree["filters"].push_back(filterNames.at(filter.index()));
    }
    if (const engine::Container* container = node.asContainer()) {
        for (const engine::NodePtr& child : container->children()) {
            tree["children"].push_back(describe(*child));
        }
    }
    return tree;
}

void show(Driver& driver, Arguments& arguments) {
    const engine::ClipPtr clip = driver.show(arguments.next<std::string>("a path or a symbol"));
    const std::string frame = arguments.rest();
    if (frame.empty()) {
        return;
    }
    // All digits make a frame number, so "12" goes to frame 12, while "intro2" is looked up as a
    // label.
    const bool isNumber = frame.find_first_not_of("0123456789") == std::string::npos;
    clip->gotoAndStop(isNumber ? std::stoi(frame) : clip->frameOf(frame));
}

void run(Driver& driver, Arguments arguments, Json& added) {
    const auto command = arguments.next<std::string>("a command");
    if (command == "tick") {
        driver.tick(arguments.next<int>("a number of ticks"));
    } else if (command == "tap") {
        driver.tap(arguments.point());
    } else if (command == "down") {
        driver.down(arguments.point());
    } else if (command == "move") {
        driver.move(arguments.point());
    } else if (command == "up") {
        driver.up(arguments.point());
    } else if (command == "key") {
        driver.key(keyNamed(arguments.rest()));
    } else if (command == "type") {
        driver.type(arguments.rest());
    } else if (command == "deactivate") {
        driver.deactivate();
    } else if (command == "activate") {
        driver.activate();
    } else if (command == "targets") {
        added["targets"] = Json::array();
        for (const Driver::Target& target : driver.targets()) {
            added["targets"].push_back(
                {{"path", target.path}, {"x", target.point.x}, {"y", target.point.y}});
        }
    } else if (command == "tree") {
        added["tree"] = describe(driver.runtime().stage());
    } else if (command == "shot") {
        driver.shot(arguments.rest());
    } else if (command == "show") {
        show(driver, arguments);
    } else {
        throw std::runtime_error("there is no such command");
    }
}

} // namespace

std::string answer(Driver& driver, const std::string& line) {
    Json added = Json::object();
    std::string complaint;
    try {
        run(driver, Arguments(line), added);
    } catch (const std::exception& error) {
        // For example, "tap 5" gives "tap 5: expected Y".
        complaint = line + ": " + error.what();
    }
    // Built after the command has run, so that the sounds and errors it caused are in this reply.
    // The take calls hand them out once, so later replies don't repeat them.
    Json reply{{"state", driver.state()},
               {"sounds", driver.takeSounds()},
               {"errors", driver.takeErrors()},
               {"exited", driver.exited()}};
    if (!complaint.empty()) {
        reply["errors"].push_back(complaint);
    }
    reply.update(added);
    // An indent of -1 keeps the JSON on one line. Bytes that are not valid UTF-8 are replaced,
    // where dump would by default throw, and here that would be outside the try.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace drive
