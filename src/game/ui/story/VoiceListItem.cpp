#include "ui/story/VoiceListItem.h"

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/story/StoryListItem.h"

namespace Components::StoryListItem {

void VoiceListItem::Awake() {
    CellView::Awake();
    Listen();
}

void VoiceListItem::Listen() {
    // Again on every fill: a copied cell carries the listener of its original, and a cell built
    // in place gets its button after it woke.
    if (!_clickable) return;
    _clickable->onClick.RemoveAllListeners();
    Engine::ObjectRef<VoiceListItem> self(this);
    _clickable->onClick.AddListener([self] {
        auto* row = self.Get();
        if (row && row->onClickDelegate) row->onClickDelegate(row->_voiceId);
    });
}

void VoiceListItem::OnDestroy() {
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

void VoiceListItem::SetData(int voiceId, bool isNew, bool isLocked, const std::string& title, bool isActive) {
    Listen();
    _voiceId = voiceId;
    if (_newIcon) _newIcon->SetActive(isNew);
    ShowLocked(_lockedView, _clickable.Get(), isLocked);
    if (_title) _title->SetText(title);
    if (_iconActive) _iconActive->SetActive(isActive);
    if (_icon) _icon->SetActive(!isActive);
}

}  // namespace Components::StoryListItem
