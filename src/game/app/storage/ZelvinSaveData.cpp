#include "app/storage/ZelvinSaveData.h"

#include <string>

#include "Base/Debug.h"
#include "app/storage/StorageBuildConfig.h"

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

bool ZelvinSaveData::LoadRecord() {
    _loadTried = true;
    const bool primaryExists = _dataController.Exists();
    const bool backupExists = _buckUpDataController.Exists();
    const bool primaryRead = _dataController.Load();

    // A missing primary is a fresh install only when there is no backup either; otherwise the
    // backup holds the account and is used exactly as for a damaged primary.
    if (primaryRead && (primaryExists || !backupExists)) {
        _buckUpDataController.SetData(_dataController.Data());
        if (!backupExists) (void)_buckUpDataController.Save();
        _isLoaded = true;
        return true;
    }

    if (_buckUpDataController.Load()) {
        _isLoaded = true;
        _onFailedLoad.Invoke();
        (void)_dataController.Delete();
        _dataController.SetData(_buckUpDataController.Data());
        (void)SaveRecord();
        return true;
    }

    _onAllFailedLoad.Invoke();
    _isLoaded = false;
    return false;
}

Engine::Status ZelvinSaveData::SaveRecord() {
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
