#include "pages/story/ChapterListItem.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/story/ChapterList.h"
#include "ui/ButtonBase.h"

namespace Page::StoryList {

void ChapterListItem::Awake() {
    CellView::Awake();
    Listen();
}

void ChapterListItem::Listen() {
    // Again on every fill: a copied cell carries the listener of its original, and a cell built
    // in place gets its button after it woke.
    if (!_buttonBase) return;
    _buttonBase->onClick.RemoveAllListeners();
    Engine::ObjectRef<ChapterListItem> self(this);
    _buttonBase->onClick.AddListener([self] {
        auto* item = self.Get();
        if (!item || !item->onClickDelegate) return;
        // A copy: the handler may refill this cell.
        const ChapterListItemData data = item->_data;
        item->onClickDelegate(data);
    });
}

void ChapterListItem::OnDestroy() {
    if (_buttonBase) _buttonBase->onClick.RemoveAllListeners();
}

void ChapterListItem::SetData(const ChapterListItemData& data) {
    Listen();
    _data = data;
    if (_buttonBase) {
        _buttonBase->animationParam =
            data.isLocked ? ButtonBase::animationList::none : ButtonBase::animationList::scale;
    }
    if (_labelText) _labelText->SetText(data.titleForListItem);
    if (_lockedView) _lockedView->SetActive(data.isLocked);
    RefreshCellView();
}

void ChapterListItem::RefreshCellView() {
    if (!_backgroundImage) return;
    const bool selected = _data.id == ChapterList::_selectedChapterListItemId;
    const auto& sprite = selected ? _selectedBackgroundSprite : _unselectedBackgroundSprite;
    if (sprite) _backgroundImage->SetSprite(sprite);
}

}  // namespace Page::StoryList
