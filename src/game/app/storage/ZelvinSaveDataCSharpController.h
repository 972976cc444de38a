#pragma once

#include "app/storage/PersistentSaveDataCSharpController.h"
#include "app/storage/ZelvinSaveDataObject.h"

namespace Zelvin::Game {

// The backup file of the main record.
class ZelvinSaveDataCSharpController
    : public Storage::PersistentSaveDataCSharpController<SaveData::ZelvinSaveDataObject> {
public:
    using Storage::PersistentSaveDataCSharpController<
        SaveData::ZelvinSaveDataObject>::PersistentSaveDataCSharpController;
};

}  // namespace Zelvin::Game
