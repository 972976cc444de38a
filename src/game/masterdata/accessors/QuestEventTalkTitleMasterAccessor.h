#pragma once

#include "masterdata/accessors/QuestEventTalkTitleMasterAccessorRow.h"
#include "masterdata/tables/DTOQuestMainTalkTitleContainer.h"

namespace DTO::Accessor {

// The talk titles of event quests, per event and stage, in the "title" folder of the event's kind.
class QuestEventTalkTitleMasterAccessor final : public CatalogueRow<QuestEventTalkTitleMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~QuestEventTalkTitleMasterAccessor() override;

    // The folder of an event's tables by its quest type.
    static std::string Folder(std::string_view eventId, QuestType type) {
        return Zelvin::MasterData::EventTableFolder(FILE_PATH, eventId, type, true);
    }

    std::shared_ptr<DTOQuestMainTalkTitleContainer> CreateContainer(int eventId, int index,
                                                                    QuestType type) override;
};

}  // namespace DTO::Accessor
