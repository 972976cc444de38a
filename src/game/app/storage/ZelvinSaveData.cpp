#include "app/storage/ZelvinSaveData.h"

#include <string>
#include <thread>

#include "Base/Debug.h"
#include "app/storage/PersistentFile.h"
#include "app/storage/StorageBuildConfig.h"
#include "app/storage/StorageError.h"

namespace Zelvin::Game {
namespace {

std::unique_ptr<ZelvinSaveData>& Slot() {
    static std::unique_ptr<ZelvinSaveData> instance;
    return instance;
}

}  // namespace

ZelvinSaveData::ZelvinSaveData()
    : _dataController(FILE_NAME, true, std::string(Storage::SAVE_PASS_PHRASE)),
      _buckUpDataController(BACKUP_FILE_NAME, true, std::string(Storage::SAVE_PASS_PHRASE)) {}

ZelvinSaveData& ZelvinSaveData::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ZelvinSaveData>();
    return *slot;
}

void ZelvinSaveData::Reset() {
    Slot().reset();
}

SaveData::ZelvinSaveDataObject& ZelvinSaveData::Data() {
    auto& self = Instance();
    if (!self._isLoaded && !self._loadTried) self.LoadRecord();
    return self._dataController.Data();
}

bool ZelvinSaveData::Load() {
    return Instance().LoadRecord();
}

Engine::Status ZelvinSaveData::Save() {
    auto& self = Instance();
    // A save before any read would otherwise load the primary without recovery and write an
    // empty record over a backup that still holds the account.
    if (!self._isLoaded && !self._loadTried) self.LoadRecord();
    return self.SaveRecord();
}

Engine::Status ZelvinSaveData::Delete() {
    auto& self = Instance();
    Engine::Status primary = self._dataController.Delete();
    Engine::Status backup = self._buckUpDataController.Delete();
    if (!primary) return primary;
    return backup;
}

bool ZelvinSaveData::IsLoaded() {
    return Instance()._isLoaded;
}

ZelvinSaveData::Event& ZelvinSaveData::OnFailedSave() {
    return Instance()._onFailedSave;
}

ZelvinSaveData::Event& ZelvinSaveData::OnFailedLoad() {
    return Instance()._onFailedLoad;
}

ZelvinSaveData::Event& ZelvinSaveData::OnAllFailedLoad() {
    return Instance()._onAllFailedLoad;
}

bool ZelvinSaveData::ReadPrimary() {
    for (int attempt = 1;; ++attempt) {
        if (_dataController.Load()) return true;
        if (_dataController.LastErrorCode() != static_cast<int>(Storage::StorageError::SharingViolation) ||
            attempt == LOCKED_READ_ATTEMPTS)
            return false;
        // Held by another holder for a moment (a second instance, a backup tool): wait and retry.
        std::this_thread::sleep_for(LOCKED_READ_PAUSE);
    }
}

bool ZelvinSaveData::LoadRecord() {
    _loadTried = true;
    _unreadFiles.clear();
    const bool primaryExists = _dataController.Exists();
    const bool backupExists = _buckUpDataController.Exists();
    const bool primaryRead = ReadPrimary();
    const bool primaryLocked = !primaryRead && _dataController.LastErrorCode() ==
                                                   static_cast<int>(Storage::StorageError::SharingViolation);

    // A missing primary is a fresh install only when there is no backup either; otherwise the
    // backup holds the account and is used exactly as for a damaged primary.
    if (primaryRead && (primaryExists || !backupExists)) {
        _buckUpDataController.SetData(_dataController.Data());
        if (!backupExists) (void)_buckUpDataController.Save();
        _isLoaded = true;
        return true;
    }

    // A missing backup loads as a new record, which is no account to recover: only a backup file
    // that exists and reads counts.
    if (backupExists && _buckUpDataController.Load()) {
        _isLoaded = true;
        _onFailedLoad.Invoke();
        // A locked primary may still hold the account: it is left as it is and the next save
        // replaces it once it is free.
        if (primaryLocked) {
            _dataController.SetData(_buckUpDataController.Data());
        } else {
            (void)_dataController.Delete();
            _dataController.SetData(_buckUpDataController.Data());
            (void)SaveRecord();
        }
        return true;
    }

    // Nothing gave the record. The files stay as they are; the next save keeps their bytes aside
    // before writing over them, so nothing that might still hold the account is lost.
    if (primaryExists) _unreadFiles.push_back(_dataController.HashFileName());
    if (backupExists) _unreadFiles.push_back(_buckUpDataController.HashFileName());
    _dataController.SetData({});
    _buckUpDataController.SetData({});
    _onAllFailedLoad.Invoke();
    _isLoaded = false;
    return false;
}

Engine::Status ZelvinSaveData::KeepUnreadFiles() {
    while (!_unreadFiles.empty()) {
        const std::string& name = _unreadFiles.back();
        if (Storage::PersistentFile::Exists(name)) {
            // A file still held is refused here, so it is never replaced while it is locked.
            auto bytes = Storage::PersistentFile::LoadByte(name);
            if (!bytes) return bytes.GetError();
            if (auto kept = Storage::PersistentFile::Save(name + std::string(UNREADABLE_SUFFIX),
                                                          ByteSpan(bytes.Value()));
                !kept)
                return kept;
        }
        _unreadFiles.pop_back();
    }
    return Engine::Success();
}

Engine::Status ZelvinSaveData::SaveRecord() {
    if (auto kept = KeepUnreadFiles(); !kept) {
        Engine::Debug::LogWarning("main record not saved, an unread file could not be kept: " +
                                  kept.GetError().message);
        _onFailedSave.Invoke();
        return kept;
    }
    Engine::Status primary = _dataController.Save();
    _buckUpDataController.SetData(_dataController.Data());
    (void)_buckUpDataController.Save();
    if (!primary) {
        _onFailedSave.Invoke();
        return primary;
    }
    return Engine::Success();
}

}  // namespace Zelvin::Game
