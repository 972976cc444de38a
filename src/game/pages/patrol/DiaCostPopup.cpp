/*
 * Fills the texts of the finish-now confirmation from the price and the user's diamond total,
 * which counts as 0 without a user.
 */
#include "pages/patrol/DiaCostPopup.h"

#include "UI/Text.h"
#include "app/AC.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace Page::Patrol {

std::string DiaCostPopup::CostText(int held, int cost) {
    // With 50 held and a cost of 80 this gives "-30(-80)".
    return std::to_string(held - cost) + "(-" + std::to_string(cost) + ")";
}

void DiaCostPopup::Create(int cost) {
    const int held = LocalData::User ? LocalData::User->TotalDiamond() : 0;
    if (Title) Title->SetText("ダイヤを" + std::to_string(cost) + "個消費して今すぐ完了させますか？");
    if (UserDiaText) UserDiaText->SetText(std::to_string(held));
    if (CostDiaText) CostDiaText->SetText(CostText(held, cost));
}

void DiaCostPopup::OnClickTerms() {
    AC::ShowRowAttentionPopup();
}

}  // namespace Page::Patrol
