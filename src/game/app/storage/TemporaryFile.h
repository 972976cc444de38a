#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Storage {

// Whole-file access by bare name in the cache folder (persistent data path + "/Application/Cache"; it
// survives restarts and is emptied only by DeleteRootDirectory).
// Names are checked as for PersistentFile.
class TemporaryFile {
public:
    static std::string GetTemporaryPath();
    static Engine::Result<std::string> AppendTemporaryPath(std::string_view fileName);

    static Engine::Status Save(std::string_view fileName, ByteSpan bytes);
    static Engine::Status Save(std::string_view fileName, std::string_view str);
    static Engine::Result<Bytes> LoadByte(std::string_view fileName);
    static Engine::Result<std::string> LoadString(std::string_view fileName);
    static bool Exists(std::string_view fileName);
    static Engine::Status Delete(std::string_view fileName);
    // Removes the whole cache folder; the next save creates it again.
    static Engine::Status DeleteRootDirectory();
};

}  // namespace Zelvin::Storage
