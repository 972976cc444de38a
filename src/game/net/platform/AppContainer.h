#pragma once

#include <memory>

#include "net/platform/GameContainer.h"

namespace Orbix {

// The app's one container, made on first use.
class AppContainer {
public:
    static GameContainer& Instance() {
        static GameContainer instance;
        return instance;
    }
    template <class T>
    static void Bind(std::shared_ptr<T> instance) {
        Instance().Bind<T>(std::move(instance));
    }
    template <class T>
    [[nodiscard]] static Engine::Result<std::shared_ptr<T>> Resolve() {
        return Instance().Resolve<T>();
    }
    // Forgets every binding (tests).
    static void Reset() { Instance().instances.clear(); }
};

}  // namespace Orbix
