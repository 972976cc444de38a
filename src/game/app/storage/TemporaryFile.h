#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/FolderFile.h"

namespace Zelvin::Storage {

// Whole-file access by bare name in the cache folder (persistent data path + "/Application/Cache"; it
// survives restarts and is emptied only by DeleteRootDirectory), with the same calls as
// PersistentFile. Names are checked as for PersistentFile.
class TemporaryFile : public Detail::FolderFile<Detail::TemporaryFolder> {
public:
    static std::string GetTemporaryPath() { return Root(); }
    static Engine::Result<std::string> AppendTemporaryPath(std::string_view fileName) {
        return Append(fileName);
    }
};

}  // namespace Zelvin::Storage
