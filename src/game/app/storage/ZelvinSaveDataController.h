#pragma once

#include "app/storage/PersistentSaveDataController.h"
#include "app/storage/ZelvinSaveDataObject.h"

namespace Zelvin::Game {

// The primary file of the main record.
class ZelvinSaveDataController
    : public Storage::PersistentSaveDataController<SaveData::ZelvinSaveDataObject> {
public:
    using Storage::PersistentSaveDataController<SaveData::ZelvinSaveDataObject>::PersistentSaveDataController;
};

}  // namespace Zelvin::Game
