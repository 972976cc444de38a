/*
 * A voice list cell that remembers the id it was last filled with and passes it to the list's
 * delegate on a tap. SetData both fills the views and renews the button's listener, so it has to
 * run before a cell is used.
 */
#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Components::StoryListItem {

// One voice of a character's voice list; the active icon shows while that voice plays.
class VoiceListItem : public Engine::Copyable<VoiceListItem, Platform::Scroller::CellView> {
public:
    using StoryListItemOnClickDelegate = std::function<void(int voiceId)>;

    Engine::ObjectRef<Engine::GameObject> _newIcon;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    Engine::ObjectRef<Engine::Text> _title;
    Engine::ObjectRef<ButtonBase> _clickable;
    Engine::ObjectRef<Engine::GameObject> _icon;
    Engine::ObjectRef<Engine::GameObject> _iconActive;
    // May be empty; a tap then does nothing.
    StoryListItemOnClickDelegate onClickDelegate;

    void SetData(int voiceId, bool isNew, bool isLocked, const std::string& title, bool isActive);
    [[nodiscard]] int VoiceId() const { return _voiceId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Clears the button's listeners before adding its own, so repeated calls leave one.
    void Listen();

    int _voiceId = 0;

public:
    // Lists every ObjectRef member; a new one belongs here too. The id and the delegate are not
    // object references and stay out.
    static constexpr auto REFS =
        Engine::Refs(&VoiceListItem::_newIcon, &VoiceListItem::_lockedView, &VoiceListItem::_title,
                     &VoiceListItem::_clickable, &VoiceListItem::_icon, &VoiceListItem::_iconActive);
};

}  // namespace Components::StoryListItem
