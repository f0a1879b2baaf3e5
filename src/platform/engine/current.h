#pragma once

#include <stdexcept>

namespace engine {

/// Makes the one living T reachable from anywhere, for exactly as long as its owner keeps it.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        if (!instance_) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*instance_);
    }

protected:
    Current() {
        if (instance_) throw std::logic_error("only one engine can run at a time");
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace engine
