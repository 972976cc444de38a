/*
 * Turns bare file names into paths in the cache folder and hands the work to LocalFile. A call
 * that takes a name first resolves it through AppendTemporaryPath and goes on only if that
 * succeeds. No state is held here, so the calls need no set order.
 */
#include "app/storage/TemporaryFile.h"

#include "Core/Application.h"
#include "app/storage/FolderSave.h"
#include "app/storage/LocalFile.h"
#include "app/storage/PersistentFile.h"

namespace Zelvin::Storage {

std::string TemporaryFile::GetTemporaryPath() {
    // Built anew on each call: a data path of "/data" gives "/data/Application/Cache".
    return Engine::Application::PersistentDataPath() + "/Application/Cache";
}

Engine::Result<std::string> TemporaryFile::AppendTemporaryPath(std::string_view fileName) {
    return AppendFileName(GetTemporaryPath(), fileName);
}

Engine::Status TemporaryFile::Save(std::string_view fileName, ByteSpan bytes) {
    auto path = AppendTemporaryPath(fileName);
    // A refused name ends the call with its error before LocalFile is reached, so nothing is
    // written.
    if (!path) return path.GetError();
    return LocalFile::Save(path.Value(), bytes);
}

Engine::Status TemporaryFile::Save(std::string_view fileName, std::string_view str) {
    auto path = AppendTemporaryPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::Save(path.Value(), str);
}

Engine::Result<Bytes> TemporaryFile::LoadByte(std::string_view fileName) {
    auto path = AppendTemporaryPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::LoadByte(path.Value());
}

Engine::Result<std::string> TemporaryFile::LoadString(std::string_view fileName) {
    auto path = AppendTemporaryPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::LoadString(path.Value());
}

bool TemporaryFile::Exists(std::string_view fileName) {
    auto path = AppendTemporaryPath(fileName);
    // A refused name gives false, just as a missing file does; callers that must tell them apart
    // need AppendTemporaryPath.
    return path && LocalFile::IsExistsFile(path.Value());
}

Engine::Status TemporaryFile::Delete(std::string_view fileName) {
    auto path = AppendTemporaryPath(fileName);
    if (!path) return path.GetError();
    return LocalFile::Delete(path.Value());
}

Engine::Status TemporaryFile::DeleteRootDirectory() {
    // Works on the whole cache folder, so there is no name to check.
    return LocalFile::DeleteDirectory(GetTemporaryPath());
}

}  // namespace Zelvin::Storage

namespace Zelvin::Storage::Detail {

Engine::Result<std::string> TemporaryFolder::Append(std::string_view fileName) {
    return TemporaryFile::AppendTemporaryPath(fileName);
}

}  // namespace Zelvin::Storage::Detail
