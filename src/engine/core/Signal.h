#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using Callback = std::function<void()>;

// Runs `work`. An exception that leaves it goes to the uncaught-error notification.
void guarded(const Callback& work);

// A listener, watch or timer. It ends when it is dropped or assigned to.
class [[nodiscard]] Connection {
public:
    struct Link {
        bool live = true;
    };

    Connection() = default;
    explicit Connection(std::shared_ptr<Link> link) : _link(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    explicit operator bool() const { return _link && _link->live; }

private:
    std::shared_ptr<Link> _link;
};

// Several connections that end together: `_clicks += button.onClick(...)`, `_clicks = {}`.
class Connections {
public:
    void operator+=(Connection connection) { _connections.push_back(std::move(connection)); }
    bool empty() const { return _connections.empty(); }

private:
    std::vector<Connection> _connections;
};

// Calls its handlers at once, in the order in which they were connected. A handler may destroy
// the signal or its own connection. One connected during an emission waits for the next.
template <typename... Args>
class Signal {
public:
    // A function of the signal's arguments, or of none.
    class Handler : public std::function<void(Args...)> {
    public:
        template <typename F>
        Handler(F function) : std::function<void(Args...)>(adapted(std::move(function))) {}

    private:
        template <typename F>
        static auto adapted(F function) {
            if constexpr (std::invocable<F&, Args...>) {
                return function;
            } else {
                return [function = std::move(function)](Args...) mutable { function(); };
            }
        }
    };

    Connection connect(Handler handler) {
        if (_slots.size() == _slots.capacity()) {
            prune();
        }
        auto slot = std::make_shared<Slot>(std::move(handler));
        _slots.push_back(slot);
        return Connection(std::move(slot));
    }

    void emit(Args... args) {
        prune();
        const auto slots = _slots;
        for (const auto& weak : slots) {
            if (const auto slot = weak.lock(); slot && slot->live) {
                guarded([&] { slot->handler(args...); });
            }
        }
    }

    std::size_t size() const {
        std::size_t count = 0;
        for (const auto& weak : _slots) {
            count += isLive(weak) ? 1 : 0;
        }
        return count;
    }
    bool empty() const { return size() == 0; }

private:
    struct Slot : Connection::Link {
        explicit Slot(Handler function) : handler(std::move(function)) {}
        Handler handler;
    };

    static bool isLive(const std::weak_ptr<Slot>& weak) {
        const auto slot = weak.lock();
        return slot && slot->live;
    }
    void prune() {
        std::erase_if(_slots, [](const auto& weak) { return weak.expired(); });
    }

    std::vector<std::weak_ptr<Slot>> _slots;
};

} // namespace engine
