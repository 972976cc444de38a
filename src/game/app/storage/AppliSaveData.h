#pragma once

#include "app/storage/AppliRecord.h"
#include "app/storage/GameSaveData.h"

namespace Zelvin::Game {

// The application record: one record of the data folder's per-type store, kept in memory from its
// first read. The player model names the record type:
//   using AppliSaveData = BasicAppliSaveData<AppliSaveDataObject>;
template <class Record>
class BasicAppliSaveData : public Detail::AppliRecord<Record, GameSaveData> {};

}  // namespace Zelvin::Game
