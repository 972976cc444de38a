#pragma once

#include <string_view>

#include "Base/Result.h"
#include "Json/Json.h"
#include "app/storage/TemporarySaveDataController.h"

namespace Zelvin::Game {

namespace SaveData {

// The encrypted record of the cache folder; it has no fields yet.
struct ZelvinTemporarySaveDataObject {};

inline void to_json(Engine::Json& json, const ZelvinTemporarySaveDataObject&) {
    json = Engine::Json::object();
}
inline void from_json(const Engine::Json&, ZelvinTemporarySaveDataObject&) {}

}  // namespace SaveData

// Process-wide holder of the temporary record; building it loads the file.
class ZelvinTemporarySaveData {
public:
    static constexpr std::string_view FILE_NAME = "LmzLGT5d6G8p";

    class SaveDataController
        : public Storage::TemporarySaveDataController<SaveData::ZelvinTemporarySaveDataObject> {
    public:
        SaveDataController();
    };

    static SaveData::ZelvinTemporarySaveDataObject& Data();
    static Engine::Status Save();
    static Engine::Status Delete();
    static void Reset();

    ZelvinTemporarySaveData();

    SaveDataController dataController;

private:
    static ZelvinTemporarySaveData& Instance();
};

}  // namespace Zelvin::Game
