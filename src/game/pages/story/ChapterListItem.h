/*
 * Declares a scroller cell that shows one chapter's label, lock mark and selected or unselected
 * background. Filling it stores a copy of the chapter, and a tap hands that data to the delegate
 * the strip installed.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::StoryList {

// One chapter of the story list's strip.
class ChapterListItem : public Engine::Copyable<ChapterListItem, Platform::Scroller::CellView> {
public:
    struct ChapterListItemData {
        int id = 0;
        std::string titleForListItem{};
        // Not drawn by this cell, which labels itself with titleForListItem; it travels along to
        // the click handlers.
        std::string title{};
        bool isLocked = false;
    };
    using OnClick = std::function<void(const ChapterListItemData&)>;

    Engine::ObjectRef<ButtonBase> _buttonBase;
    Engine::ObjectRef<Engine::Image> _backgroundImage;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    Engine::ObjectRef<Engine::Text> _labelText;
    // If the sprite for the current state is null, RefreshCellView leaves the image with the one
    // it had.
    std::shared_ptr<Engine::Sprite> _unselectedBackgroundSprite;
    std::shared_ptr<Engine::Sprite> _selectedBackgroundSprite;
    // Set on every fill by the strip.
    OnClick onClickDelegate;

    void SetData(const ChapterListItemData& data);
    // Only the selected look, from the strip's shared selection.
    void RefreshCellView() override;
    [[nodiscard]] const ChapterListItemData& Data() const { return _data; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Clears the button's listeners before adding its own, so repeated fills still give one call
    // per tap. Listeners added to this button elsewhere are lost at the next fill.
    void Listen();

    ChapterListItemData _data;

public:
    static constexpr auto REFS =
        Engine::Refs(&ChapterListItem::_buttonBase, &ChapterListItem::_backgroundImage,
                     &ChapterListItem::_lockedView, &ChapterListItem::_labelText);
};

}  // namespace Page::StoryList
