#pragma once

#include "masterdata/accessors/QuestEventTalkMasterAccessorRow.h"
#include "masterdata/tables/DTOQuestMainTalkContainer.h"

namespace DTO::Accessor {

// The talk lines of event quests, per event and talk number, in the folder of the event's kind.
class QuestEventTalkMasterAccessor final : public CatalogueRow<QuestEventTalkMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~QuestEventTalkMasterAccessor() override;

    // The folder of an event's tables by its quest type.
    static std::string Folder(std::string_view eventId, QuestType type) {
        return Zelvin::MasterData::EventTableFolder(FILE_PATH, eventId, type, false);
    }

    std::shared_ptr<DTOQuestMainTalkContainer> CreateContainer(int eventId, int index,
                                                               QuestType type) override;
};

}  // namespace DTO::Accessor
