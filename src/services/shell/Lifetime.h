#pragma once

#include <memory>

namespace services {

// A member that lets its owner find out whether a callback has destroyed it. It also keeps the
// owner from being copied or moved, away from the `this` that its handlers hold.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Expires with the owner.
    std::weak_ptr<void> watch() const { return _token; }

private:
    std::shared_ptr<void> _token = std::make_shared<char>();
};

// Calls a copy of `callback`, if there is one, so that it may replace itself or destroy its holder.
template <typename Function, typename... Args>
void callIfSet(Function callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

} // namespace services
