/*
 * Emits the template code for the DTOTutorialNominate table; the include must stay above the
 * definitions, since an extern declaration may not follow its own definition.
 */
#include "masterdata/tables/DTOTutorialNominateContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOTutorialNominate>;
template class Zelvin::DTO::BinaryParser<DTO::DTOTutorialNominate>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOTutorialNominate, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOTutorialNominate>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOTutorialNominate>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOTutorialNominate>;
// Instantiated apart from the classes because it is a function template; users that call it
// directly rely on this line for its code.
template ::DTO::DTOTutorialNominate Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOTutorialNominate>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOTutorialNominate>(
    const ::DTO::DTOTutorialNominate&);
