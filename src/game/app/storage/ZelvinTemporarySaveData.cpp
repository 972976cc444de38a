/*
 * Keeps one process-wide temporary record, stored encrypted in the cache folder. The first static
 * call that needs the instance creates it, and its constructor loads the file.
 */
#include "app/storage/ZelvinTemporarySaveData.h"

#include <memory>
#include <string>

#include "app/storage/StorageBuildConfig.h"

namespace Zelvin::Game {
namespace {

std::unique_ptr<ZelvinTemporarySaveData>& Slot() {
    static std::unique_ptr<ZelvinTemporarySaveData> instance;
    return instance;
}

}  // namespace

ZelvinTemporarySaveData::SaveDataController::SaveDataController()
    : Storage::TemporarySaveDataController<SaveData::ZelvinTemporarySaveDataObject>(
          FILE_NAME, true, std::string(Storage::SAVE_PASS_PHRASE)) {}

// The load result is dropped, so a failed load does not stop the instance from being made.
ZelvinTemporarySaveData::ZelvinTemporarySaveData() {
    (void)dataController.Load();
}

ZelvinTemporarySaveData& ZelvinTemporarySaveData::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ZelvinTemporarySaveData>();
    return *slot;
}

SaveData::ZelvinTemporarySaveDataObject& ZelvinTemporarySaveData::Data() {
    return Instance().dataController.Data();
}

Engine::Status ZelvinTemporarySaveData::Save() {
    return Instance().dataController.Save();
}

Engine::Status ZelvinTemporarySaveData::Delete() {
    return Instance().dataController.Delete();
}

// Does not save first. The next access builds a new instance and loads again, so don't keep
// references from Data() across this call.
void ZelvinTemporarySaveData::Reset() {
    Slot().reset();
}

}  // namespace Zelvin::Game
