#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One practice skill of a card, with up to three effects.
struct DTOCardSkill {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t skillMotionId = 0;
    std::int32_t skillTypeId = 0;
    std::string description{};
    std::int32_t attribute1 = 0;
    std::int32_t rarity1 = 0;
    std::int32_t number1 = 0;
    float rate1 = 0.0f;
    std::int32_t attribute2 = 0;
    std::int32_t rarity2 = 0;
    std::int32_t number2 = 0;
    float rate2 = 0.0f;
    std::int32_t attribute3 = 0;
    std::int32_t rarity3 = 0;
    std::int32_t number3 = 0;
    float rate3 = 0.0f;

    static constexpr int ATTRIBUTE_MAX = 3;
    static constexpr int RARITY_MAX = 3;
    static constexpr int NUMBER_MAX = 3;
    static constexpr int RATE_MAX = 3;

    // attribute1 to attribute3 by number; any other number gives 0.
    std::int32_t Attribute(int n) const {
        static constexpr std::array COLUMNS{&DTOCardSkill::attribute1, &DTOCardSkill::attribute2,
                                            &DTOCardSkill::attribute3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // rarity1 to rarity3 by number; any other number gives 0.
    std::int32_t Rarity(int n) const {
        static constexpr std::array COLUMNS{&DTOCardSkill::rarity1, &DTOCardSkill::rarity2,
                                            &DTOCardSkill::rarity3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // number1 to number3 by number; any other number gives 0.
    std::int32_t Number(int n) const {
        static constexpr std::array COLUMNS{&DTOCardSkill::number1, &DTOCardSkill::number2,
                                            &DTOCardSkill::number3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // rate1 to rate3 by number; any other number gives 0.
    float Rate(int n) const {
        static constexpr std::array COLUMNS{&DTOCardSkill::rate1, &DTOCardSkill::rate2, &DTOCardSkill::rate3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // The number of effects whose placeholders the card views fill in `description`: skillTypeId,
    // kept within 0 to 3 since the record has three effects.
    std::int32_t EffectCount() const;

    bool operator==(const DTOCardSkill&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOCardSkill> {
    using R = ::DTO::DTOCardSkill;
    static constexpr std::string_view NAME = "DTO.DTOCardSkill";
    static constexpr std::uint32_t SIZE = 700;
    static constexpr std::array<FieldInfo<R>, 17> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 128, &R::name),
        Int32Field("skillMotionId", 132, &R::skillMotionId),
        Int32Field("skillTypeId", 136, &R::skillTypeId),
        TextField("description", 140, 512, &R::description),
        Int32Field("attribute1", 652, &R::attribute1),
        Int32Field("rarity1", 656, &R::rarity1),
        Int32Field("number1", 660, &R::number1),
        Float32Field("rate1", 664, &R::rate1),
        Int32Field("attribute2", 668, &R::attribute2),
        Int32Field("rarity2", 672, &R::rarity2),
        Int32Field("number2", 676, &R::number2),
        Float32Field("rate2", 680, &R::rate2),
        Int32Field("attribute3", 684, &R::attribute3),
        Int32Field("rarity3", 688, &R::rarity3),
        Int32Field("number3", 692, &R::number3),
        Float32Field("rate3", 696, &R::rate3),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOCardSkill>(),
              "DTOCardSkill: 700 bytes of fields back to back");
