#pragma once

#include "masterdata/accessors/CharaLoveMasterAccessorRow.h"

namespace DTO::Accessor {

// One love-story table per character, numbered by the character's id.
class CharaLoveMasterAccessor final : public CatalogueRow<CharaLoveMasterAccessor>::Base {
public:
    // Defined with the registry, so only that unit instantiates the table's code.
    ~CharaLoveMasterAccessor() override;

    // Hides the base's Find(index, id): this one matches the step's storyId, not its key. The
    // first step of character `charaId` with that story, or the all-zero record.
    const DTOCharaLove& Find(int charaId, int storyId);

    // The step whose id follows that of the step with `storyId`. A story the table lacks counts as
    // step id 0, so the answer is then the step with id 1, as the memory screens expect.
    const DTOCharaLove& NextStory(int charaId, int storyId);
};

}  // namespace DTO::Accessor
