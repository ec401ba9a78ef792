/*
 * Connects handlers to nodes and holds each connection in a record, so that erasing the record is
 * what detaches the handler. Both onAdd() forms connect first and then go through keep(), which
 * drops an older record with the same target, type and name.
 */
#include "services/motion/AddEventMain.h"

#include "services/shell/PauseScope.h"

namespace services {

namespace {

engine::Connection listen(engine::Node& target, engine::PointerPhase phase,
                          engine::Node::PointerHandler handler) {
    switch (phase) {
    case engine::PointerPhase::Press:
        return target.onPress(std::move(handler));
    case engine::PointerPhase::Move:
        return target.onMove(std::move(handler));
    case engine::PointerPhase::Release:
        return target.onRelease(std::move(handler));
    // Any phase not named above listens for a click.
    default:
        return target.onClick(std::move(handler));
    }
}

} // namespace

void AddEventMain::onAdd(engine::Node& target, engine::PointerPhase type,
                         engine::Node::PointerHandler handler, std::string name) {
    keep({target.shared(), type, std::move(name), listen(target, type, std::move(handler))});
}

void AddEventMain::onAdd(engine::Node& target, std::string type, engine::Callback handler,
                         std::string name) {
    engine::Connection listener =
        type == enterFrame ? onTick(std::move(handler)) : target.on(type, std::move(handler));
    // The type is moved only here, after the statement above has compared and used it.
    keep({target.shared(), std::move(type), std::move(name), std::move(listener)});
}

void AddEventMain::onDele(const engine::Node& target, const Type& type, std::string_view name) {
    std::erase_if(_listenerList, [&](const Record& record) {
        return record.mc.get() == &target && record.type == type && record.name == name;
    });
}

void AddEventMain::keep(Record record) {
    // This must come before push_back(), or it would erase the new record as well.
    onDele(*record.mc, record.type, record.name);
    _listenerList.push_back(std::move(record));
}

} // namespace services
