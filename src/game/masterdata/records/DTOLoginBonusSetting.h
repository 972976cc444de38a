/*
 * Keeps the presentation of one login bonus day in memory and maps it onto a fixed record of 2224
 * bytes. Numbered accessors give the characters, pictures and messages by a number from 1 to 3.
 * The expressions form a three by three grid, which Expression flattens into one number before it
 * uses the same lookup as the others.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// The presentation of one day of a login bonus: up to three characters with pictures, three messages and a
// voice.
struct DTOLoginBonusSetting {
    std::int32_t id = 0;
    std::int32_t day = 0;
    // The character and picture with the same number belong together. In the record all three
    // character ids come first and then the three picture ids, not in pairs.
    std::int32_t charaId1 = 0;
    std::int32_t charaId2 = 0;
    std::int32_t charaId3 = 0;
    std::int32_t charaImageId1 = 0;
    std::int32_t charaImageId2 = 0;
    std::int32_t charaImageId3 = 0;
    // The first digit is the character and the second the message, so expression23 is the face of
    // character 2 during message 3.
    std::string expression11{};
    std::string expression12{};
    std::string expression13{};
    std::string expression21{};
    std::string expression22{};
    std::string expression23{};
    std::string expression31{};
    std::string expression32{};
    std::string expression33{};
    std::string message1{};
    std::string message2{};
    std::string message3{};
    std::string voice{};

    // These serve the accessors with a single number. Expression has its own bounds written out,
    // so a change here does not widen the grid.
    static constexpr int CHARA_ID_MAX = 3;
    static constexpr int CHARA_IMAGE_ID_MAX = 3;
    static constexpr int MESSAGE_MAX = 3;

    // charaId1 to charaId3 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        // The lookup counts from 1, so the order of this list ties each number to its member.
        static constexpr std::array COLUMNS{&DTOLoginBonusSetting::charaId1, &DTOLoginBonusSetting::charaId2,
                                            &DTOLoginBonusSetting::charaId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaImageId1 to charaImageId3 by number; any other number gives 0.
    std::int32_t CharaImageId(int n) const {
        static constexpr std::array COLUMNS{&DTOLoginBonusSetting::charaImageId1,
                                            &DTOLoginBonusSetting::charaImageId2,
                                            &DTOLoginBonusSetting::charaImageId3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // expression11 to expression33: expression<chara><message>; any other pair gives the empty text.
    const std::string& Expression(int chara, int message) const {
        // Ordered by character first and then by message, which the formula below relies on; a
        // swapped pair would show the wrong face without any error from the compiler.
        static constexpr std::array COLUMNS{
            &DTOLoginBonusSetting::expression11, &DTOLoginBonusSetting::expression12,
            &DTOLoginBonusSetting::expression13, &DTOLoginBonusSetting::expression21,
            &DTOLoginBonusSetting::expression22, &DTOLoginBonusSetting::expression23,
            &DTOLoginBonusSetting::expression31, &DTOLoginBonusSetting::expression32,
            &DTOLoginBonusSetting::expression33};
        // For character 2 and message 3 this gives (2 - 1) * 3 + (3 - 1) + 1 = 6, the sixth entry,
        // expression23. Both parts are checked before they are combined, because character 1 with
        // message 4 would otherwise give 4 and read expression21. The 0 lies below the first
        // number and so selects no column.
        const int n = chara >= 1 && chara <= 3 && message >= 1 && message <= 3
                          ? (chara - 1) * 3 + (message - 1) + 1
                          : 0;
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // message1 to message3 by number; any other number gives the empty text.
    const std::string& Message(int n) const {
        // The text is handed out by reference, so a caller that keeps it longer than this record
        // needs a copy of its own.
        static constexpr std::array COLUMNS{&DTOLoginBonusSetting::message1, &DTOLoginBonusSetting::message2,
                                            &DTOLoginBonusSetting::message3};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    bool operator==(const DTOLoginBonusSetting&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOLoginBonusSetting> {
    using R = ::DTO::DTOLoginBonusSetting;
    static constexpr std::string_view NAME = "DTO.DTOLoginBonusSetting";
    // The four texts of 512 bytes from message1 to voice make up 2048 bytes and start at 176,
    // which gives 2224.
    static constexpr std::uint32_t SIZE = 2224;
    // Each expression takes 16 bytes from offset 32 on, in the same order as in Expression:
    // expression32 is the eighth, so it starts at 32 + 7 * 16 = 144.
    static constexpr std::array<FieldInfo<R>, 21> FIELDS{{
        Int32Field("id", 0, &R::id),
        Int32Field("day", 4, &R::day),
        Int32Field("charaId1", 8, &R::charaId1),
        Int32Field("charaId2", 12, &R::charaId2),
        Int32Field("charaId3", 16, &R::charaId3),
        Int32Field("charaImageId1", 20, &R::charaImageId1),
        Int32Field("charaImageId2", 24, &R::charaImageId2),
        Int32Field("charaImageId3", 28, &R::charaImageId3),
        TextField("expression11", 32, 16, &R::expression11),
        TextField("expression12", 48, 16, &R::expression12),
        TextField("expression13", 64, 16, &R::expression13),
        TextField("expression21", 80, 16, &R::expression21),
        TextField("expression22", 96, 16, &R::expression22),
        TextField("expression23", 112, 16, &R::expression23),
        TextField("expression31", 128, 16, &R::expression31),
        TextField("expression32", 144, 16, &R::expression32),
        TextField("expression33", 160, 16, &R::expression33),
        TextField("message1", 176, 512, &R::message1),
        TextField("message2", 688, 512, &R::message2),
        TextField("message3", 1200, 512, &R::message3),
        TextField("voice", 1712, 512, &R::voice),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOLoginBonusSetting>(),
              "DTOLoginBonusSetting: 2224 bytes of fields back to back");
