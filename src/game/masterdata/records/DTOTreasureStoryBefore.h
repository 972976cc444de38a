/*
 * Holds one scene row with six numbered character slots, and maps it to a 4076-byte binary record.
 * Each slot is spread over five separate members, because the table has one column per value. The
 * accessors turn a slot number back into the right member, so a caller can loop over the slots
 * instead of naming thirty members. They read the row without changing it, and SlotX converts a
 * slot's position into a horizontal offset. The layout below the struct lists the same columns in
 * file order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One row of the patrol scene played while the patrol runs.
struct DTOTreasureStoryBefore {
    std::int32_t id = 0;
    std::string message{};
    std::string bg{};
    // Start of slot 1. The same five members repeat for slots 2 to 6, and a value belongs to the
    // slot whose number ends its name.
    std::int32_t charaId1 = 0;
    std::string charaExpression1{};
    std::int32_t charaShow1 = 0;
    // SlotX turns this into an offset: position 1 gives 90 * (1 - 5) = -360, position 5 gives 0
    // and position 7 gives 180.
    std::int32_t charaPosition1 = 0;
    std::string charamessage1{};
    std::int32_t charaId2 = 0;
    std::string charaExpression2{};
    std::int32_t charaShow2 = 0;
    std::int32_t charaPosition2 = 0;
    std::string charamessage2{};
    std::int32_t charaId3 = 0;
    std::string charaExpression3{};
    std::int32_t charaShow3 = 0;
    std::int32_t charaPosition3 = 0;
    std::string charamessage3{};
    std::int32_t charaId4 = 0;
    std::string charaExpression4{};
    std::int32_t charaShow4 = 0;
    std::int32_t charaPosition4 = 0;
    std::string charamessage4{};
    std::int32_t charaId5 = 0;
    std::string charaExpression5{};
    std::int32_t charaShow5 = 0;
    std::int32_t charaPosition5 = 0;
    std::string charamessage5{};
    std::int32_t charaId6 = 0;
    std::string charaExpression6{};
    std::int32_t charaShow6 = 0;
    std::int32_t charaPosition6 = 0;
    std::string charamessage6{};
    std::string voice{};
    std::string bgm{};
    std::string se{};

    // The highest valid slot number, not an array index: slots count from 1, so a loop runs from n
    // = 1 up to and including this value. Being static, these limits take no part in the
    // comparison or the layout.
    static constexpr int CHARA_ID_MAX = 6;
    static constexpr int CHARA_EXPRESSION_MAX = 6;
    static constexpr int CHARA_SHOW_MAX = 6;
    static constexpr int CHARA_POSITION_MAX = 6;
    static constexpr int CHARAMESSAGE_MAX = 6;

    // charaId1 to charaId6 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        // The position in this list decides the slot number, so the pointers must stay in slot
        // order. The array takes its length from the list: a pointer left out would shorten it
        // without a compile error, while CHARA_ID_MAX stayed at 6.
        static constexpr std::array COLUMNS{
            &DTOTreasureStoryBefore::charaId1, &DTOTreasureStoryBefore::charaId2,
            &DTOTreasureStoryBefore::charaId3, &DTOTreasureStoryBefore::charaId4,
            &DTOTreasureStoryBefore::charaId5, &DTOTreasureStoryBefore::charaId6};
        // The 1 is the number of the first column, so n = 3 picks the third pointer, charaId3.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaExpression1 to charaExpression6 by number; any other number gives the empty text.
    const std::string& CharaExpression(int n) const {
        // Pointers to members, not to values: one constant list serves every row, and the row to
        // read is supplied as *this.
        static constexpr std::array COLUMNS{
            &DTOTreasureStoryBefore::charaExpression1, &DTOTreasureStoryBefore::charaExpression2,
            &DTOTreasureStoryBefore::charaExpression3, &DTOTreasureStoryBefore::charaExpression4,
            &DTOTreasureStoryBefore::charaExpression5, &DTOTreasureStoryBefore::charaExpression6};
        // The result is a reference. For n from 1 to 6 it refers to this row's own text, so it
        // must not be kept after the row is changed or destroyed.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaShow1 to charaShow6 by number; any other number gives 0.
    std::int32_t CharaShow(int n) const {
        static constexpr std::array COLUMNS{
            &DTOTreasureStoryBefore::charaShow1, &DTOTreasureStoryBefore::charaShow2,
            &DTOTreasureStoryBefore::charaShow3, &DTOTreasureStoryBefore::charaShow4,
            &DTOTreasureStoryBefore::charaShow5, &DTOTreasureStoryBefore::charaShow6};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charaPosition1 to charaPosition6 by number; any other number gives 0.
    std::int32_t CharaPosition(int n) const {
        static constexpr std::array COLUMNS{
            &DTOTreasureStoryBefore::charaPosition1, &DTOTreasureStoryBefore::charaPosition2,
            &DTOTreasureStoryBefore::charaPosition3, &DTOTreasureStoryBefore::charaPosition4,
            &DTOTreasureStoryBefore::charaPosition5, &DTOTreasureStoryBefore::charaPosition6};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // charamessage1 to charamessage6 by number; any other number gives the empty text.
    const std::string& Charamessage(int n) const {
        // The line of one slot; the row's separate message member is not reachable through this
        // list.
        static constexpr std::array COLUMNS{
            &DTOTreasureStoryBefore::charamessage1, &DTOTreasureStoryBefore::charamessage2,
            &DTOTreasureStoryBefore::charamessage3, &DTOTreasureStoryBefore::charamessage4,
            &DTOTreasureStoryBefore::charamessage5, &DTOTreasureStoryBefore::charamessage6};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // Where a slot stands: positions 1 to 9 run left to right 90 apart around the centre 5.
    static constexpr int SlotX(std::int32_t position) { return 90 * (position - 5); }

    // Compares the members in declaration order, texts by their full content, so rows that differ
    // in a single slot value are unequal.
    bool operator==(const DTOTreasureStoryBefore&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOTreasureStoryBefore> {
    using R = ::DTO::DTOTreasureStoryBefore;
    static constexpr std::string_view NAME = "DTO.DTOTreasureStoryBefore";
    // The id, message and bg take 548 bytes, the six slots 6 * 556 = 3336 and the three closing
    // texts 3 * 64 = 192, together 4076.
    static constexpr std::uint32_t SIZE = 4076;
    // A slot takes 4 + 32 + 4 + 4 + 512 = 556 bytes, so charaId of slot n lies at 548 + 556 * (n -
    // 1); for slot 4 that is 2216. Widening one column moves every offset after it, and SIZE with
    // them.
    static constexpr std::array<FieldInfo<R>, 36> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("message", 4, 512, &R::message),
        TextField("bg", 516, 32, &R::bg),
        Int32Field("charaId1", 548, &R::charaId1),
        TextField("charaExpression1", 552, 32, &R::charaExpression1),
        Int32Field("charaShow1", 584, &R::charaShow1),
        Int32Field("charaPosition1", 588, &R::charaPosition1),
        TextField("charamessage1", 592, 512, &R::charamessage1),
        Int32Field("charaId2", 1104, &R::charaId2),
        TextField("charaExpression2", 1108, 32, &R::charaExpression2),
        Int32Field("charaShow2", 1140, &R::charaShow2),
        Int32Field("charaPosition2", 1144, &R::charaPosition2),
        TextField("charamessage2", 1148, 512, &R::charamessage2),
        Int32Field("charaId3", 1660, &R::charaId3),
        TextField("charaExpression3", 1664, 32, &R::charaExpression3),
        Int32Field("charaShow3", 1696, &R::charaShow3),
        Int32Field("charaPosition3", 1700, &R::charaPosition3),
        TextField("charamessage3", 1704, 512, &R::charamessage3),
        Int32Field("charaId4", 2216, &R::charaId4),
        TextField("charaExpression4", 2220, 32, &R::charaExpression4),
        Int32Field("charaShow4", 2252, &R::charaShow4),
        Int32Field("charaPosition4", 2256, &R::charaPosition4),
        TextField("charamessage4", 2260, 512, &R::charamessage4),
        Int32Field("charaId5", 2772, &R::charaId5),
        TextField("charaExpression5", 2776, 32, &R::charaExpression5),
        Int32Field("charaShow5", 2808, &R::charaShow5),
        Int32Field("charaPosition5", 2812, &R::charaPosition5),
        TextField("charamessage5", 2816, 512, &R::charamessage5),
        Int32Field("charaId6", 3328, &R::charaId6),
        TextField("charaExpression6", 3332, 32, &R::charaExpression6),
        Int32Field("charaShow6", 3364, &R::charaShow6),
        Int32Field("charaPosition6", 3368, &R::charaPosition6),
        TextField("charamessage6", 3372, 512, &R::charamessage6),
        TextField("voice", 3884, 64, &R::voice),
        TextField("bgm", 3948, 64, &R::bgm),
        TextField("se", 4012, 64, &R::se),
    }};
};

// Stops the build when an edit leaves a gap or an overlap, which would otherwise shift the columns
// that follow.
static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOTreasureStoryBefore>(),
              "DTOTreasureStoryBefore: 4076 bytes of fields back to back");
