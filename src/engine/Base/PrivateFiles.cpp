/*
 * Makes a folder tree private to its owner: SecureTree creates and restricts the root, then walks
 * everything below it and hands each entry to Tighten.
 */
#include "Base/PrivateFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

constexpr mode_t OTHERS_AND_GROUP = 077;

void Tighten(const std::filesystem::path& path, const std::filesystem::file_status& status) {
    struct stat info {};
    // chmod follows links, so a link is left before it could change its target.
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return;
    if (std::filesystem::is_directory(status) || std::filesystem::is_regular_file(status)) {
        // Keeps the owner's bits: 0644 becomes 0600 and 0755 becomes 0700.
        if ((info.st_mode & OTHERS_AND_GROUP) != 0) ::chmod(path.c_str(), info.st_mode & 07700);
    }
}

}  // namespace

void PrivateFiles::SecureTree(const std::string& root) {
    if (root.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    ::chmod(root.c_str(), FOLDER_MODE);
    std::filesystem::recursive_directory_iterator it(
        root, std::filesystem::directory_options::skip_permission_denied, ec);
    // An error while stepping ends the walk; one on a single entry only skips that entry.
    for (const std::filesystem::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        auto status = it->symlink_status(statusError);
        if (!statusError) Tighten(it->path(), status);
    }
}

}  // namespace Engine
