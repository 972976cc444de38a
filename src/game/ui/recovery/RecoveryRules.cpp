/*
 * Looks up point caps and the player's points, formats the result of a recovery and merges changed
 * user data. Without a loaded user the points read as 0 and a merge does nothing, not even a save.
 */
#include "ui/recovery/RecoveryRules.h"

#include "Text/Format.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/recovery/RecoveryParts.h"

namespace Components {

using Zelvin::Game::MasterDataAccessor;
using namespace RecoveryParts;

int RecoveryRules::Cap(RecoveryKind mode) {
    const int id = mode == RecoveryKind::BP ? BP_POINT_ID : AP_POINT_ID;
    // FirstRow answers a zeroed row for an unknown id, so the cap is then 0.
    return FirstRow(MasterDataAccessor::point->All(), id).upperLimit;
}

int RecoveryRules::UserPoint(RecoveryKind mode) {
    if (!LocalData::User) return 0;
    return mode == RecoveryKind::BP ? LocalData::User->BattlePoint() : LocalData::User->ActionPoint();
}

// The total is printed as given, not added up here: Calc(80, 30, '+') gives "80  (+30)".
std::string RecoveryRules::Calc(int total, int added, char sign) {
    const std::string mark(1, sign);
    return Engine::Format("{0}  ({1}{2})", total, mark, added);
}

void RecoveryRules::MergeUser(const std::shared_ptr<::User>& user) {
    if (!LocalData::User) return;
    LocalData::User->UpdateValue(user);
    (void)LocalData::Save();
}

}  // namespace Components
