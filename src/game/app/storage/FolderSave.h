#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "Json/Json.h"
#include "app/storage/FolderFile.h"

namespace Zelvin::Storage::Detail {

// The JSON save functions on bare file names in one folder. `Folder` names the folder (as for
// FolderFile); `Local` is the full-path layer the calls go to.
template <class Folder, class Local>
class FolderSave {
public:
    template <class T>
    static Engine::Status Save(std::string_view fileName, const T& obj) {
        return SaveJson(fileName, Local::ToJson(obj));
    }
    template <class T>
    static Engine::Status SaveEncrypt(std::string_view fileName, const T& obj, std::string_view password) {
        return SaveJsonEncrypt(fileName, Local::ToJson(obj), password);
    }
    template <class T>
    static Engine::Result<T> Load(std::string_view fileName) {
        return Local::template FromJson<T>(LoadJson(fileName));
    }
    template <class T>
    static Engine::Result<T> LoadEncrypt(std::string_view fileName, std::string_view password) {
        return Local::template FromJson<T>(LoadJsonEncrypt(fileName, password));
    }
    static bool Exists(std::string_view fileName) {
        auto path = Files::Append(fileName);
        return path && Local::Exists(path.Value());
    }
    static Engine::Status Delete(std::string_view fileName) {
        return Files::AtPath(fileName, [](const std::string& path) { return Local::Delete(path); });
    }

    static Engine::Status SaveJson(std::string_view fileName, const Engine::Json& json) {
        return Files::AtPath(fileName, [&](const std::string& path) { return Local::SaveJson(path, json); });
    }
    static Engine::Status SaveJsonEncrypt(std::string_view fileName, const Engine::Json& json,
                                          std::string_view password) {
        return Files::AtPath(
            fileName, [&](const std::string& path) { return Local::SaveJsonEncrypt(path, json, password); });
    }
    static Engine::Result<std::optional<Engine::Json>> LoadJson(std::string_view fileName) {
        return Files::AtPath(fileName, [](const std::string& path) { return Local::LoadJson(path); });
    }
    static Engine::Result<std::optional<Engine::Json>> LoadJsonEncrypt(std::string_view fileName,
                                                                       std::string_view password) {
        return Files::AtPath(fileName,
                             [&](const std::string& path) { return Local::LoadJsonEncrypt(path, password); });
    }

private:
    using Files = FolderFile<Folder>;
};

}  // namespace Zelvin::Storage::Detail
