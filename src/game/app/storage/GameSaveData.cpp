#include "app/storage/GameSaveData.h"

#include <memory>

namespace Zelvin::Game {
namespace {

std::unique_ptr<Storage::PersistentSaveDataDynamicController>& Slot() {
    static std::unique_ptr<Storage::PersistentSaveDataDynamicController> controller;
    return controller;
}

}  // namespace

Storage::SaveDataDynamicController& GameSaveData::Controller() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Storage::PersistentSaveDataDynamicController>();
    return *slot;
}

void GameSaveData::Reset() {
    Slot().reset();
}

}  // namespace Zelvin::Game
