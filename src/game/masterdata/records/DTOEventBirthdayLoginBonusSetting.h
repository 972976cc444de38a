#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The presentation of a birthday login bonus.
struct DTOEventBirthdayLoginBonusSetting {
    std::int32_t id = 0;
    std::int32_t day = 0;
    std::int32_t charaId = 0;
    std::int32_t charaImageId1 = 0;
    std::int32_t charaImageId2 = 0;
    std::int32_t charaImageId3 = 0;
    std::int32_t charaImageId4 = 0;
    std::string expression1{};
    std::string expression2{};
    std::string expression3{};
    std::string expression4{};
    std::string message{};

    static constexpr int CHARA_IMAGE_ID_MAX = 4;
    static constexpr int EXPRESSION_MAX = 4;

    // charaImageId1 to charaImageId4 by number; any other number gives 0.
    std::int32_t CharaImageId(int n) const {
        static constexpr std::array COLUMNS{&DTOEventBirthdayLoginBonusSetting::charaImageId1,
                                            &DTOEventBirthdayLoginBonusSetting::charaImageId2,
                                            &DTOEventBirthdayLoginBonusSetting::charaImageId3,
                                            &DTOEventBirthdayLoginBonusSetting::charaImageId4};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // expression1 to expression4 by number; any other number gives the empty text.
    const std::string& Expression(int n) const {
        static constexpr std::array COLUMNS{
            &DTOEventBirthdayLoginBonusSetting::expression1, &DTOEventBirthdayLoginBonusSetting::expression2,
            &DTOEventBirthdayLoginBonusSetting::expression3, &DTOEventBirthdayLoginBonusSetting::expression4};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOEventBirthdayLoginBonusSetting&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOEventBirthdayLoginBonusSetting> {
    using R = ::DTO::DTOEventBirthdayLoginBonusSetting;
    static constexpr std::string_view NAME = "DTO.DTOEventBirthdayLoginBonusSetting";
    static constexpr std::uint32_t SIZE = 604;
    static constexpr std::array<FieldInfo<R>, 12> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("day", 4, &R::day),
        Int32Field("charaId", 8, &R::charaId),
        Int32Field("charaImageId1", 12, &R::charaImageId1),
        Int32Field("charaImageId2", 16, &R::charaImageId2),
        Int32Field("charaImageId3", 20, &R::charaImageId3),
        Int32Field("charaImageId4", 24, &R::charaImageId4),
        TextField("expression1", 28, 16, &R::expression1),
        TextField("expression2", 44, 16, &R::expression2),
        TextField("expression3", 60, 16, &R::expression3),
        TextField("expression4", 76, 16, &R::expression4),
        TextField("message", 92, 512, &R::message),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOEventBirthdayLoginBonusSetting>(),
              "DTOEventBirthdayLoginBonusSetting: 604 bytes of fields back to back");
