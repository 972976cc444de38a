#pragma once

#include <string>

#include "Base/Guid.h"

namespace Zelvin::Util {

// Random (version 4) GUID texts in lower-case hex, from Engine::Guid.
class Guid {
public:
    // 36 characters with hyphens: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string NewGuidText() { return Engine::Guid::NewGuid().ToString("D"); }
    // 32 characters, no hyphens.
    static std::string NewGuidDigits() { return Engine::Guid::NewGuid().ToString("N"); }
};

}  // namespace Zelvin::Util
