#pragma once

#include <functional>
#include <memory>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/User.h"

namespace Engine {
class GameObject;
class Toggle;
class Transform;
}  // namespace Engine
class ButtonBase;
class Card;
class Icon;

namespace Page::CardTop {

// One material candidate of the talent popup.
struct IconFrameData {
    std::shared_ptr<Card> card;
    User::UserItem item{};
    bool isLock = false;
    bool isMax = false;
    bool isOn = false;
};

// A cell of the talent popup's material list; its root carries the toggle.
class IconFrame : public Engine::Copyable<IconFrame, Platform::Scroller::CellView> {
public:
    using OnChange = std::function<void(IconFrameData&)>;
    static constexpr float ICON_SCALE = 1.4f;

    std::shared_ptr<IconFrameData> data;
    Engine::ObjectRef<::Icon> Icon;
    Engine::ObjectRef<Engine::GameObject> SelectedImage, Mask;
    Engine::ObjectRef<::Icon> iconObject;
    // Where the icon is made; the cell itself when not set.
    Engine::ObjectRef<Engine::Transform> IconHolder;
    Engine::ObjectRef<Engine::Toggle> toggle;
    // The popup the cell sits in; the long tap's detail popup opens over it.
    Engine::ObjectRef<Engine::GameObject> popupObject;

    void Create(std::shared_ptr<IconFrameData> frameData, OnChange callback);
    void CanSelect(bool isLock);
    void MaxSelect(bool isMax);
    void CheckIcon(bool isOn, const OnChange& callback);
    // Whether a lock message was shown (the candidate then stays unchosen).
    bool ShowErrorPopup(const IconFrameData& frameData);
    void OnLongTab();

    static constexpr auto REFS =
        Engine::Refs(&IconFrame::Icon, &IconFrame::SelectedImage, &IconFrame::Mask,
                     Engine::RunTime(&IconFrame::iconObject), Engine::Optional(&IconFrame::IconHolder),
                     &IconFrame::toggle, Engine::RunTime(&IconFrame::popupObject));

private:
    [[nodiscard]] bool ToggleOn() const;
};

}  // namespace Page::CardTop
