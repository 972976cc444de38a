/*
 * Cuts the full title table into rows of three and serves them to a scroller, with the given user
 * deciding which titles are lit and which react to a tap. SetData must run first: it makes the
 * pattern row, fills the row list and then reloads the scroller, which gets its rows through
 * GetCellView. A tap travels from the icon to its TrophyListItem, through onClickDelegate, and
 * back to OnClickTrophyIcon here.
 */
#include "pages/profile/TrophyListContent.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TrophyMasterAccessor.h"
#include "model/User.h"
#include "pages/profile/TrophyListItem.h"

namespace Page::Profile {

void TrophyListContent::SetData(std::shared_ptr<::User> trophyUserData) {
    _trophyUserData = std::move(trophyUserData);
    // Made on the first call and kept for later ones; if no copy could be made, the next call
    // tries again.
    if (!_initializedTrophyListItem && _trophyListItemTemplate) {
        auto* made = Engine::Instantiate(_trophyListItemTemplate->GetGameObject(), GetTransform());
        if (made) {
            _initializedTrophyListItem = made->GetComponent<TrophyListItem>();
            if (auto* item = _initializedTrophyListItem.Get()) item->Initialize();
            // The copy is just the pattern for rows, so it stays hidden, and GetCellView has to
            // switch each row on.
            made->SetActive(false);
        }
    }
    _trophyList.clear();
    for (const auto& trophy : Zelvin::Game::MasterDataAccessor::trophy->All()) {
        // A new row is opened only when a title is waiting for it, so none is ever empty: 7 titles
        // give rows of 3, 3 and 1, and no titles give no rows.
        if (_trophyList.empty() || _trophyList.back().size() == TrophyListItem::TROPHY_ICON_MAX_NUM)
            _trophyList.emplace_back();
        _trophyList.back().push_back(trophy);
    }
    if (auto* list = _trophyListScroller.Get()) {
        if (list->DataSource() != this) list->SetDataSource(this);
        // Comes after the rows are rebuilt, so the scroller counts the new ones.
        list->ReloadData();
    }
}

void TrophyListContent::OnClickTrophyIcon(const DTO::DTOTrophy& trophyMaster) {
    // A locked title does not open its detail, and without a user no title does.
    if (_trophyUserData && _trophyUserData->isUnlockTrophy(trophyMaster.id))
        AC::TrophyDetailPopup(trophyMaster.id, false);
}

int TrophyListContent::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_trophyList.size());
}

float TrophyListContent::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _trophyListItemHeight;
}

Platform::Scroller::CellView* TrophyListContent::GetCellView(Platform::Scroller::Scroller& list,
                                                             int dataIndex, int) {
    if (!_initializedTrophyListItem || dataIndex < 0 || dataIndex >= static_cast<int>(_trophyList.size()))
        return nullptr;
    auto* row = dynamic_cast<TrophyListItem*>(list.GetCellView(_initializedTrophyListItem.Get()));
    if (!row) return nullptr;
    Engine::ObjectRef<TrophyListContent> self(this);
    // Assigned on each fetch, replacing what a reused row held; the ObjectRef lets a tap find out
    // that this object is gone.
    row->onClickDelegate = [self](const DTO::DTOTrophy& trophy) {
        if (auto* content = self.Get()) content->OnClickTrophyIcon(trophy);
    };
    // The row copies its titles but uses the user only during this call, so a plain pointer is
    // enough.
    row->SetData(_trophyList[static_cast<std::size_t>(dataIndex)], _trophyUserData.get());
    row->GetGameObject()->SetActive(true);
    return row;
}

}  // namespace Page::Profile
