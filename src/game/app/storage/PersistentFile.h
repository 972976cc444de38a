#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/FolderFile.h"

namespace Zelvin::Storage {

// Whole-file access by bare name in the data folder (persistent data path + "/Application/Data"):
// Save, LoadByte, LoadString, Exists, Delete and DeleteRootDirectory (which removes the whole
// folder; the next save creates it again).
// Names come from hashes here but from server data elsewhere, so a name holding "..", "\",
// a NUL or a leading "/" is refused with InvalidFileName.
class PersistentFile : public Detail::FolderFile<Detail::PersistentFolder> {
public:
    static std::string GetPersistentPath() { return Root(); }
    static Engine::Result<std::string> AppendPersistentPath(std::string_view fileName) {
        return Append(fileName);
    }
};

}  // namespace Zelvin::Storage
