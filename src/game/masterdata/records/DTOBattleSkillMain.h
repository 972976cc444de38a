#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/parsers/RecordLayout.h"

namespace DTO {

// One team skill of a leader character.
struct DTOBattleSkillMain {
    std::int32_t id = 0;
    std::string name{};
    std::string description{};
    std::int32_t category = 0;
    std::int32_t priority = 0;
    std::int32_t charaId1 = 0;
    std::string voice1{};
    std::int32_t charaId2 = 0;
    std::string voice2{};
    std::int32_t charaId3 = 0;
    std::string voice3{};
    std::int32_t charaId4 = 0;
    std::string voice4{};

    static constexpr int CHARA_ID_MAX = 4;
    static constexpr int VOICE_MAX = 4;

    // charaId1 to charaId4 by number; any other number gives 0.
    std::int32_t CharaId(int n) const {
        static constexpr std::array COLUMNS{&DTOBattleSkillMain::charaId1, &DTOBattleSkillMain::charaId2,
                                            &DTOBattleSkillMain::charaId3, &DTOBattleSkillMain::charaId4};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // voice1 to voice4 by number; any other number gives the empty text.
    const std::string& Voice(int n) const {
        static constexpr std::array COLUMNS{&DTOBattleSkillMain::voice1, &DTOBattleSkillMain::voice2,
                                            &DTOBattleSkillMain::voice3, &DTOBattleSkillMain::voice4};
        return Zelvin::DTO::NumberedColumn(*this, COLUMNS, 1, n);
    }

    // The member numbers n whose charaId<n> is above 0 and whose voice<n> is set: the voices one of
    // which plays when the skill triggers.
    std::vector<int> VoiceMembers() const;
    // One of VoiceMembers drawn through the engine's random source; 0 when none qualifies.
    int DrawVoiceMember() const;

    bool operator==(const DTOBattleSkillMain&) const = default;
};

}  // namespace DTO

template <>
struct Zelvin::DTO::RecordLayout<::DTO::DTOBattleSkillMain> {
    using R = ::DTO::DTOBattleSkillMain;
    static constexpr std::string_view NAME = "DTO.DTOBattleSkillMain";
    static constexpr std::uint32_t SIZE = 348;
    static constexpr std::array<FieldInfo<R>, 13> FIELDS{{
        Int32Field("id", 0, &R::id),
        TextField("name", 4, 64, &R::name),
        TextField("description", 68, 128, &R::description),
        Int32Field("category", 196, &R::category),
        Int32Field("priority", 200, &R::priority),
        Int32Field("charaId1", 204, &R::charaId1),
        TextField("voice1", 208, 32, &R::voice1),
        Int32Field("charaId2", 240, &R::charaId2),
        TextField("voice2", 244, 32, &R::voice2),
        Int32Field("charaId3", 276, &R::charaId3),
        TextField("voice3", 280, 32, &R::voice3),
        Int32Field("charaId4", 312, &R::charaId4),
        TextField("voice4", 316, 32, &R::voice4),
    }};
};

static_assert(Zelvin::DTO::IsPackedLayout<::DTO::DTOBattleSkillMain>(),
              "DTOBattleSkillMain: 348 bytes of fields back to back");
