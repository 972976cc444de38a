#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Storage {

// Whole-file access by bare name in the data folder (persistent data path + "/Application/Data").
// Names come from hashes here but from server data elsewhere, so a name holding "..", "\",
// a NUL or a leading "/" is refused with InvalidFileName.
class PersistentFile {
public:
    static std::string GetPersistentPath();
    static Engine::Result<std::string> AppendPersistentPath(std::string_view fileName);

    static Engine::Status Save(std::string_view fileName, ByteSpan bytes);
    static Engine::Status Save(std::string_view fileName, std::string_view str);
    static Engine::Result<Bytes> LoadByte(std::string_view fileName);
    static Engine::Result<std::string> LoadString(std::string_view fileName);
    static bool Exists(std::string_view fileName);
    static Engine::Status Delete(std::string_view fileName);
    // Removes the whole data folder; the next save creates it again.
    static Engine::Status DeleteRootDirectory();
};

// Root + "/" + name for a name that stays inside the root.
Engine::Result<std::string> AppendFileName(const std::string& root, std::string_view fileName);

}  // namespace Zelvin::Storage
