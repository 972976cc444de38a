#pragma once

#include <optional>

#include "Base/Result.h"
#include "app/storage/GameTemporarySaveData.h"

namespace Zelvin::Game {

// The session cache: one record of the cache folder's per-type store, kept in memory from its
// first read. The player model names the record type:
//   using AppliTemporarySaveData = BasicAppliTemporarySaveData<AppliTemporarySaveDataObject>;
template <class Record>
class BasicAppliTemporarySaveData {
public:
    static Record& Data() {
        auto& data = Slot();
        if (!data) data = GameTemporarySaveData::Load<Record>();
        return *data;
    }
    // Plain JSON; a failure is returned (and raised as the store's onFailedSave), never thrown.
    static Engine::Status Save() { return GameTemporarySaveData::Save<Record>(Data()); }
    static void Reset() { Slot().reset(); }

private:
    static std::optional<Record>& Slot() {
        static std::optional<Record> data;
        return data;
    }
};

}  // namespace Zelvin::Game
