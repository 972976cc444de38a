#pragma once

#include <string>

namespace Zelvin::Util {

// Random (version 4) GUID texts in lower-case hex.
class Guid {
public:
    // 36 characters with hyphens: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static std::string NewGuidText();
    // 32 characters, no hyphens.
    static std::string NewGuidDigits();
};

}  // namespace Zelvin::Util
