/*
 * Builds the love progress rows and feeds them to the scroller. SetData makes a hidden copy of the
 * row template, fills the list from the character master table and then asks the scroller to
 * reload. The scroller works through the data source methods, which read that list by index, so
 * SetData must have run before there is anything to show.
 */
#include "pages/profile/LoveProgressListContent.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/profile/LoveProgressListItem.h"

namespace Page::Profile {

void LoveProgressListContent::SetData() {
    // Made once and kept inactive; GetCellView hands this copy to the scroller as the pattern for
    // its rows. If making it fails, the next SetData tries again.
    if (!_initializedItem && _loveProgressListItemTemplate) {
        auto* made = Engine::Instantiate(_loveProgressListItemTemplate->GetGameObject(), GetTransform());
        if (made) {
            made->SetActive(false);
            _initializedItem = made->GetComponent<LoveProgressListItem>();
            if (auto* item = _initializedItem.Get()) item->Initialize();
        }
    }
    _charaList.clear();
    for (const auto& row : Zelvin::Game::MasterDataAccessor::chara->All()) {
        // Characters the user doesn't hold, or all of them without a user, get a placeholder
        // carrying just the master id, so the row count matches the master table.
        std::shared_ptr<Logic::Chara> held = LocalData::User ? LocalData::User->FindChara(row.id) : nullptr;
        if (held) {
            _charaList.push_back(*held);
            continue;
        }
        Logic::Chara unknown;
        unknown.id = row.id;
        unknown.masterId = row.id;
        _charaList.push_back(unknown);
    }
    if (auto* list = _loveProgressListScroller.Get()) {
        if (list->DataSource() != this) list->SetDataSource(this);
        // Comes last, since the scroller's questions are answered from the list filled above.
        list->ReloadData();
    }
}

int LoveProgressListContent::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_charaList.size());
}

float LoveProgressListContent::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _loveProgressListItemHeight;
}

Platform::Scroller::CellView* LoveProgressListContent::GetCellView(Platform::Scroller::Scroller& list,
                                                                   int dataIndex, int) {
    // Without the row pattern or with an index outside the list there is no row to give.
    if (!_initializedItem || dataIndex < 0 || dataIndex >= static_cast<int>(_charaList.size()))
        return nullptr;
    auto* row = dynamic_cast<LoveProgressListItem*>(list.GetCellView(_initializedItem.Get()));
    if (!row) return nullptr;
    row->SetData(_charaList[static_cast<std::size_t>(dataIndex)]);
    // The pattern is inactive, so a row made from it has to be switched on here.
    row->GetGameObject()->SetActive(true);
    return row;
}

}  // namespace Page::Profile
