/*
 * Ends a connection by clearing the live flag that it shares with its slot.
 */
#include "engine/core/Signal.h"

namespace engine {

Connection& Connection::operator=(Connection&& other) noexcept {
    // Holds the old link and ends it on return, after the new one is in place.
    const Connection ended(std::exchange(_link, std::move(other._link)));
    return *this;
}

Connection::~Connection() {
    if (_link) {
        _link->live = false;
    }
}

} // namespace engine
