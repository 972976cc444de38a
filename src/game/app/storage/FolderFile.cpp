#include "app/storage/FolderFile.h"

#include "Core/Application.h"
#include "app/storage/StorageError.h"

namespace Zelvin::Storage {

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

}  // namespace Zelvin::Storage

namespace Zelvin::Storage::Detail {

std::string FolderRoot(std::string_view subPath) {
    std::string root = Engine::Application::PersistentDataPath();
    root += subPath;
    return root;
}

}  // namespace Zelvin::Storage::Detail
