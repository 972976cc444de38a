#include "masterdata/records/DTOBattleSkillMain.h"

#include "Base/Random.h"

namespace DTO {

std::vector<int> DTOBattleSkillMain::VoiceMembers() const {
    std::vector<int> members;
    for (int n = 1; n <= CHARA_ID_MAX; ++n) {
        if (CharaId(n) > 0 && !Voice(n).empty()) {
            members.push_back(n);
        }
    }
    return members;
}

int DTOBattleSkillMain::DrawVoiceMember() const {
    const std::vector<int> members = VoiceMembers();
    if (members.empty()) {
        return 0;
    }
    return members[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(members.size())))];
}

}  // namespace DTO
