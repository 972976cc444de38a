/*
 * Turns a bare file name into a path under the data folder and hands that path to LocalFile, which
 * does the actual reading, writing and deleting. The name check runs before the join, so a refused
 * name never reaches LocalFile: the Status and Result calls return the InvalidFileName error, and
 * Exists reports false. No state is kept between calls, since the path is built anew each time.
 * DeleteRootDirectory takes no name and works on the folder itself.
 */
#include "app/storage/PersistentFile.h"

#include "Core/Application.h"
#include "app/storage/FolderSave.h"
#include "app/storage/LocalFile.h"
#include "app/storage/StorageError.h"

namespace Zelvin::Storage {

// The ".." test matches anywhere in the name, so "a..b" is refused as well as "../a". Only a
// leading "/" is refused: with root "/data", "sub/a" passes and gives "/data/sub/a".
Engine::Result<std::string> AppendFileName(const std::string& root, std::string_view fileName) {
    const bool unsafe =
        fileName.empty() || fileName.front() == '/' || fileName.find("..") != std::string_view::npos ||
        fileName.find('\\') != std::string_view::npos || fileName.find('\0') != std::string_view::npos;
    if (unsafe) {
        return Engine::Error::From(StorageError::InvalidFileName, "file name is empty or leaves its folder");
    }
    std::string path = root;
    path += '/';
    path += fileName;
    return path;
}

std::string PersistentFile::GetPersistentPath() {
    return Engine::Application::PersistentDataPath() + "/Application/Data";
}

Engine::Result<std::string> PersistentFile::AppendPersistentPath(std::string_view fileName) {
    return AppendFileName(GetPersistentPath(), fileName);
}

Engine::Status PersistentFile::Save(std::string_view fileName, ByteSpan bytes) {
    auto path = AppendPersistentPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::Save(path.Value(), bytes);
}

Engine::Status PersistentFile::Save(std::string_view fileName, std::string_view str) {
    auto path = AppendPersistentPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::Save(path.Value(), str);
}

Engine::Result<Bytes> PersistentFile::LoadByte(std::string_view fileName) {
    auto path = AppendPersistentPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::LoadByte(path.Value());
}

Engine::Result<std::string> PersistentFile::LoadString(std::string_view fileName) {
    auto path = AppendPersistentPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::LoadString(path.Value());
}

// False can mean a refused name as well as a missing file; callers that must tell them apart need
// AppendPersistentPath.
bool PersistentFile::Exists(std::string_view fileName) {
    auto path = AppendPersistentPath(fileName);
    return path && LocalFile::IsExistsFile(path.Value());
}

Engine::Status PersistentFile::Delete(std::string_view fileName) {
    auto path = AppendPersistentPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::Delete(path.Value());
}

Engine::Status PersistentFile::DeleteRootDirectory() {
    return LocalFile::DeleteDirectory(GetPersistentPath());
}

}  // namespace Zelvin::Storage

namespace Zelvin::Storage::Detail {

Engine::Result<std::string> PersistentFolder::Append(std::string_view fileName) {
    return PersistentFile::AppendPersistentPath(fileName);
}

}  // namespace Zelvin::Storage::Detail
