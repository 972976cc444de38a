/*
 * Declares an int32-keyed table of DTODefaultStory records that is loaded through the CSV
 * templates.
 */
#pragma once

#include <cstdint>
#include <string>

#include "masterdata/records/DTODefaultStory.h"
#include "masterdata/tables/CSVContainer.h"

namespace DTO {

// Derives from CSVContainer directly, not from MasterDataContainer, so code written against the
// latter does not accept this table.
class DTODefaultStoryContainer : public Zelvin::DTO::CSVContainer<std::int32_t, DTODefaultStory> {
public:
    DTODefaultStoryContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTODefaultStoryContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTODefaultStory>;
extern template class Zelvin::DTO::CSVParser<DTO::DTODefaultStory>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTODefaultStory, std::string,
                                                Zelvin::DTO::CSVParser<DTO::DTODefaultStory>>;
extern template class Zelvin::DTO::CSVContainer<std::int32_t, DTO::DTODefaultStory>;
