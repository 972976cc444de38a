#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One bonus card of one event.
struct DTOEventSpecialCard {
    std::int32_t id = 0;
    std::int32_t typeId = 0;
    std::int32_t cardId = 0;
    std::int32_t value0 = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;

    static constexpr int VALUE_MAX = 4;

    // value0 to value4 by number; any other number gives 0.
    std::int32_t Value(int n) const {
        static constexpr std::array COLUMNS{&DTOEventSpecialCard::value0, &DTOEventSpecialCard::value1,
                                            &DTOEventSpecialCard::value2, &DTOEventSpecialCard::value3,
                                            &DTOEventSpecialCard::value4};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 0, n);
    }

    // The bonus in percent for a card of this row at `talent`: talents of 4 and above take value4;
    // a negative talent gives 0.
    std::int32_t BonusFor(std::int32_t talent) const;

    bool operator==(const DTOEventSpecialCard&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventSpecialCard> {
    using R = ::DTO::DTOEventSpecialCard;
    static constexpr std::string_view NAME = "DTO.DTOEventSpecialCard";
    static constexpr std::uint32_t SIZE = 32;
    static constexpr std::array<FieldInfo<R>, 8> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("typeId", 4, &R::typeId),
        Int32Field("cardId", 8, &R::cardId),
        Int32Field("value0", 12, &R::value0),
        Int32Field("value1", 16, &R::value1),
        Int32Field("value2", 20, &R::value2),
        Int32Field("value3", 24, &R::value3),
        Int32Field("value4", 28, &R::value4),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventSpecialCard>(),
              "DTOEventSpecialCard: 32 bytes of fields back to back");
