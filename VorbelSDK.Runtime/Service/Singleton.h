#pragma once
// The SDK's plain singleton base: the first read of Instance() creates the object with its
// default constructor. One instance per thread (one application per thread); each type registers
// with the thread services on first use, and their reset destroys this thread's instance.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/core/ThreadServices.h"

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
        static const bool registered = [] {
            platform::ThreadServices::Register(platform::ResetStage::Services,
                                               std::string("sdk.Singleton.") + typeid(T).name(),
                                               [] { Slot().instance.reset(); });
            return true;
        }();
        (void)registered;
        thread_local Holder holder;
        return holder;
    }
};

}  // namespace VorbelGames
