#pragma once

#include "app/storage/GameSaveDataStore.h"
#include "app/storage/PersistentSaveDataDynamicController.h"

namespace Zelvin::Game {

// The per-type stores of the data folder, one process-wide controller. Reset() forgets it.
class GameSaveData : public Detail::GameSaveDataStore<Storage::PersistentSaveDataDynamicController> {};

}  // namespace Zelvin::Game
