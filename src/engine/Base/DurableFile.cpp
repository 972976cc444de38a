/*
 * Replaces a whole file by writing a temporary sibling, syncing it and renaming it over the
 * target. WriteAll fills and syncs the open file, Write owns the descriptor and the clean-up, and
 * SyncFolderOf comes last. The order matters: the data is synced before the rename, so the
 * target's name never points at content that is not yet on disk.
 */
#include "Base/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "Base/PrivateFiles.h"

namespace Engine {
namespace {

DurableFile::StepHook installedHook = nullptr;

void Reached(DurableFile::Step step) {
    if (installedHook) installedHook(step);
}

Error StepFailed(int error, const char* step) {
    return Error{error, step};
}

// Makes a finished rename durable; a failure here cannot undo the new content, so it is ignored.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent part; its folder is the current one.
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
    // Rounded up: 5 bytes give 3, so the first chunk is 2 bytes and the hook fires with 3 left.
    const std::size_t half = bytes.size() - bytes.size() / 2;
    bool halfReached = false;
    while (left > 0) {
        if (!halfReached && left <= half) {
            halfReached = true;
            Reached(DurableFile::Step::HalfWritten);
        }
        // The first half alone, so a stop at the half leaves exactly that much in the file.
        const std::size_t chunk = halfReached ? left : left - half;
        const ssize_t written = ::write(fd, data, chunk);
        if (written < 0) {
            // Interrupted before any byte was written, so the same chunk is tried again.
            if (errno == EINTR) continue;
            return StepFailed(errno, "write");
        }
        // A write may take fewer bytes than asked; the loop goes on from where it stopped.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Empty content never enters the loop, yet the hook still sees every step in order.
    if (!halfReached) Reached(DurableFile::Step::HalfWritten);
    Reached(DurableFile::Step::Written);
    if (::fsync(fd) != 0) return StepFailed(errno, "sync");
    return Success();
}

}  // namespace

Status DurableFile::Write(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + std::string(TEMPORARY_SUFFIX);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PrivateFiles::FILE_MODE);
    if (fd < 0) return StepFailed(errno, "create");
    // A temporary file left by a crash keeps its mode through O_TRUNC.
    (void)::fchmod(fd, PrivateFiles::FILE_MODE);
    Reached(Step::Created);
    Status written = WriteAll(fd, bytes);
    // A close error counts as a failed write, but it does not replace an earlier error.
    if (::close(fd) != 0 && written) written = StepFailed(errno, "write");
    if (!written) {
        ::unlink(temporary.c_str());
        return written;
    }
    Reached(Step::Synced);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because the unlink may change errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        return StepFailed(error, "replace");
    }
    Reached(Step::Replaced);
    SyncFolderOf(path);
    return Success();
}

void DurableFile::SetStepHook(StepHook hook) {
    installedHook = hook;
}

}  // namespace Engine
