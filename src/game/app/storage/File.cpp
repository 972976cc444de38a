/*
 * Wraps a POSIX file descriptor that is opened under an exclusive lock and closed by its owner's
 * destructor. Each way of opening leads to OpenWith, and whole-file reads are built on ReadAt.
 * Reads and writes pass explicit offsets, so no file position is shared between calls. Failed
 * system calls become StorageError codes through FileError.
 */
#include "app/storage/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "Base/LargeBuffer.h"
#include "Base/PrivateFiles.h"
#include "app/storage/StorageError.h"
#include "app/storage/StringUtil.h"

namespace Zelvin::Storage {
namespace {

// Reads go through a buffer this large on the stack, which stays in the processor's cache.
constexpr size_t READ_CHUNK_BYTES = 64 * 1024;

}  // namespace

// Callers pass errno as an argument, so its value is fixed before the string work here can change
// it. Codes not listed stay IOError.
Engine::Error FileError(int error, std::string_view operation, std::string_view path) {
    StorageError code = StorageError::IOError;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            code = StorageError::FileNotFound;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            code = StorageError::AccessDenied;
            break;
        case ENOSPC:
        case EDQUOT:
            code = StorageError::NoSpace;
            break;
        // This is what flock reports with LOCK_NB when the file is locked elsewhere.
        case EWOULDBLOCK:
            code = StorageError::SharingViolation;
            break;
        case EEXIST:
            code = StorageError::AlreadyExists;
            break;
        default:
            break;
    }
    std::string message(operation);
    message += " ";
    message += path;
    message += ": ";
    message += std::strerror(error);
    return Engine::Error::From(code, std::move(message));
}

// The source is left with -1, so its destructor closes nothing and the descriptor keeps one owner.
File::File(File&& other) noexcept : _path(std::move(other._path)), _fd(std::exchange(other._fd, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed first, or its descriptor and lock would be lost. The self
        // check above keeps that from closing the very file being moved.
        Close();
        _path = std::move(other._path);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

File::~File() {
    Close();
}

Engine::Result<File> File::OpenWith(std::string path, int flags, bool truncate) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, Engine::PrivateFiles::FILE_MODE);
    if (fd < 0) return FileError(errno, "open", path);
    // From here `file` owns the descriptor, so the error returns below close it.
    File file(std::move(path), fd);
    // LOCK_NB makes a second open fail at once instead of waiting. The lock belongs to the
    // opening, so two File objects on one path conflict even within the same process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return FileError(errno, "open", file._path);
    // Truncate only once the file is ours, so a refused open leaves the content alone.
    if (truncate && ::ftruncate(fd, 0) != 0) return FileError(errno, "truncate", file._path);
    return file;
}

Engine::Result<File> File::Open(std::string path, FileMode mode) {
    switch (mode) {
        case FileMode::CreateNew:
            return OpenWith(std::move(path), O_RDWR | O_CREAT | O_EXCL, false);
        // Create has no O_TRUNC because the emptying must wait for the lock; OpenWith does it
        // through `truncate`.
        case FileMode::Create:
            return OpenWith(std::move(path), O_RDWR | O_CREAT, true);
        case FileMode::Open:
            return OpenWith(std::move(path), O_RDWR, false);
        case FileMode::OpenOrCreate:
            return OpenWith(std::move(path), O_RDWR | O_CREAT, false);
        case FileMode::Truncate:
            return OpenWith(std::move(path), O_RDWR, true);
    }
    return FileError(EINVAL, "open", path);
}

// Read-only limits the access, not the lock: two readers of one file exclude each other too.
Engine::Result<File> File::OpenReadOnly(std::string path) {
    return OpenWith(std::move(path), O_RDONLY, false);
}

Engine::Result<File> File::Create(std::string path) {
    return Open(std::move(path), FileMode::Create);
}

bool File::IsExistFile(std::string_view path) {
    if (path.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    std::error_code ec;
    // With an error code nothing is thrown for a failed lookup; it counts as no file, as does a
    // folder.
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

Engine::Status File::CreateDirectory(std::string_view path) {
    // `path` names a file, and only the folders above it are made: "a/b/c.txt" creates "a/b", and
    // "c.txt" needs nothing.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return Engine::Success();
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return FileError(ec.value(), "create folder", parent.string());
    return Engine::Success();
}

Engine::Status File::Write(std::string_view str) {
    return Write(ByteSpan(reinterpret_cast<const std::uint8_t*>(str.data()), str.size()));
}

// Writes from the start of the file and does not shorten it: 4 bytes over a 10-byte file leave the
// last 6 as they were. To replace the content, open with a mode that truncates.
Engine::Status File::Write(ByteSpan bytes) {
    if (_fd < 0) return FileError(EBADF, "write", _path);
    size_t done = 0;
    while (done < bytes.size()) {
        // pwrite may take fewer bytes than asked, so the loop goes on from `done`; a signal before
        // any byte is written (EINTR) just repeats the call.
        const ssize_t n = ::pwrite(_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileError(errno, "write", _path);
        }
        done += static_cast<size_t>(n);
    }
    return Engine::Success();
}

Engine::Result<std::string> File::Read(std::string_view encoding) {
    auto bytes = ReadBytes();
    if (!bytes) return bytes.GetError();
    return Util::StringUtil::BytesToString(bytes.Value(), encoding);
}

Engine::Result<Bytes> File::ReadBytes() {
    if (_fd < 0) return FileError(EBADF, "read", _path);
    struct stat st {};
    if (::fstat(_fd, &st) != 0) return FileError(errno, "read", _path);
    // Room for the size the file has now, never written before the read fills it; a file that
    // grows meanwhile is read on. The chunk stays in cache, so copying it on costs little.
    Bytes out;
    // The size is only a hint for the reservation; the loop below decides where the file ends.
    Engine::ReserveLargeBuffer(out, static_cast<size_t>(st.st_size));
    std::uint8_t chunk[READ_CHUNK_BYTES];
    while (true) {
        // The bytes collected so far are also the next offset.
        auto n = ReadAt(out.size(), chunk);
        if (!n) return n.GetError();
        if (n.Value() == 0) break;
        Engine::AppendToLargeBuffer(out, chunk, n.Value());
    }
    return out;
}

// Fills `into` completely unless the file ends first, so a short count means the end and 0 means
// that `offset` is at or past it.
Engine::Result<std::size_t> File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) {
    if (_fd < 0) return FileError(EBADF, "read", _path);
    size_t done = 0;
    while (done < into.size()) {
        const ssize_t n =
            ::pread(_fd, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileError(errno, "read", _path);
        }
        // pread gives 0 at the end of the file, and the bytes gathered before it are still
        // returned.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

Engine::Status File::Sync() {
    if (_fd < 0) return FileError(EBADF, "sync", _path);
    // A finished write may still sit in the system's cache; fsync waits until it is handed to the
    // storage device.
    if (::fsync(_fd) != 0) return FileError(errno, "sync", _path);
    return Engine::Success();
}

void File::Close() {
    if (_fd >= 0) {
        ::close(_fd);
        // Marks the file as closed, so a second Close does nothing and later reads, writes and
        // syncs fail with EBADF instead of reaching a reused descriptor number.
        _fd = -1;
    }
}

}  // namespace Zelvin::Storage
