/*
 * Maps C++ types to the dotted names registered for them, in a map obtained through ProcessState.
 * A lookup without an entry demangles the type's name on each call and stores nothing, so a later
 * registration still takes effect.
 */
#include "Core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "Base/ProcessState.h"

namespace Engine {
namespace {

std::unordered_map<std::type_index, std::string>& Names() {
    return ProcessState<std::unordered_map<std::type_index, std::string>>();
}

std::string Demangled(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> raw(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && raw ? raw.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Both colons are consumed, so "A::B" becomes "A.B"; a single colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace

void TypeNames::Register(std::type_index type, std::string fullName) {
    Names()[type] = std::move(fullName);
}

std::string TypeNames::Of(std::type_index type) {
    auto& names = Names();
    if (auto it = names.find(type); it != names.end()) return it->second;
    return Demangled(type);
}

void TypeNames::Reset() {
    Names().clear();
}

}  // namespace Engine
