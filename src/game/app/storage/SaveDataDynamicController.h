/*
 * Gives typed Save, Load, Delete and Exists calls over storage that handles nothing but JSON and
 * file names. The templates turn T into a type name and a JSON value, then pass both to
 * non-template code, so the table and failure handling exist once for all types. Calls without a
 * file name find it in the main record's table; calls with one go straight to the file. Derived
 * classes supply the four storage steps, and Detail::FolderSaveDataDynamicController does so from
 * a set of static JSON functions.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "Json/Json.h"
#include "app/storage/LocalSaveCSharp.h"
#include "app/storage/SaveDataEvent.h"
#include "app/storage/SaveDataTypeName.h"
#include "app/storage/ZelvinSaveDataObject.h"

namespace Zelvin::Storage {

// Per-type stores: any record type saved under a file name made once per type (SHA-256 hex of the
// type name and a random GUID) and remembered in the main record's table. Loads never fail
// towards the caller (a new record instead, and onFailedLoad); saves return their failure and
// raise onFailedSave.
class SaveDataDynamicController {
public:
    // Raised with the type name and stored file name after the warning is logged and before Save
    // returns the error.
    FailedSaveEvent onFailedSave;
    // Raised before the load call returns its new record, so a handler runs while the caller is
    // still waiting.
    FailedLoadEvent onFailedLoad;

    virtual ~SaveDataDynamicController() = default;

    // The first save of a type makes its file name and table entry; later saves find that entry
    // and write to the same file.
    template <class T>
    Engine::Status Save(const T& data) {
        return SaveRecorded(SaveDataTypeName<T>(), LocalSaveCSharp::ToJson(data), false, {});
    }
    // Shares the table entry with the plain Save of T, so the two write to the same file. The
    // entry doesn't record which was used; the caller must load with the matching call.
    template <class T>
    Engine::Status SaveEncrypt(const T& data, std::string_view password) {
        return SaveRecorded(SaveDataTypeName<T>(), LocalSaveCSharp::ToJson(data), true, password);
    }
    // To the given stored file name; the table is neither read nor changed.
    template <class T>
    Engine::Status Save(std::string_view fileName, const T& data) {
        return SaveNamed(SaveDataTypeName<T>(), fileName, LocalSaveCSharp::ToJson(data), false, {});
    }
    template <class T>
    Engine::Status SaveEncrypt(std::string_view fileName, const T& data, std::string_view password) {
        return SaveNamed(SaveDataTypeName<T>(), fileName, LocalSaveCSharp::ToJson(data), true, password);
    }

    // A type without an entry gives a new record with no warning and no event, because never
    // having been saved is not a failure.
    template <class T>
    T Load() {
        return LoadRecorded<T>(false, {});
    }
    template <class T>
    T LoadEncrypt(std::string_view password) {
        return LoadRecorded<T>(true, password);
    }
    // The type name serves just the failure report here; the file is chosen by fileName alone.
    template <class T>
    T Load(std::string_view fileName) {
        return LoadNamed<T>(fileName, false, {});
    }
    template <class T>
    T LoadEncrypt(std::string_view fileName, std::string_view password) {
        return LoadNamed<T>(fileName, true, password);
    }

    // When T has an entry: deletes its file, drops the entry and saves the main record.
    template <class T>
    Engine::Status Delete() {
        return DeleteRecorded(SaveDataTypeName<T>());
    }
    // Leaves the table alone, so an entry that names this file stays. Use Delete<T>() to remove
    // both.
    Engine::Status Delete(std::string_view fileName) { return ExecuteDelete(fileName); }
    // Needs both an entry and the file: an entry whose file has gone gives false.
    template <class T>
    bool Exists() {
        auto info = FindInfo(SaveDataTypeName<T>());
        return info && ExistsSave(info->fileName);
    }
    bool Exists(std::string_view fileName) { return ExistsSave(fileName); }

    static std::string CreateHash(std::string_view typeName);
    // Reads the table without changing it; empty when T has not been recorded.
    template <class T>
    std::optional<Game::SaveData::GameSaveDataInfo> FindInfo() {
        return FindInfo(SaveDataTypeName<T>());
    }
    std::optional<Game::SaveData::GameSaveDataInfo> FindInfo(std::string_view typeName);
    // Appends a table entry and saves the main record.
    Engine::Status AddSaveDataInfo(std::string typeName, std::string fileName);

    // "{0} in SaveDataDynamicController({1}) : {2}"
    static std::string OutPutErrorLog(std::string_view str, std::string_view typeName,
                                      std::string_view exceptionMessage);
    // Does nothing when no handler is subscribed.
    void InvokeFailedSaveEvent(std::string_view typeName, std::string_view fileName);
    void InvokeFailedLoadEvent(std::string_view typeName, std::string_view fileName);

protected:
    // The password has a meaning only when isEncrypt is true; the plain calls pass an empty one.
    virtual Engine::Status ExecuteSave(std::string_view fileName, const Engine::Json& data, bool isEncrypt,
                                       std::string_view password) = 0;
    // None when the file does not exist.
    virtual Engine::Result<std::optional<Engine::Json>> ExecuteLoad(std::string_view fileName, bool isEncrypt,
                                                                    std::string_view password) = 0;
    // Its error goes back to the caller of Delete as it is, without a warning or an event from
    // this class.
    virtual Engine::Status ExecuteDelete(std::string_view fileName) = 0;
    virtual bool ExistsSave(std::string_view fileName) = 0;

private:
    // Writes the file before adding a new entry, and reports a failure of either step through
    // SaveFailed.
    Engine::Status SaveRecorded(const std::string& typeName, const Engine::Json& json, bool isEncrypt,
                                std::string_view password);
    Engine::Status SaveNamed(const std::string& typeName, std::string_view fileName, const Engine::Json& json,
                             bool isEncrypt, std::string_view password);
    // Deletes the file, then the entry, then saves the main record, stopping at the first failure.
    Engine::Status DeleteRecorded(const std::string& typeName);
    Engine::Status SaveFailed(const std::string& typeName, std::string_view fileName, bool isEncrypt,
                              const Engine::Error& error);
    void LoadFailed(const std::string& typeName, std::string_view fileName, bool isEncrypt,
                    const Engine::Error& error);

    template <class T>
    T LoadRecorded(bool isEncrypt, std::string_view password) {
        const std::string typeName = SaveDataTypeName<T>();
        auto info = FindInfo(typeName);
        // Ends here without touching storage, as there is no file name to read.
        if (!info) return T{};
        // The info is a local copy that outlives the call, so the view of its file name stays
        // valid even if a failure handler changes the table.
        return LoadFrom<T>(typeName, info->fileName, isEncrypt, password);
    }
    template <class T>
    T LoadNamed(std::string_view fileName, bool isEncrypt, std::string_view password) {
        return LoadFrom<T>(SaveDataTypeName<T>(), fileName, isEncrypt, password);
    }
    template <class T>
    T LoadFrom(const std::string& typeName, std::string_view fileName, bool isEncrypt,
               std::string_view password) {
        // The result of ExecuteLoad is passed on unchecked, so the test below is the one place
        // where a failure of the load is noticed.
        auto record = LocalSaveCSharp::FromJson<T>(ExecuteLoad(fileName, isEncrypt, password));
        if (!record) {
            LoadFailed(typeName, fileName, isEncrypt, record.GetError());
            return T{};
        }
        // Moves the value out, as the local result is not needed again.
        return std::move(record).Value();
    }
};

namespace Detail {

// The per-type stores over one set of JSON save functions (one folder).
template <class Functions>
class FolderSaveDataDynamicController : public SaveDataDynamicController {
protected:
    // These overrides are all that ties the stores to a folder; Functions must offer the static
    // plain and encrypting JSON calls plus Delete and Exists.
    Engine::Status ExecuteSave(std::string_view fileName, const Engine::Json& data, bool isEncrypt,
                               std::string_view password) override {
        return isEncrypt ? Functions::SaveJsonEncrypt(fileName, data, password)
                         : Functions::SaveJson(fileName, data);
    }
    Engine::Result<std::optional<Engine::Json>> ExecuteLoad(std::string_view fileName, bool isEncrypt,
                                                            std::string_view password) override {
        return isEncrypt ? Functions::LoadJsonEncrypt(fileName, password) : Functions::LoadJson(fileName);
    }
    Engine::Status ExecuteDelete(std::string_view fileName) override { return Functions::Delete(fileName); }
    bool ExistsSave(std::string_view fileName) override { return Functions::Exists(fileName); }
};

}  // namespace Detail
}  // namespace Zelvin::Storage
