#pragma once

#include <sys/types.h>
#include <string>

namespace Engine {

// The player's files (saves, keys, the download cache) are readable by the player only.
class PrivateFiles {
public:
    static constexpr mode_t FILE_MODE = 0600;
    static constexpr mode_t FOLDER_MODE = 0700;

    // Creates `root` (and its parents) when missing, gives it FOLDER_MODE, and takes the group's
    // and others' rights from everything under it, so files written before (or by another
    // program) are tightened too. Links are not followed. Failures are left alone: the files
    // stay usable, only less private.
    static void SecureTree(const std::string& root);
};

}  // namespace Engine
