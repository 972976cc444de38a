#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "app/storage/SaveDataEvent.h"
#include "app/storage/ZelvinSaveDataCSharpController.h"
#include "app/storage/ZelvinSaveDataController.h"
#include "app/storage/ZelvinSaveDataObject.h"

namespace Zelvin::Game {

// The main record in two encrypted files, a primary and a backup. A primary that is unreadable
// or missing while the backup exists and reads is restored from the backup (a locked primary is
// left for the next save). When neither file gives the record, neither is touched by the load, and
// the next save first keeps a copy of each unread file under its name + UNREADABLE_SUFFIX.
// Process-wide; Reset() forgets the instance (for tests and a new data root).
class ZelvinSaveData {
public:
    static constexpr std::string_view FILE_NAME = "qVhD7MHAqWSS";
    static constexpr std::string_view BACKUP_FILE_NAME = "qVhD7MHAqWSS_backup";
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";
    static constexpr int LOCKED_READ_ATTEMPTS = 3;
    static constexpr std::chrono::milliseconds LOCKED_READ_PAUSE{20};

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
    // Reads the primary, retrying a while when another holder has it locked.
    bool ReadPrimary();
    Engine::Status SaveRecord();
    Engine::Status KeepUnreadFiles();

    Event _onFailedSave;
    Event _onFailedLoad;
    Event _onAllFailedLoad;
    ZelvinSaveDataController _dataController;
    ZelvinSaveDataCSharpController _buckUpDataController;
    bool _isLoaded = false;
    // Stored names of files the last load could not read and has not kept aside yet.
    std::vector<std::string> _unreadFiles;
    // A load ran (successful or not); Data() loads only before the first one.
    bool _loadTried = false;
};

}  // namespace Zelvin::Game
