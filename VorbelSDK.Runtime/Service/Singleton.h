#pragma once
// The SDK's plain singleton base: the first read of Instance() creates the object with its
// default constructor. One instance per thread (one application per thread), with a reset for
// tests.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace VorbelGames {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        Holder& holder = Slot();
        if (!holder.instance) {
            if (holder.creating)
                throw std::logic_error(std::string("Singleton: Instance() read while constructing ") +
                                       typeid(T).name());
            holder.creating = true;
            try {
                holder.instance = std::make_unique<T>();
            } catch (...) {
                holder.creating = false;
                throw;
            }
            holder.creating = false;
        }
        return *holder.instance;
    }
    static bool HasInstance() { return Slot().instance != nullptr; }
    // Destroys this thread's instance; the next Instance() makes a fresh one.
    static void ResetForTests() { Slot().instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    struct Holder {
        std::unique_ptr<T> instance;
        bool creating = false;
    };
    static Holder& Slot() {
        thread_local Holder holder;
        return holder;
    }
};

}  // namespace VorbelGames
