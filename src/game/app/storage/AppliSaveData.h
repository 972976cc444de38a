#pragma once

#include <optional>

#include "Base/Result.h"
#include "app/storage/GameSaveData.h"

namespace Zelvin::Game {

// The application record: one record of the data folder's per-type store, kept in memory from its
// first read. The player model names the record type:
//   using AppliSaveData = BasicAppliSaveData<AppliSaveDataObject>;
template <class Record>
class BasicAppliSaveData {
public:
    static Record& Data() {
        auto& data = Slot();
        if (!data) data = GameSaveData::Load<Record>();
        return *data;
    }
    // Plain JSON; a failure is returned (and raised as the store's onFailedSave), never thrown.
    static Engine::Status Save() { return GameSaveData::Save<Record>(Data()); }
    static void Reset() { Slot().reset(); }

private:
    static std::optional<Record>& Slot() {
        static std::optional<Record> data;
        return data;
    }
};

}  // namespace Zelvin::Game
