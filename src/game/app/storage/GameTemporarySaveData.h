#pragma once

#include "app/storage/GameSaveDataStore.h"
#include "app/storage/TemporarySaveDataDynamicController.h"

namespace Zelvin::Game {

// The per-type stores of the cache folder, one process-wide controller. Reset() forgets it.
class GameTemporarySaveData : public Detail::GameSaveDataStore<Storage::TemporarySaveDataDynamicController> {
};

}  // namespace Zelvin::Game
