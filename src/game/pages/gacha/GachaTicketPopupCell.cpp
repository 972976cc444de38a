/*
 * Fills one row of the ticket list with icon, name and time left. RemainingText takes the current
 * time as an argument, and Initialize gives it the game clock.
 */
#include "pages/gacha/GachaTicketPopupCell.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TicketMasterAccessor.h"
#include "net/api/GameDateTime.h"
#include "ui/icon/Icon.h"

namespace Page::Gacha {

std::optional<std::string> GachaTicketPopupCell::RemainingText(const Engine::DateTime& expiredAt,
                                                               const Engine::DateTime& now) {
    if (!(expiredAt > now)) return std::nullopt;
    const long long seconds = static_cast<long long>((expiredAt - now).TotalSeconds());
    // 93784 seconds give 1 day, 2 hours and 3 minutes, shown as "1日 2時間", since only the two
    // largest units appear. Fractions are cut off, so 59 seconds read "0分".
    const long long days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
    if (days >= 1) return Engine::Format("{0}日 {1}時間", days, hours);
    if (hours >= 1) return Engine::Format("{0}時間 {1}分", hours, minutes);
    return Engine::Format("{0}分", minutes);
}

void GachaTicketPopupCell::Initialize(int ticketId, const std::string& expiredAt) {
    using Zelvin::Game::EnumList;
    if (auto* icon = _icon.Get()) {
        icon->GetGameObject()->SetActive(true);
        icon->Create(static_cast<int>(EnumList::AssetType::TICKET), ticketId, 0, 0, 0);
    }
    if (auto* name = _nameText.Get())
        name->SetText(Zelvin::Game::MasterDataAccessor::ticket->Find(ticketId).name);
    const auto expiry = Engine::DateTime::TryParse(expiredAt);
    // A date that cannot be parsed is treated like one that has passed.
    const auto left = expiry ? RemainingText(*expiry, Zelvin::Game::GameDateTime::Now()) : std::nullopt;
    // The label beside the time is hidden for an expired ticket, where the text stands alone.
    if (auto* label = _expirationLabelText.Get()) label->GetGameObject()->SetActive(left.has_value());
    if (auto* text = _expirationText.Get()) text->SetText(left ? *left : "期限切れ");
}

}  // namespace Page::Gacha
