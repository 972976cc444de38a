/*
 * Holds one row of a story script and lists its 46 columns for the reader of the comma-separated
 * text. Unlike the binary records, the layout carries only names and members, with offsets, widths
 * and SIZE all 0. The values for the five character slots lie in separate numbered members, and
 * four accessors reach them by slot number, so that a caller can handle the slots in one loop.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One row of a story script, read from comma-separated text.
struct DTODefaultStory {
    std::int32_t id = 0;
    std::string name{};
    std::string nameColor{};
    std::string message{};
    // Each character slot has four members: the image text and three numbers. The same slot number
    // n passed to the four accessors gives the values that belong together.
    std::string chara1Img{};
    std::int32_t chara1Action = 0;
    std::int32_t chara1Show = 0;
    std::int32_t chara1ActionPos = 0;
    std::string chara2Img{};
    std::int32_t chara2Action = 0;
    std::int32_t chara2Show = 0;
    std::int32_t chara2ActionPos = 0;
    std::string chara3Img{};
    std::int32_t chara3Action = 0;
    std::int32_t chara3Show = 0;
    std::int32_t chara3ActionPos = 0;
    std::string bg{};
    std::int32_t bgFilter = 0;
    std::int32_t bgEffect = 0;
    std::int32_t bgEffectFront = 0;
    std::int32_t bgEffectBack = 0;
    std::string bgShow{};
    std::string zoom{};
    std::string frontImg{};
    std::int32_t frontImgShow = 0;
    // Spelled this way in FIELDS too; the member and its column name must be renamed with care,
    // since the text in FIELDS is not checked against the member's name by the compiler.
    std::string fontImgXy{};
    std::string se{};
    std::string select{};
    std::string goTo{};
    std::string selectRewardId{};
    std::string boxEffect{};
    // Slots 4 and 5 stand apart from the first three, after boxEffect, so a slot cannot be reached
    // by a fixed step from chara1Img. The COLUMNS tables below bridge that gap.
    std::string chara4Img{};
    std::int32_t chara4Action = 0;
    std::int32_t chara4Show = 0;
    std::int32_t chara4ActionPos = 0;
    std::string chara5Img{};
    std::int32_t chara5Action = 0;
    std::int32_t chara5Show = 0;
    std::int32_t chara5ActionPos = 0;
    std::string boxImage{};
    std::string nameBoxkImage{};
    std::string zoomStart{};
    std::string zoomEnd{};
    std::int32_t zoomSpeed = 0;
    std::string bgm{};
    std::string voice{};

    // Upper bounds for loops that start at 1 and include the bound. A sixth slot would need these
    // four raised along with the four COLUMNS tables, the members and FIELDS.
    static constexpr int CHARA_IMG_MAX = 5;
    static constexpr int CHARA_ACTION_MAX = 5;
    static constexpr int CHARA_SHOW_MAX = 5;
    static constexpr int CHARA_ACTION_POS_MAX = 5;

    // chara1Img to chara5Img by number; any other number gives the empty text.
    const std::string& CharaImg(int n) const {
        // Pointers to members, not to values, so one constant table serves every row.
        static constexpr std::array COLUMNS{&DTODefaultStory::chara1Img, &DTODefaultStory::chara2Img,
                                            &DTODefaultStory::chara3Img, &DTODefaultStory::chara4Img,
                                            &DTODefaultStory::chara5Img};
        // Returns a reference and copies no text: for n from 1 to 5 it refers to this row's own
        // member, so it must not be used after the row is gone or its text has changed.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // chara1Action to chara5Action by number; any other number gives 0.
    std::int32_t CharaAction(int n) const {
        // The entries must keep the slot order: the first stands for n = 1, so n = 4 reads the
        // fourth entry, chara4Action.
        static constexpr std::array COLUMNS{&DTODefaultStory::chara1Action, &DTODefaultStory::chara2Action,
                                            &DTODefaultStory::chara3Action, &DTODefaultStory::chara4Action,
                                            &DTODefaultStory::chara5Action};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // chara1Show to chara5Show by number; any other number gives 0.
    std::int32_t CharaShow(int n) const {
        // A result of 0 can mean a stored 0 or a slot number outside 1 to 5, so a caller that must
        // tell them apart has to check n against CHARA_SHOW_MAX.
        static constexpr std::array COLUMNS{&DTODefaultStory::chara1Show, &DTODefaultStory::chara2Show,
                                            &DTODefaultStory::chara3Show, &DTODefaultStory::chara4Show,
                                            &DTODefaultStory::chara5Show};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // chara1ActionPos to chara5ActionPos by number; any other number gives 0.
    std::int32_t CharaActionPos(int n) const {
        static constexpr std::array COLUMNS{
            &DTODefaultStory::chara1ActionPos, &DTODefaultStory::chara2ActionPos,
            &DTODefaultStory::chara3ActionPos, &DTODefaultStory::chara4ActionPos,
            &DTODefaultStory::chara5ActionPos};
        // Counting starts at 1 as in the other accessors, so n = 0 gives 0 and not the first slot.
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // Compares all 46 members, id included, so two rows with the same message but different ids
    // are not equal.
    bool operator==(const DTODefaultStory&) const = default;
};

}  // namespace DTO

// The leading :: in the names is needed, because inside Zelvin::DTO a plain DTO would find that
// namespace instead of the one with the records.
template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTODefaultStory> {
    using R = ::DTO::DTODefaultStory;
    static constexpr std::string_view NAME = "DTO.DTODefaultStory";
    // A text row has no fixed length, so there is no byte count to state and no back-to-back check
    // as for the binary records.
    static constexpr std::uint32_t SIZE = 0;
    // Listed in the order of the members, with slots 4 and 5 after boxEffect. A new column needs a
    // member, an entry here and a higher array count; an entry beyond the count does not compile.
    // The entry's kind must fit the member: TextField for a string, Int32Field for a number.
    static constexpr std::array<FieldInfo<R>, 46> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 0, 0, &R::name),
        TextField("nameColor", 0, 0, &R::nameColor),
        TextField("message", 0, 0, &R::message),
        TextField("chara1Img", 0, 0, &R::chara1Img),
        Int32Field("chara1Action", 0, &R::chara1Action),
        Int32Field("chara1Show", 0, &R::chara1Show),
        Int32Field("chara1ActionPos", 0, &R::chara1ActionPos),
        TextField("chara2Img", 0, 0, &R::chara2Img),
        Int32Field("chara2Action", 0, &R::chara2Action),
        Int32Field("chara2Show", 0, &R::chara2Show),
        Int32Field("chara2ActionPos", 0, &R::chara2ActionPos),
        TextField("chara3Img", 0, 0, &R::chara3Img),
        Int32Field("chara3Action", 0, &R::chara3Action),
        Int32Field("chara3Show", 0, &R::chara3Show),
        Int32Field("chara3ActionPos", 0, &R::chara3ActionPos),
        TextField("bg", 0, 0, &R::bg),
        Int32Field("bgFilter", 0, &R::bgFilter),
        Int32Field("bgEffect", 0, &R::bgEffect),
        Int32Field("bgEffectFront", 0, &R::bgEffectFront),
        Int32Field("bgEffectBack", 0, &R::bgEffectBack),
        TextField("bgShow", 0, 0, &R::bgShow),
        TextField("zoom", 0, 0, &R::zoom),
        TextField("frontImg", 0, 0, &R::frontImg),
        Int32Field("frontImgShow", 0, &R::frontImgShow),
        TextField("fontImgXy", 0, 0, &R::fontImgXy),
        TextField("se", 0, 0, &R::se),
        TextField("select", 0, 0, &R::select),
        TextField("goTo", 0, 0, &R::goTo),
        TextField("selectRewardId", 0, 0, &R::selectRewardId),
        TextField("boxEffect", 0, 0, &R::boxEffect),
        TextField("chara4Img", 0, 0, &R::chara4Img),
        Int32Field("chara4Action", 0, &R::chara4Action),
        Int32Field("chara4Show", 0, &R::chara4Show),
        Int32Field("chara4ActionPos", 0, &R::chara4ActionPos),
        TextField("chara5Img", 0, 0, &R::chara5Img),
        Int32Field("chara5Action", 0, &R::chara5Action),
        Int32Field("chara5Show", 0, &R::chara5Show),
        Int32Field("chara5ActionPos", 0, &R::chara5ActionPos),
        TextField("boxImage", 0, 0, &R::boxImage),
        TextField("nameBoxkImage", 0, 0, &R::nameBoxkImage),
        TextField("zoomStart", 0, 0, &R::zoomStart),
        TextField("zoomEnd", 0, 0, &R::zoomEnd),
        Int32Field("zoomSpeed", 0, &R::zoomSpeed),
        TextField("bgm", 0, 0, &R::bgm),
        TextField("voice", 0, 0, &R::voice),
    }};
};
