/*
 * Fills the confirmation from the values it is handed, without reading the player.
 */
#include "ui/recovery/ApBpRecoveryConfirmPopup.h"

#include <string>

#include "Text/Format.h"
#include "ui/recovery/RecoveryParts.h"

namespace Components {

using namespace RecoveryParts;

void ApBpRecoveryConfirmPopup::Create(RecoveryKind type, int userCount, int point) {
    SetText(TitleText, Engine::Format("{0}を回復しました", RecoveryRules::Name(type)));
    SetText(ItemText, RecoveryRules::Name(type));
    ShowKindImage(ItemImage, ItemImageList, type);
    // userCount is the amount before the recovery: 30 held and 50 given pass 80 and 50.
    SetText(ItemCalcText, RecoveryRules::Calc(userCount + point, point));
    SetText(UserItemCountText, std::to_string(userCount));
}

}  // namespace Components
