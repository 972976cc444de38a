#pragma once

#include "app/storage/AppliRecord.h"
#include "app/storage/GameTemporarySaveData.h"

namespace Zelvin::Game {

// The session cache: one record of the cache folder's per-type store, kept in memory from its
// first read. The player model names the record type:
//   using AppliTemporarySaveData = BasicAppliTemporarySaveData<AppliTemporarySaveDataObject>;
template <class Record>
class BasicAppliTemporarySaveData : public Detail::AppliRecord<Record, GameTemporarySaveData> {};

}  // namespace Zelvin::Game
