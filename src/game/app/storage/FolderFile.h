#pragma once

#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"
#include "app/storage/LocalFile.h"

namespace Zelvin::Storage {

// Root + "/" + name for a name that stays inside the root.
Engine::Result<std::string> AppendFileName(const std::string& root, std::string_view fileName);

namespace Detail {

// The folders under the persistent data path that hold files by bare name.
struct PersistentFolder {
    static constexpr std::string_view SUB_PATH = "/Application/Data";
};
struct TemporaryFolder {
    static constexpr std::string_view SUB_PATH = "/Application/Cache";
};

// The persistent data path + subPath.
std::string FolderRoot(std::string_view subPath);

// Whole-file access by bare name in one folder: the name is checked and joined to the root, then
// the call goes to LocalFile. PersistentFile and TemporaryFile are this over their folders.
template <class Folder>
class FolderFile {
public:
    static std::string Root() { return FolderRoot(Folder::SUB_PATH); }
    static Engine::Result<std::string> Append(std::string_view fileName) {
        return AppendFileName(Root(), fileName);
    }
    // call(full path) for a name that passes the check, else the check's error.
    template <class Call>
    static auto AtPath(std::string_view fileName, Call call) -> decltype(call(std::string{})) {
        auto path = Append(fileName);
        if (!path) return path.GetError();
        return call(path.Value());
    }

    static Engine::Status Save(std::string_view fileName, ByteSpan bytes) {
        return AtPath(fileName, [&](const std::string& path) { return LocalFile::Save(path, bytes); });
    }
    static Engine::Status Save(std::string_view fileName, std::string_view str) {
        return AtPath(fileName, [&](const std::string& path) { return LocalFile::Save(path, str); });
    }
    static Engine::Result<Bytes> LoadByte(std::string_view fileName) {
        return AtPath(fileName, [](const std::string& path) { return LocalFile::LoadByte(path); });
    }
    static Engine::Result<std::string> LoadString(std::string_view fileName, std::string_view encoding = {}) {
        return AtPath(fileName,
                      [&](const std::string& path) { return LocalFile::LoadString(path, encoding); });
    }
    static bool Exists(std::string_view fileName) {
        auto path = Append(fileName);
        return path && LocalFile::IsExistsFile(path.Value());
    }
    static Engine::Status Delete(std::string_view fileName) {
        return AtPath(fileName, [](const std::string& path) { return LocalFile::Delete(path); });
    }
    // Removes the whole folder; the next save creates it again.
    static Engine::Status DeleteRootDirectory() { return LocalFile::DeleteDirectory(Root()); }
};

}  // namespace Detail
}  // namespace Zelvin::Storage
