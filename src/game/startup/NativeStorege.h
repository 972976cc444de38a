#pragma once

#include <cstdint>
#include <string>

// Free storage of the volume holding the temporary cache, in whole mebibytes as text.
class NativeStorege {
public:
    static std::string NativeStorageMB();
    // The rule on its own: bytes free to whole mebibytes.
    static std::string ToMB(std::int64_t bytes);
};
