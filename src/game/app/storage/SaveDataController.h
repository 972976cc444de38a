#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Base/Debug.h"
#include "Base/Result.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/ISaveDataController.h"
#include "app/storage/SaveDataEvent.h"
#include "app/storage/SaveDataTypeName.h"

namespace Zelvin::Storage {

// Keeps one record in one file named by the SHA-256 hex of a logical name. The record loads on
// the first read of Data(). A failed load leaves a new record and raises onFailedLoad; a failed
// save raises onFailedSave and is returned, never thrown, so callers (API success callbacks
// among them) can carry on. Diagnostics name the record type and the file, never the pass phrase.
template <class SaveData>
class SaveDataController : public ISaveDataController {
public:
    FailedSaveEvent onFailedSave;
    FailedLoadEvent onFailedLoad;

    explicit SaveDataController(std::string_view fileName) : SaveDataController(fileName, false, {}) {}
    SaveDataController(std::string_view fileName, bool isEncrypt, std::string password) {
        Initialize(fileName, isEncrypt, std::move(password));
    }

    void Initialize(std::string_view fileName, bool isEncrypt, std::string password) {
        _isEncrypt = isEncrypt;
        _password = std::move(password);
        _hashFileName = Util::CryptoUtil::Sha256(fileName);
    }

    // Loads first when no record is in memory.
    SaveData& Data() {
        if (!_saveData) (void)Load();
        return *_saveData;
    }
    // Replaces the record in memory; the file is written by Save().
    void SetData(SaveData data) { _saveData = std::move(data); }
    const std::string& HashFileName() const { return _hashFileName; }
    // The diagnostic of the last failure, empty until one happens.
    const std::string& LastErrorText() const { return _lastErrorText; }
    // The error code of the last failure (a StorageError), 0 until one happens.
    int LastErrorCode() const { return _lastErrorCode; }

    bool Load() override {
        Engine::Status status = _isEncrypt ? ExecuteLoadEncrypt(_password) : ExecuteLoad();
        if (status) return true;
        _saveData = SaveData{};
        _lastErrorCode = status.GetError().code;
        Report(_isEncrypt ? "Failed LoadEncrypt" : "Failed Load", status.GetError().message);
        if (onFailedLoad.HasSubscriber()) onFailedLoad.Invoke(_typeName, _hashFileName);
        return false;
    }

    Engine::Status Save() override {
        Engine::Status status = _isEncrypt ? ExecuteSaveEncrypt(_password) : ExecuteSave();
        if (status) return status;
        _lastErrorCode = status.GetError().code;
        Report(_isEncrypt ? "Failed SaveEncrypt " : "Failed Save", status.GetError().message);
        if (onFailedSave.HasSubscriber()) onFailedSave.Invoke(_typeName, _hashFileName);
        return Engine::Error{status.GetError().code, _lastErrorText};
    }

    // "{0} in saveController({1}) : {2}"
    std::string OutPutErrorLog(std::string_view str, std::string_view exceptionMessage) const {
        std::string text(str);
        text += " in saveController(";
        text += _typeName;
        text += ") : ";
        text += exceptionMessage;
        return text;
    }

protected:
    // Each reads or writes the file; a missing file loads as a new record.
    virtual Engine::Status ExecuteLoad() = 0;
    virtual Engine::Status ExecuteLoadEncrypt(std::string_view passward) = 0;
    virtual Engine::Status ExecuteSave() = 0;
    virtual Engine::Status ExecuteSaveEncrypt(std::string_view passward) = 0;

    std::optional<SaveData> _saveData;
    bool _isEncrypt = false;
    std::string _password;
    std::string _hashFileName;

private:
    void Report(std::string_view str, std::string_view exceptionMessage) {
        _lastErrorText = OutPutErrorLog(str, exceptionMessage);
        Engine::Debug::LogWarning(_lastErrorText);
    }

    std::string _typeName = SaveDataTypeName<SaveData>();
    std::string _lastErrorText;
    int _lastErrorCode = 0;
};

namespace Detail {

// A controller over one set of JSON save functions (one folder, plain or CSharp name).
template <class SaveData, class Functions>
class FolderSaveDataController : public SaveDataController<SaveData> {
public:
    using SaveDataController<SaveData>::SaveDataController;

    Engine::Status Delete() override {
        Engine::Status status = Functions::Delete(this->_hashFileName);
        if (status) this->_saveData = SaveData{};
        return status;
    }
    bool Exists() override { return Functions::Exists(this->_hashFileName); }

protected:
    Engine::Status ExecuteLoad() override {
        return Take(Functions::template Load<SaveData>(this->_hashFileName));
    }
    Engine::Status ExecuteLoadEncrypt(std::string_view passward) override {
        return Take(Functions::template LoadEncrypt<SaveData>(this->_hashFileName, passward));
    }
    Engine::Status ExecuteSave() override { return Functions::Save(this->_hashFileName, this->Data()); }
    Engine::Status ExecuteSaveEncrypt(std::string_view passward) override {
        return Functions::SaveEncrypt(this->_hashFileName, this->Data(), passward);
    }

private:
    Engine::Status Take(Engine::Result<SaveData> loaded) {
        if (!loaded) return loaded.GetError();
        this->_saveData = std::move(loaded).Value();
        return Engine::Success();
    }
};

}  // namespace Detail
}  // namespace Zelvin::Storage
