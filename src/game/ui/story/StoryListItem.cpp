/*
 * Fills the rows of a story list and reports taps by row id. A row can be filled again and again
 * with different kinds of story, so both Show methods first reset the marks, lock views and
 * content parts, then switch on what the new entry needs. Parts that are not set are skipped,
 * which lets a row carry only some of them. ShowLocked also serves the movie items.
 */
#include "ui/story/StoryListItem.h"

#include "Core/GameObject.h"
#include "Text/Strings.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"

namespace Components::StoryListItem {

namespace {

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class Part>
void ShowPart(const Engine::ObjectRef<Part>& part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void ShowLocked(const Engine::ObjectRef<Engine::GameObject>& lockedView, ButtonBase* button, bool locked) {
    Show(lockedView, locked);
    // Only the press animation changes; the button still reports taps while locked.
    if (button)
        button->animationParam = locked ? ButtonBase::animationList::none : ButtonBase::animationList::scale;
}

void CommonStoryContent::SetData(int storyNumber, const std::string& title, bool hideStoryNumber) {
    if (_numberText) {
        // Set on every fill, because an earlier fill may have hidden the number. Story 12 reads
        // "第12話"; a hidden number keeps its old text.
        _numberText->GetGameObject()->SetActive(!hideStoryNumber);
        if (!hideStoryNumber)
            _numberText->SetText(Engine::Strings::Replace(NUMBER_FORMAT, "{0}", std::to_string(storyNumber)));
    }
    SetText(_titleText, title);
}

void LoveStoryContent::SetData(const std::string& storyNumber, const std::string& title) {
    SetText(_numberText, storyNumber);
    SetText(_titleText, title);
}

void StoryListItem::Awake() {
    // This override replaces the scroller cell's Awake, so the base version has to be called
    // explicitly.
    CellView::Awake();
    Listen();
}

void StoryListItem::Listen() {
    // Again on every fill: a copied cell carries the listener of its original, and a cell built
    // in place gets its button after it woke.
    if (!_clickable) return;
    _clickable->onClick.RemoveAllListeners();
    Engine::ObjectRef<StoryListItem> self(this);
    _clickable->onClick.AddListener([self] {
        // The delegate and the id are read at tap time, so either may change after the listener is
        // added.
        if (auto* row = self.Get()) row->OnClick();
    });
}

void StoryListItem::OnDestroy() {
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

void StoryListItem::OnClick() {
    if (onClickDelegate) onClickDelegate(_storyListItemId);
}

void StoryListItem::SetIsNew(bool isNew) {
    Show(_newIcon, isNew);
}

void StoryListItem::SetIsLocked(bool isLocked) {
    ShowLocked(_lockedView, _clickable.Get(), isLocked);
}

void StoryListItem::HideLockViews() {
    Show(_textLockedView, false);
    Show(_expLockedView, false);
}

void StoryListItem::HideAllContent() {
    ShowPart(_commonStoryContent, false);
    ShowPart(_loveStoryContent, false);
    ShowPart(_cardStoryContent, false);
    ShowPart(_kizunaStoryContent, false);
}

void StoryListItem::ShowCommonStoryItem(int storyListItemId, bool isNew, bool isLocked, int storyNumber,
                                        const std::string& title, bool hideStoryNumber) {
    Listen();
    _storyListItemId = storyListItemId;
    SetIsNew(isNew);
    SetIsLocked(isLocked);
    // Clears the rank and text locks that a love story may have left on this row.
    HideLockViews();
    HideAllContent();
    if (_commonStoryContent) {
        _commonStoryContent->SetData(storyNumber, title, hideStoryNumber);
        ShowPart(_commonStoryContent, true);
    }
}

void StoryListItem::ShowLoveStoryItem(const Page::Gallan::GallanMemoryListItem& item) {
    Listen();
    _storyListItemId = item.masterId;
    SetIsNew(item.isNew);
    // Also restores the press animation if the row last showed a locked common story.
    SetIsLocked(false);
    HideLockViews();
    // The two locks are independent and can show together. An unlockExp of 300 with no lock text
    // shows only "300"; zero or less leaves that view hidden.
    if (item.unlockExp > 0) {
        Show(_expLockedView, true);
        SetText(_expText, std::to_string(item.unlockExp));
    }
    if (!item.lockText.empty()) {
        Show(_textLockedView, true);
        SetText(_lockText, item.lockText);
    }
    HideAllContent();
    // Love rows use the common content, with the number always visible, and not _loveStoryContent,
    // which stays hidden. Without the common part the row shows no number or title.
    if (_commonStoryContent) {
        _commonStoryContent->SetData(item.number, item.title, false);
        ShowPart(_commonStoryContent, true);
    }
}

}  // namespace Components::StoryListItem
