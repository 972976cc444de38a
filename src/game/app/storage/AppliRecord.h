#pragma once

#include <optional>

#include "Base/Result.h"

namespace Zelvin::Game::Detail {

// One record of a folder's per-type store (`Store`: GameSaveData or GameTemporarySaveData), kept in
// memory from its first read.
template <class Record, class Store>
class AppliRecord {
public:
    static Record& Data() {
        auto& data = Slot();
        if (!data) data = Store::template Load<Record>();
        return *data;
    }
    // Plain JSON; a failure is returned (and raised as the store's onFailedSave), never thrown.
    static Engine::Status Save() { return Store::template Save<Record>(Data()); }
    static void Reset() { Slot().reset(); }

private:
    static std::optional<Record>& Slot() {
        static std::optional<Record> data;
        return data;
    }
};

}  // namespace Zelvin::Game::Detail
