#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/DurableFile.h"
#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Storage {

// Whole-file reads and writes on full paths. A save writes a temporary file beside the target,
// syncs it and renames it over the target, so a crash or a failed write leaves the old content
// whole; the folders of the path are created first. A target another holder has open is not
// replaced (SharingViolation), as with any open of a file without sharing.
class LocalFile {
public:
    // The temporary sibling a save writes before the rename.
    static constexpr std::string_view TEMPORARY_SUFFIX = Engine::DurableFile::TEMPORARY_SUFFIX;

    static Engine::Status Save(const std::string& path, ByteSpan bytes);
    // The UTF-8 bytes of the text, no byte-order mark.
    static Engine::Status Save(const std::string& path, std::string_view str);
    static Engine::Result<Bytes> LoadByte(const std::string& path);
    // Decoded with `encoding`, UTF-8 when empty (see StringUtil::BytesToString).
    static Engine::Result<std::string> LoadString(const std::string& path, std::string_view encoding = {});

    static bool IsExistsFile(const std::string& path);
    static bool IsExistsDirectory(const std::string& path);
    // Creates the folder itself, with any missing parents.
    static Engine::Status CreateDirectory(const std::string& path);
    // Creates the folder that contains `path` when it is missing.
    static Engine::Status CreateParentDirectory(const std::string& path);
    // A missing file or folder is not an error.
    static Engine::Status Delete(const std::string& path);
    static Engine::Status DeleteDirectory(const std::string& path);
    // Names of the plain files directly in the folder, sorted; empty for a missing folder.
    static std::vector<std::string> FileNames(const std::string& folder);
    // Renames `from` to `to` in one step, replacing `to`.
    static Engine::Status Move(const std::string& from, const std::string& to);
};

}  // namespace Zelvin::Storage
