/*
 * Fills the ticket popup from the local user data. It makes one cell per unexpired ticket of the
 * given kind and shows the list, or else shows the ticket's icon and a note that none is held.
 */
#include "pages/gacha/GachaTicketPopup.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TicketMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "pages/gacha/GachaRatePopup.h"
#include "pages/gacha/GachaTicketPopupCell.h"
#include "ui/icon/Icon.h"

namespace Page::Gacha {

void GachaTicketPopup::Initialize(int, int ticketId) {
    // Both areas start hidden, so just the one chosen below ends up visible.
    if (auto* list = _ticketList.Get()) list->SetActive(false);
    if (auto* none = _noTicket.Get()) none->SetActive(false);
    // Read once, so that all tickets are judged against the same moment.
    const auto now = Zelvin::Game::GameDateTime::Now();
    int held = 0;
    if (const User* user = LocalData::User.get()) {
        for (const auto& ticket : user->Ticket) {
            if (!ticket || ticket->masterId != ticketId || !ticket->expiredAt) continue;
            const auto expiry = Engine::DateTime::TryParse(*ticket->expiredAt);
            // A ticket that expires exactly now is already out, and so is one whose date cannot be
            // parsed.
            if (!expiry || !(*expiry > now) || !_cellTemplate || !_contentArea) continue;
            auto* made = Engine::Instantiate(_cellTemplate->GetGameObject(), _contentArea.Get());
            auto* cell = made ? made->GetComponent<GachaTicketPopupCell>() : nullptr;
            if (!cell) continue;
            made->SetActive(true);
            cell->Initialize(ticket->masterId, *ticket->expiredAt);
            // Counts the cells made, not the tickets found, so the list is not shown empty when no
            // cell could be created.
            ++held;
        }
    }
    if (held > 0) {
        if (auto* list = _ticketList.Get()) list->SetActive(true);
        if (auto* area = _contentArea.Get()) GachaRatePopup::Stack(*area, false, false);
        return;
    }
    using Zelvin::Game::EnumList;
    if (auto* icon = _icon.Get()) {
        icon->GetGameObject()->SetActive(true);
        icon->Create(static_cast<int>(EnumList::AssetType::TICKET), ticketId, 0, 0, 0);
    }
    if (auto* label = text.Get())
        label->SetText(
            Engine::Format(NO_TICKET_FORMAT, Zelvin::Game::MasterDataAccessor::ticket->Find(ticketId).name));
    if (auto* none = _noTicket.Get()) none->SetActive(true);
}

}  // namespace Page::Gacha
