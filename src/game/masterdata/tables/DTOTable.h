/*
 * Turns one row of the record list into a table class with its template instantiations, and maps a
 * record type back to that class. CLIENT_DECLARE_TABLE picks the base by pasting FORM onto a macro
 * name, specialises TableOf and emits extern declarations; CLIENT_INSTANTIATE_TABLE, given the
 * same row in one .cpp, emits the matching definitions. Both must be used at global scope, with
 * FORM spelled Binary or Csv and RECORD given without its namespace.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "masterdata/tables/CSVContainer.h"
#include "masterdata/tables/MasterDataContainer.h"
#include "masterdata/tables/MasterRecordList.h"

namespace DTO {

// The table class of a record type: TableOfRecord<DTOCard> is DTOCardContainer.
template <class RECORD>
struct TableOf;
// The primary TableOf has no body, so asking for the table of a record without a specialisation
// stops at compile time. The typename is needed because type depends on RECORD.
template <class RECORD>
using TableOfRecord = typename TableOf<RECORD>::type;

}  // namespace DTO

// The table base of each form.
#define CLIENT_TABLE_BASE_Binary(RECORD, KEY) ::Zelvin::MasterData::MasterDataContainer<KEY, RECORD>
// CLIENT_DECLARE_TABLE expands this inside namespace DTO, where a bare RECORD resolves; DTOCard
// with a std::int32_t key gives CSVContainer<std::int32_t, DTOCard>.
#define CLIENT_TABLE_BASE_Csv(RECORD, KEY) ::Zelvin::DTO::CSVContainer<KEY, RECORD>

// The templates a table of each form is built from, instantiated once in DTOContainers<n>.cpp
// (PREFIX is `extern template` in every other translation unit, `template` there).
#define CLIENT_TABLE_TEMPLATES_Binary(PREFIX, RECORD, KEY)                                \
    PREFIX class ::Zelvin::DTO::OrderedDictionary<KEY, ::DTO::RECORD>;                    \
    PREFIX class ::Zelvin::DTO::BinaryParser<::DTO::RECORD>;                              \
    PREFIX class ::Zelvin::DTO::DTOContainer<KEY, ::DTO::RECORD, ::Zelvin::DTO::Bytes,    \
                                             ::Zelvin::DTO::BinaryParser<::DTO::RECORD>>; \
    PREFIX class ::Zelvin::DTO::BinaryContainer<KEY, ::DTO::RECORD>;                      \
    PREFIX class ::Zelvin::MasterData::MasterDataContainer<KEY, ::DTO::RECORD>;           \
    PREFIX ::DTO::RECORD Zelvin::DTO::BinaryUtil::BytesToObject<::DTO::RECORD>(           \
        std::span<const std::uint8_t>);                                                   \
    PREFIX ::Zelvin::DTO::Bytes Zelvin::DTO::BinaryUtil::ObjectToBytes<::DTO::RECORD>(const ::DTO::RECORD&);
// A Csv table parses std::string instead of Bytes, and its set has no byte-conversion functions.
// In the Binary set above, those function names start with Zelvin and no leading ::, because after
// a return type such as ::DTO::RECORD the extra :: would be read as a continuation of that type's
// name. Both sets end in a semicolon, so a use of the macro needs none.
#define CLIENT_TABLE_TEMPLATES_Csv(PREFIX, RECORD, KEY)                                \
    PREFIX class ::Zelvin::DTO::OrderedDictionary<KEY, ::DTO::RECORD>;                 \
    PREFIX class ::Zelvin::DTO::CSVParser<::DTO::RECORD>;                              \
    PREFIX class ::Zelvin::DTO::DTOContainer<KEY, ::DTO::RECORD, std::string,          \
                                             ::Zelvin::DTO::CSVParser<::DTO::RECORD>>; \
    PREFIX class ::Zelvin::DTO::CSVContainer<KEY, ::DTO::RECORD>;

// One row of the record list: the table class has only its base's behaviour. Written by the build
// into "masterdata/tables/<TABLE>.h".
#define CLIENT_DECLARE_TABLE(FORM, RECORD, TABLE, KEY)                                                    \
    namespace DTO {                                                                                       \
    static_assert(std::string_view(#TABLE) == #RECORD "Container", "a table class is <record>Container"); \
    class TABLE : public CLIENT_TABLE_BASE_##FORM(RECORD, KEY) {                                          \
    public:                                                                                               \
        TABLE() = default;                                                                                \
    };                                                                                                    \
    template <>                                                                                           \
    struct TableOf<RECORD> {                                                                              \
        using type = TABLE;                                                                               \
    };                                                                                                    \
    }                                                                                                     \
    CLIENT_TABLE_TEMPLATES_##FORM(extern template, RECORD, KEY)

// The instantiations of one row, for DTOContainers<n>.cpp.
#define CLIENT_INSTANTIATE_TABLE(FORM, RECORD, TABLE, KEY) \
    CLIENT_TABLE_TEMPLATES_##FORM(template, RECORD, KEY)
