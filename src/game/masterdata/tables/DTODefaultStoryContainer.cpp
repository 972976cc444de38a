/*
 * Emits the template code for the DTODefaultStory table, which is parsed from CSV text.
 */
#include "masterdata/tables/DTODefaultStoryContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTODefaultStory>;
template class Zelvin::DTO::CSVParser<DTO::DTODefaultStory>;
// The raw data type is std::string here, paired with CSVParser.
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTODefaultStory, std::string,
                                         Zelvin::DTO::CSVParser<DTO::DTODefaultStory>>;
template class Zelvin::DTO::CSVContainer<std::int32_t, DTO::DTODefaultStory>;
