#pragma once

#include "masterdata/records/DTODefaultStory.h"
#include "story/StoryFixture.h"

namespace Zelvin::Game::Story {

// A row hook: writes the complete replacement of a row. outData still holds the previous row's
// output, so a hook fills every field (start from a copy of inData).
class CustomStoryDTOController : public StoryFixture {
public:
    virtual void ReworkDTO(const ::DTO::DTODefaultStory& inData, ::DTO::DTODefaultStory& outData) = 0;
};

}  // namespace Zelvin::Game::Story
