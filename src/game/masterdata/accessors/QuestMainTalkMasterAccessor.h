#pragma once

#include <map>
#include <vector>

#include "masterdata/accessors/QuestMainTalkMasterAccessorRow.h"

namespace DTO::Accessor {

// The talk lines of the main quest, one table per talk number.
class QuestMainTalkMasterAccessor final : public CatalogueRow<QuestMainTalkMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~QuestMainTalkMasterAccessor() override;

    // The lines of talk table `id` grouped by their sequence, each group in file order.
    std::map<int, std::vector<DTOQuestMainTalk>> FindEventGroupData(int id);
};

}  // namespace DTO::Accessor
