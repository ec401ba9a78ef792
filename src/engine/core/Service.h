#pragma once

#include <stdexcept>

namespace engine {

// A base for the parts of a Runtime that free functions such as onTick() and play() must find.
// A process has one of each at a time.
template <typename T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return _current != nullptr; }
    // Null while nothing provides it.
    static T* find() noexcept { return static_cast<T*>(_current); }
    static T& current() {
        if (!_current) {
            throw std::logic_error("a service was used while nothing provides it");
        }
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        if (_current) {
            throw std::logic_error("a service was created twice");
        }
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

} // namespace engine
