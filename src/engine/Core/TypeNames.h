#pragma once

#include <string>
#include <typeindex>

namespace Engine {

// Full dotted type names where the program shows or stores them ("Company.Area.TypeName"), as
// the program registers them.
// A type not registered answers its C++ name with "::" written as ".".
class TypeNames {
public:
    static void Register(std::type_index type, std::string fullName);
    [[nodiscard]] static std::string Of(std::type_index type);
    template <class T>
    [[nodiscard]] static std::string Of() {
        return Of(std::type_index(typeid(T)));
    }
    static void Reset();
};

}  // namespace Engine
