/*
 * Finds the members of a team skill that have a voice to play, and draws from a freshly built list
 * on each call.
 */
#include "masterdata/records/DTOBattleSkillMain.h"

#include "masterdata/records/RowChoice.h"

namespace DTO {

std::vector<int> DTOBattleSkillMain::VoiceMembers() const {
    std::vector<int> members;
    for (int n = 1; n <= CHARA_ID_MAX; ++n) {
        // Both halves of the pair are needed: charaId3 = 7 with an empty voice3 leaves 3 out.
        if (CharaId(n) > 0 && !Voice(n).empty()) {
            members.push_back(n);
        }
    }
    return members;
}

int DTOBattleSkillMain::DrawVoiceMember() const {
    return Detail::DrawOne(VoiceMembers());
}

}  // namespace DTO
