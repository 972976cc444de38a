#include "app/SingletonFixture.h"

#include <typeindex>

#include "Core/TypeNames.h"

namespace Zelvin::Util::Detail {

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = Engine::TypeNames::Of(std::type_index(type));
    // The part after the last namespace separator outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == '.') {
            start = i + 1;
        }
    }
    return name.substr(start);
}

}  // namespace Zelvin::Util::Detail
