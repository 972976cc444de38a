#pragma once

#include <string_view>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The popup templates, laid out at the design size 1136 x 640.
class PopupTemplates {
public:
    static constexpr std::string_view POPUP = "components/popup/Popup";
    // The same window over the whole canvas.
    static constexpr std::string_view POPUP_FULL = "components/popup/PopupFull";
    static constexpr std::string_view POPUP_TAB = "components/popup/PopupTab";
    // A body that shows one text.
    static constexpr std::string_view TEXT_BODY = "components/popup/PopupText";
    static constexpr int BUTTON_SLOTS = 3;

    static void Register();
    // A text body carrying `text`, not yet placed in a popup.
    static Engine::GameObject* CreateTextBody(const std::string_view text,
                                              Engine::Transform* parent = nullptr);
};
