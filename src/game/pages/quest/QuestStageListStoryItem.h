/*
 * Declares the reusable row for a story-only stage, which SetData refills and whose button passes
 * the current stage to a handler that is attached once.
 */
#pragma once

#include <functional>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Quest.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;
class User;

namespace Page::Quest {

// A stage that only plays a story: its episode number and title, with the new mark.
class QuestStageListStoryItem
    : public Engine::Copyable<QuestStageListStoryItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> _numberText;
    Engine::ObjectRef<Engine::Text> _titleText;
    Engine::ObjectRef<Engine::GameObject> _newIcon;
    Engine::ObjectRef<ButtonBase> _clickable;
    // Kept by value for the click listener, which runs when SetData's arguments may be gone.
    Logic::Stage _stage;
    // Set by the first AddOnClickEventOnce that finds a button; without one it stays false, so a
    // later call can still attach.
    bool _isAddedOnClickEvent = false;

    void SetData(const Logic::Stage& stage, const User& user);
    void AddOnClickEventOnce(std::function<void(const Logic::Stage&)> onClick);

protected:
    void OnDestroy() override;

public:
    static constexpr auto REFS =
        Engine::Refs(&QuestStageListStoryItem::_numberText, &QuestStageListStoryItem::_titleText,
                     &QuestStageListStoryItem::_newIcon, &QuestStageListStoryItem::_clickable);
};

}  // namespace Page::Quest
