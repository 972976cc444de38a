#pragma once

#include <optional>

#include "Base/Result.h"
#include "app/storage/StorageBuildConfig.h"

namespace Zelvin::Game::Detail {

// A record that declares `static constexpr bool ENCRYPTED = true` is stored encrypted with the
// save pass phrase (it holds secrets); others as plain JSON.
template <class Record>
concept EncryptedRecord = requires {
    requires Record::ENCRYPTED;
};

// One record of a folder's per-type store (`Store`: GameSaveData or GameTemporarySaveData), kept in
// memory from its first read.
template <class Record, class Store>
class AppliRecord {
public:
    static Record& Data() {
        auto& data = Slot();
        if (!data) {
            if constexpr (EncryptedRecord<Record>)
                data = Store::template LoadEncrypt<Record>(Storage::SAVE_PASS_PHRASE);
            else
                data = Store::template Load<Record>();
        }
        return *data;
    }
    // A failure is returned (and raised as the store's onFailedSave), never thrown.
    static Engine::Status Save() {
        if constexpr (EncryptedRecord<Record>)
            return Store::template SaveEncrypt<Record>(Data(), Storage::SAVE_PASS_PHRASE);
        else
            return Store::template Save<Record>(Data());
    }
    static void Reset() { Slot().reset(); }

private:
    static std::optional<Record>& Slot() {
        static std::optional<Record> data;
        return data;
    }
};

}  // namespace Zelvin::Game::Detail
