#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Zelvin::Storage {

namespace Detail {

// "Zelvin::Game::Foo" of this function's signature, with "::" written as ".".
template <class T>
std::string CompilerTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    const size_t begin = signature.find(marker);
    if (begin == std::string_view::npos) return std::string(signature);
    signature.remove_prefix(begin + marker.size());
    const size_t end = signature.find_first_of(";]");
    signature = signature.substr(0, end);
    std::string name;
    for (size_t i = 0; i < signature.size(); ++i) {
        if (signature.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += signature[i];
        }
    }
    return name;
}

template <class T>
concept HasFullTypeName = requires {
    { T::FULL_TYPE_NAME } -> std::convertible_to<std::string_view>;
};

}  // namespace Detail

// The full type name of a record, as save failure events and the per-type store table carry it:
// T::FULL_TYPE_NAME when the record declares one (the stored table depends on it, so stored
// records should), else its C++ name with "." between the namespaces.
template <class T>
std::string SaveDataTypeName() {
    if constexpr (Detail::HasFullTypeName<T>) {
        return std::string(T::FULL_TYPE_NAME);
    } else {
        return Detail::CompilerTypeName<T>();
    }
}

}  // namespace Zelvin::Storage
