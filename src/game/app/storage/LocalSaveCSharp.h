#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "Json/Json.h"
#include "app/storage/StorageError.h"

namespace Zelvin::Storage {

// One record in one file at a full path: the compact UTF-8 JSON of its fields, or that text
// AES-encrypted with IV seed = the last five characters of the path and key seed = the pass
// phrase followed by the IV seed (so an encrypted file only opens under its own name).
// A missing file loads as a new record. Every failure is returned; none is thrown.
class LocalSaveCSharp {
public:
    template <class T>
    static Engine::Status Save(const std::string& path, const T& obj) {
        return SaveJson(path, ToJson(obj));
    }
    template <class T>
    static Engine::Status SaveEncrypt(const std::string& path, const T& obj, std::string_view password) {
        return SaveJsonEncrypt(path, ToJson(obj), password);
    }
    template <class T>
    static Engine::Result<T> Load(const std::string& path) {
        return FromJson<T>(LoadJson(path));
    }
    template <class T>
    static Engine::Result<T> LoadEncrypt(const std::string& path, std::string_view password) {
        return FromJson<T>(LoadJsonEncrypt(path, password));
    }
    static bool Exists(const std::string& path);
    static Engine::Status Delete(const std::string& path);

    // The same on JSON values; a load answers none when no file exists.
    static Engine::Status SaveJson(const std::string& path, const Engine::Json& json);
    static Engine::Status SaveJsonEncrypt(const std::string& path, const Engine::Json& json,
                                          std::string_view password);
    static Engine::Result<std::optional<Engine::Json>> LoadJson(const std::string& path);
    static Engine::Result<std::optional<Engine::Json>> LoadJsonEncrypt(const std::string& path,
                                                                       std::string_view password);

    // The text a JSON value is saved as.
    static std::string JsonText(const Engine::Json& json);

    // The last five characters (code points) of the path, or all of a shorter path.
    static std::string IvSeedOf(std::string_view path);

    template <class T>
    static Engine::Json ToJson(const T& obj) {
        return Engine::Json(obj);
    }
    // A record from a loaded value: a new record for none; a field of the wrong kind is an error.
    template <class T>
    static Engine::Result<T> FromJson(const Engine::Result<std::optional<Engine::Json>>& loaded) {
        if (!loaded) return loaded.GetError();
        T record{};
        if (!loaded.Value()) return record;
        try {
            loaded.Value()->get_to(record);
        } catch (const Engine::Json::exception& e) {
            // The exception text can quote record content; only its id is kept.
            return Engine::Error::From(StorageError::JsonError,
                                       "JSON does not fit the record (error " + std::to_string(e.id) + ")");
        }
        return record;
    }
};

}  // namespace Zelvin::Storage
