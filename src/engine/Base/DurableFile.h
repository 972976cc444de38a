#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"

namespace Engine {

// Whole-file replacement that survives a crash: the bytes go to a temporary sibling, which is
// synced and renamed over the target, then the folder is synced. A failure at any step leaves the
// old file whole and removes the temporary one. The target's folder must exist. The file is
// readable by its owner only.
class DurableFile {
public:
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

    // The error's code is the errno of the failed step; its message names the step ("create",
    // "write", "sync", "replace").
    static Status Write(const std::string& path, std::string_view bytes);

    // The points of a write, in order: the temporary file made, half its bytes written, all
    // written, synced and closed, renamed over the target.
    enum class Step { Created, HalfWritten, Written, Synced, Replaced };
    static constexpr int STEP_COUNT = 5;
    // Called at each point of every write (none by default). Lets a test stop a process at a
    // chosen point, as a crash would; a plain function, so nothing is left to destroy at exit.
    using StepHook = void (*)(Step step);
    static void SetStepHook(StepHook hook);
};

}  // namespace Engine
