#include "app/storage/GameTemporarySaveData.h"

#include <memory>

namespace Zelvin::Game {
namespace {

std::unique_ptr<Storage::TemporarySaveDataDynamicController>& Slot() {
    static std::unique_ptr<Storage::TemporarySaveDataDynamicController> controller;
    return controller;
}

}  // namespace

Storage::SaveDataDynamicController& GameTemporarySaveData::Controller() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Storage::TemporarySaveDataDynamicController>();
    return *slot;
}

void GameTemporarySaveData::Reset() {
    Slot().reset();
}

}  // namespace Zelvin::Game
