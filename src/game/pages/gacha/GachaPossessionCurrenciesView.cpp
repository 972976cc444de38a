/*
 * Shows one of three currency groups at a time. Each Display method first switches the groups
 * through ShowOnly and then fills in the numbers of the group left visible, so the caller picks
 * the currency simply by choosing the method.
 */
#include "pages/gacha/GachaPossessionCurrenciesView.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "ui/icon/IconMaker.h"

namespace Page::Gacha {
namespace {

void SetNumber(const Engine::ObjectRef<Engine::Text>& text, int value) {
    if (auto* live = text.Get()) live->SetText(std::to_string(value));
}

}  // namespace

void GachaPossessionCurrenciesView::ShowOnly(Engine::GameObject* view) {
    // Groups are matched by pointer, so a null `view` hides all that are set.
    for (auto* group : {_diaInfoView.Get(), _friendPointInfoView.Get(), _ticketInfoView.Get()})
        if (group) group->SetActive(group == view);
}

void GachaPossessionCurrenciesView::DisplayDiaInfo(int paid, int free) {
    ShowOnly(_diaInfoView.Get());
    SetNumber(_paidDiaNumText, paid);
    SetNumber(_freeDiaNumText, free);
}

void GachaPossessionCurrenciesView::DisplayFriendPointInfo(int points) {
    ShowOnly(_friendPointInfoView.Get());
    SetNumber(_friendPointNumText, points);
}

void GachaPossessionCurrenciesView::DisplayTicketInfo(int ticketId, int count) {
    ShowOnly(_ticketInfoView.Get());
    SetNumber(_ticketNumText, count);
    using Zelvin::Game::EnumList;
    // The ticket id picks the icon, while the count goes only into the text.
    IconMaker::MakeIcon(EnumList::SpriteType::Item, static_cast<int>(EnumList::AssetType::TICKET), ticketId,
                        _ticketIconImage.Get());
}

}  // namespace Page::Gacha
