#include "app/storage/LocalFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "Base/DurableFile.h"
#include "app/storage/File.h"
#include "app/storage/StorageError.h"

namespace Zelvin::Storage {
namespace {

// Holds the current file while it is replaced, so a file another holder has open is refused as an
// open without sharing would be; a missing target is no obstacle.
Engine::Result<std::optional<File>> HoldTarget(const std::string& path) {
    auto held = File::OpenReadOnly(path);
    if (held) return std::optional<File>(std::move(held).Value());
    if (held.GetError().Code<StorageError>() == StorageError::SharingViolation) return held.GetError();
    return std::optional<File>();
}

}  // namespace

Engine::Status LocalFile::Save(const std::string& path, ByteSpan bytes) {
    if (auto status = CreateParentDirectory(path); !status) return status;
    auto target = HoldTarget(path);
    if (!target) return target.GetError();
    auto written = Engine::DurableFile::Write(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!written) return FileError(written.GetError().code, written.GetError().message, path);
    return Engine::Success();
}

Engine::Status LocalFile::Save(const std::string& path, std::string_view str) {
    return Save(path, ByteSpan(reinterpret_cast<const std::uint8_t*>(str.data()), str.size()));
}

Engine::Result<Bytes> LocalFile::LoadByte(const std::string& path) {
    auto file = File::OpenReadOnly(path);
    if (!file) return file.GetError();
    return file.Value().ReadBytes();
}

Engine::Result<std::string> LocalFile::LoadString(const std::string& path, std::string_view encoding) {
    auto file = File::OpenReadOnly(path);
    if (!file) return file.GetError();
    return file.Value().Read(encoding);
}

bool LocalFile::IsExistsFile(const std::string& path) {
    return File::IsExistFile(path);
}

bool LocalFile::IsExistsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

Engine::Status LocalFile::CreateDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return FileError(ec.value(), "create folder", path);
    return Engine::Success();
}

Engine::Status LocalFile::CreateParentDirectory(const std::string& path) {
    return File::CreateDirectory(path);
}

Engine::Status LocalFile::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileError(errno, "delete", path);
    return Engine::Success();
}

Engine::Status LocalFile::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return FileError(ec.value(), "delete folder", path);
    return Engine::Success();
}

std::vector<std::string> LocalFile::FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const auto& entry : it) {
        std::error_code typeEc;
        if (entry.is_regular_file(typeEc)) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

Engine::Status LocalFile::Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return FileError(errno, "move", from);
    return Engine::Success();
}

}  // namespace Zelvin::Storage
