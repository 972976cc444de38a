#include "Base/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Engine {
namespace {

Error StepFailed(int error, const char* step) {
    return Error{error, step};
}

// Makes a finished rename durable; a failure here cannot undo the new content, so it is ignored.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Status WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return StepFailed(errno, "write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) return StepFailed(errno, "sync");
    return Success();
}

}  // namespace

Status DurableFile::Write(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + std::string(TEMPORARY_SUFFIX);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return StepFailed(errno, "create");
    Status written = WriteAll(fd, bytes);
    if (::close(fd) != 0 && written) written = StepFailed(errno, "write");
    if (!written) {
        ::unlink(temporary.c_str());
        return written;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return StepFailed(error, "replace");
    }
    SyncFolderOf(path);
    return Success();
}

}  // namespace Engine
