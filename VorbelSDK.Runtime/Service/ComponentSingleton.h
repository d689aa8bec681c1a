#pragma once
// The SDK's component singleton base: the first instance found or created is the one; it moves to
// the scene that survives scene changes, and every later instance destroys its own node. One per
// thread, like every process-wide service.
//
//   class PlatformService : public ComponentSingleton<PlatformService> { ... };
//   PlatformService& service = PlatformService::Instance();  // made on a new node when none exists
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Node.h"

namespace VorbelGames {

template <typename T>
class ComponentSingleton : public platform::Component {
public:
    // The live instance, or a new one on a new root node named after the type.
    static T& Instance() {
        if (T* live = Live()) return *live;
        platform::NodePtr node = platform::Node::Create(TypeName());
        return *node->AddComponent<T>();  // Awake makes it the instance and keeps its node
    }
    static bool HasInstance() { return Live() != nullptr; }

    // True for a later instance that is removing itself.
    bool IsDuplicate() const { return _duplicate; }

protected:
    // Only the instance that is kept hears these.
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}

    void Awake() final {
        if (Live() != nullptr) {
            _duplicate = true;
            GetNode().Destroy();
            return;
        }
        Slot() = std::static_pointer_cast<T>(shared_from_this());
        KeepAcrossScenes();
        // A node built before it is put into a scene is moved there after its Awake; look again
        // once the frame that built it is over.
        if (platform::MainLoop* loop = platform::MainLoop::TryCurrent()) {
            std::weak_ptr<T> self = Slot();
            loop->GetScheduler().Post([self] {
                auto instance = self.lock();
                if (instance && !instance->IsDestroyed())
                    static_cast<ComponentSingleton&>(*instance).KeepAcrossScenes();
            });
        }
        OnSingletonAwake();
    }

    void OnDestroy() final {
        if (_duplicate || Slot().lock().get() != this) return;
        Slot().reset();
        OnSingletonDestroy();
    }

private:
    static std::weak_ptr<T>& Slot() {
        // The node itself belongs to the scene that survives scene changes, which goes with the views.
        static const bool registered = [] {
            platform::ThreadServices::Register(
                platform::ResetStage::Nodes, "sdk.ComponentSingleton." + TypeName(), [] { Slot().reset(); });
            return true;
        }();
        (void)registered;
        thread_local std::weak_ptr<T> instance;
        return instance;
    }
    static T* Live() {
        std::shared_ptr<T> instance = Slot().lock();
        return instance && !instance->IsDestroyed() ? instance.get() : nullptr;
    }
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    void KeepAcrossScenes() {
        platform::NodePtr node = GetNodePtr();
        if (!node || node->IsDestroyed()) return;
        const auto survivors = platform::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects();
        if (std::find(survivors.begin(), survivors.end(), node) != survivors.end()) return;
        if (node->Parent() != nullptr) node->SetParent(nullptr, true);
        platform::SceneManager::DontDestroyOnLoad(node);
    }

    bool _duplicate = false;
};

}  // namespace VorbelGames
