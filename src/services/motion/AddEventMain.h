#pragma once

#include "engine/display/Node.h"

#include <variant>
#include <vector>

namespace services {

// A register through which a screen adds its listeners, so that it can remove them one by one or
// all at once. A listener is known by its target, its type and a name; only two handlers for one
// target and type need the name. Adding a listener again replaces it.
class AddEventMain {
public:
    // The type that comes on every tick. Any other text is an event that the target sends.
    static constexpr const char* enterFrame = "enterFrame";

    using Type = std::variant<engine::PointerPhase, std::string>;
    struct Record {
        engine::NodePtr mc;
        Type type;
        std::string name;
        engine::Connection listener;
    };

    void onAdd(engine::Node& target, engine::PointerPhase type,
               engine::Node::PointerHandler handler, std::string name = {});
    void onAdd(engine::Node& target, std::string type, engine::Callback handler,
               std::string name = {});
    void onDele(const engine::Node& target, const Type& type, std::string_view name = {});
    void onDeleAll() { _listenerList.clear(); }

    // The listeners that are attached now.
    const std::vector<Record>& listenerList() const { return _listenerList; }

private:
    void keep(Record record);

    std::vector<Record> _listenerList;
};

} // namespace services
