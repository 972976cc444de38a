/*
 * Emits the compiled template code behind the int32-keyed DTOCurrency table, so that files
 * including the header can link against it.
 */
#include "masterdata/tables/DTOCurrencyContainer.h"

template class Zelvin::DTO::OrderedDictionary<std::int32_t, DTO::DTOCurrency>;
template class Zelvin::DTO::BinaryParser<DTO::DTOCurrency>;
template class Zelvin::DTO::DTOContainer<std::int32_t, DTO::DTOCurrency, Zelvin::DTO::Bytes,
                                         Zelvin::DTO::BinaryParser<DTO::DTOCurrency>>;
template class Zelvin::DTO::BinaryContainer<std::int32_t, DTO::DTOCurrency>;
template class Zelvin::MasterData::MasterDataContainer<std::int32_t, DTO::DTOCurrency>;
// BytesToObject is a function template, so the class instantiations above do not emit it.
template ::DTO::DTOCurrency Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::DTOCurrency>(
    std::span<const std::uint8_t>);
template Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::DTOCurrency>(
    const ::DTO::DTOCurrency&);
