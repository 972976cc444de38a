#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/Bytes.h"

namespace Zelvin::Storage {

// Owns one open file. Files are opened without sharing: a second open of the same file while
// this one is open fails with SharingViolation. Closed on destruction.
class File {
public:
    enum class eOpenMode { Open = 0, Create = 1, ReadOnly = 2 };
    // How a missing or existing file is treated when opening. There is no appending mode: files
    // are always written whole.
    enum class FileMode { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5 };

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    static Engine::Result<File> Open(std::string path, FileMode mode);
    // An existing file, read only.
    static Engine::Result<File> OpenReadOnly(std::string path);
    // Creates the file, truncating an existing one.
    static Engine::Result<File> Create(std::string path);

    // False for an empty or blank path and for folders.
    static bool IsExistFile(std::string_view path);
    // Creates the folder that contains `path` when it is missing.
    static Engine::Status CreateDirectory(std::string_view path);

    // Writes from the start of the file; a shorter content does not cut the file.
    Engine::Status Write(std::string_view str);
    Engine::Status Write(ByteSpan bytes);
    // The whole file from its start: decoded with `encoding` (UTF-8 when empty; see
    // StringUtil::BytesToString), or the bytes.
    Engine::Result<std::string> Read(std::string_view encoding = {});
    Engine::Result<Bytes> ReadBytes();
    // Up to `into.size()` bytes from `offset`; fewer only at the end of the file (0 there).
    Engine::Result<std::size_t> ReadAt(std::uint64_t offset, std::span<std::uint8_t> into);
    // Forces the written bytes to the storage device.
    Engine::Status Sync();
    // Closes the file; a second call does nothing.
    void Close();

    const std::string& Path() const { return _path; }
    bool IsOpen() const { return _fd >= 0; }

private:
    File(std::string path, int fd) : _path(std::move(path)), _fd(fd) {}
    static Engine::Result<File> OpenWith(std::string path, int flags, bool truncate);

    std::string _path;
    int _fd = -1;
};

// Maps errno of a failed file operation to our error.
Engine::Error FileError(int error, std::string_view operation, std::string_view path);

}  // namespace Zelvin::Storage
