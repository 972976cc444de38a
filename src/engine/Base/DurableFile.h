#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"

namespace Engine {

// Whole-file replacement that survives a crash: the bytes go to a temporary sibling, which is
// synced and renamed over the target, then the folder is synced. A failure at any step leaves the
// old file whole and removes the temporary one. The target's folder must exist.
class DurableFile {
public:
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

    // The error's code is the errno of the failed step; its message names the step ("create",
    // "write", "sync", "replace").
    static Status Write(const std::string& path, std::string_view bytes);
};

}  // namespace Engine
