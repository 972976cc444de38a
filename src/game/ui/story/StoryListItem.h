#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Components::StoryListItem {

// Shows or hides `object` and, for a button, its press animation: none while locked.
void ShowLocked(const Engine::ObjectRef<Engine::GameObject>& lockedView, ButtonBase* button, bool locked);

// The number and title of a plain story row.
class CommonStoryContent : public Engine::Copyable<CommonStoryContent, Engine::Behaviour> {
public:
    static constexpr const char* NUMBER_FORMAT = "第{0}話";

    Engine::ObjectRef<Engine::Text> _numberText;
    Engine::ObjectRef<Engine::Text> _titleText;

    // With `hideStoryNumber` the number is hidden; the title is always set.
    void SetData(int storyNumber, const std::string& title, bool hideStoryNumber);

    static constexpr auto REFS =
        Engine::Refs(&CommonStoryContent::_numberText, &CommonStoryContent::_titleText);
};

class LoveStoryContent : public Engine::Copyable<LoveStoryContent, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _numberText;
    Engine::ObjectRef<Engine::Text> _titleText;

    void SetData(const std::string& storyNumber, const std::string& title);

    static constexpr auto REFS = Engine::Refs(&LoveStoryContent::_numberText, &LoveStoryContent::_titleText);
};

// Looks of card and bond story rows; they carry nothing of their own.
class CardStoryContent : public Engine::Copyable<CardStoryContent, Engine::Behaviour> {};
class KizunaStoryContent : public Engine::Copyable<KizunaStoryContent, Engine::Behaviour> {};

// One row of a story list: one of the content parts, the new mark, the lock views. A tap reports
// the row id, locked or not; the owning list decides.
class StoryListItem : public Engine::Copyable<StoryListItem, Platform::Scroller::CellView> {
public:
    using StoryListItemOnClickDelegate = std::function<void(int storyListItemId)>;

    Engine::ObjectRef<CommonStoryContent> _commonStoryContent;
    Engine::ObjectRef<LoveStoryContent> _loveStoryContent;
    Engine::ObjectRef<CardStoryContent> _cardStoryContent;
    Engine::ObjectRef<KizunaStoryContent> _kizunaStoryContent;
    Engine::ObjectRef<Engine::GameObject> _newIcon;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    Engine::ObjectRef<ButtonBase> _clickable;
    Engine::ObjectRef<Engine::GameObject> _textLockedView;
    Engine::ObjectRef<Engine::Text> _lockText;
    Engine::ObjectRef<Engine::GameObject> _expLockedView;
    Engine::ObjectRef<Engine::Text> _expText;
    StoryListItemOnClickDelegate onClickDelegate;

    void ShowCommonStoryItem(int storyListItemId, bool isNew, bool isLocked, int storyNumber,
                             const std::string& title, bool hideStoryNumber);
    // A love row is never shown locked: its rank and text locks say why it is closed.
    void ShowLoveStoryItem(const Page::Gallan::GallanMemoryListItem& item);
    void HideAllContent();

    [[nodiscard]] int StoryListItemId() const { return _storyListItemId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetIsNew(bool isNew);
    void SetIsLocked(bool isLocked);
    void HideLockViews();
    void OnClick();
    void Listen();

    int _storyListItemId = 0;

public:
    static constexpr auto REFS = Engine::Refs(
        &StoryListItem::_commonStoryContent, &StoryListItem::_loveStoryContent,
        &StoryListItem::_cardStoryContent, &StoryListItem::_kizunaStoryContent, &StoryListItem::_newIcon,
        &StoryListItem::_lockedView, &StoryListItem::_clickable, &StoryListItem::_textLockedView,
        &StoryListItem::_lockText, &StoryListItem::_expLockedView, &StoryListItem::_expText);
};

}  // namespace Components::StoryListItem
