#pragma once

#include <memory>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/SaveDataEvent.h"
#include "app/storage/ZelvinSaveDataCSharpController.h"
#include "app/storage/ZelvinSaveDataController.h"
#include "app/storage/ZelvinSaveDataObject.h"

namespace Zelvin::Game {

// The main record in two encrypted files, a primary and a backup. A primary that is unreadable
// or missing while the backup exists is restored from the backup. Process-wide; Reset() forgets
// the instance (for tests and a new data root).
class ZelvinSaveData {
public:
    static constexpr std::string_view FILE_NAME = "qVhD7MHAqWSS";
    static constexpr std::string_view BACKUP_FILE_NAME = "qVhD7MHAqWSS_backup";

    using Event = Storage::SaveDataEvent<>;

    // The primary record; loads (with recovery) on first use. After a load that failed from both
    // files the fresh record in memory is kept, so writes into it are not lost to a reload.
    static SaveData::ZelvinSaveDataObject& Data();
    // Loads with recovery from the backup; true when either file gave the record.
    static bool Load();
    // Writes the primary, then the backup. A failed primary raises OnFailedSave and is returned;
    // a failed backup is only logged.
    static Engine::Status Save();
    // Deletes both files; both hold new records.
    static Engine::Status Delete();
    static bool IsLoaded();

    static Event& OnFailedSave();
    static Event& OnFailedLoad();
    static Event& OnAllFailedLoad();

    static void Reset();

    ZelvinSaveData();

private:
    static ZelvinSaveData& Instance();
    bool LoadRecord();
    Engine::Status SaveRecord();

    Event _onFailedSave;
    Event _onFailedLoad;
    Event _onAllFailedLoad;
    ZelvinSaveDataController _dataController;
    ZelvinSaveDataCSharpController _buckUpDataController;
    bool _isLoaded = false;
    // A load ran (successful or not); Data() loads only before the first one.
    bool _loadTried = false;
};

}  // namespace Zelvin::Game
