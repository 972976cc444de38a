#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "Base/Result.h"

namespace Orbix {

enum class ContainerError { NotBound = 1, WrongType = 2 };

// Objects by the type they were bound as.
class GameContainer {
public:
    std::map<std::type_index, std::any> instances;

    // A second bind of the same type replaces the first.
    template <class T>
    void Bind(std::shared_ptr<T> instance) {
        instances[std::type_index(typeid(T))] = std::move(instance);
    }

    // What is bound as T (null when null was bound); an error when T was never bound.
    template <class T>
    [[nodiscard]] Engine::Result<std::shared_ptr<T>> Resolve() const {
        auto it = instances.find(std::type_index(typeid(T)));
        if (it == instances.end())
            return Engine::Error::From(ContainerError::NotBound,
                                       std::string("nothing bound as ") + typeid(T).name());
        const auto* held = std::any_cast<std::shared_ptr<T>>(&it->second);
        if (!held)
            return Engine::Error::From(ContainerError::WrongType,
                                       std::string("wrong type bound as ") + typeid(T).name());
        return *held;
    }
};

}  // namespace Orbix
