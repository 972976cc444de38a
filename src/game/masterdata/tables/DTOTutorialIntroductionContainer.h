/*
 * Defines the table of DTOTutorialIntroduction rows keyed by std::int32_t, and holds back the
 * instantiation of its templates in the files that include it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "masterdata/records/DTOTutorialIntroduction.h"
#include "masterdata/tables/MasterDataContainer.h"

namespace DTO {

// Rows are indexed by the base's CreateDictionary, which moves the record list into IndexRecords
// along with a lambda that reads each key through the base's own FetchKey.
class DTOTutorialIntroductionContainer
    : public Zelvin::MasterData::MasterDataContainer<std::int32_t, DTOTutorialIntroduction> {
public:
    DTOTutorialIntroductionContainer() = default;
};

}  // namespace DTO

// Instantiated once, in DTOTutorialIntroductionContainer.cpp.
extern template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialIntroduction>;
extern template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialIntroduction>;
extern template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialIntroduction,
                                                Zelvin::DTO::Bytes,
                                                Zelvin::DTO::BinaryParser<DTO::DTOTutorialIntroduction>>;
extern template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialIntroduction>;
// This line covers only the members that MasterDataContainer declares itself; what it inherits
// from BinaryContainer and DTOContainer is held back by the lines above.
extern template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialIntroduction>;
extern template ::DTO::DTOTutorialIntroduction
    Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialIntroduction>(std::span<const std::uint8_t>);
extern template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialIntroduction>(
    const ::DTO::DTOTutorialIntroduction&);
