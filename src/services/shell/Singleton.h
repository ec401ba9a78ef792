#pragma once

#include "engine/core/Service.h"

namespace services {

// A base for the objects that the running application owns and that everyone may reach.
template <typename T>
class Singleton : public engine::Service<T> {
public:
    static T& getInstance() { return engine::Service<T>::current(); }

protected:
    Singleton() = default;
    // Refuses a second instance with the error `refusal`.
    explicit Singleton(const char* refusal) try : engine
        ::Service<T>() {}
    catch (const std::logic_error&) {
        throw std::logic_error(refusal);
    }
};

} // namespace services
