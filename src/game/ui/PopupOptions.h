#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Math/Vector.h"
#include "app/Config.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

// The look and size presets of a popup, shared by both popup kinds and their options records.
struct PopupTypes {
    enum class Size { S = 0, M = 1, L = 2 };
    enum class ButtonImageTypes {
        OK_M = 0,
        OK_L = 1,
        CANCEL_M = 2,
        CANCEL_L = 3,
        OTHER_BLACK_M = 4,
        OTHER_BLACK_L = 5
    };

    // One look of a button slot, carried by the template.
    struct ButtonImageInfo {
        ButtonImageTypes buttonImageType = ButtonImageTypes::OK_M;
        std::shared_ptr<Engine::Sprite> sprite;
        std::shared_ptr<Engine::Material> textMaterial;
    };

    // One button to show; a button whose title is empty is not shown.
    class ButtonInfo {
    public:
        std::string title;
        ButtonImageTypes imageType = ButtonImageTypes::OK_M;
        Config::FontSize fontSize = Config::FontSize::size21;
        std::function<void()> onClick;
        // The back key presses this button.
        bool isNativeBackButton = false;
    };

    // Frame sizes in canvas units (canvas 1136 x 640).
    static std::map<Size, Engine::Vector2> DefaultSizeList() {
        return {{Size::S, {744.0f, 453.0f}}, {Size::M, {955.0f, 453.0f}}, {Size::L, {1097.0f, 526.0f}}};
    }
    // The full-size popup's frame whatever size its options ask: the whole canvas.
    static std::map<Size, Engine::Vector2> FullSizeList() {
        return {{Size::S, {1136.0f, 640.0f}}, {Size::M, {1136.0f, 640.0f}}, {Size::L, {1136.0f, 640.0f}}};
    }
};

// A fresh record per popup, applied with SetOptions before Open.
class PopupOptions {
public:
    std::optional<std::string> cancelButtonTitle;
    std::function<void()> cancelButtonDelegate;
    std::optional<std::string> okButtonTitle;
    std::function<void()> okButtonDelegate;
    std::function<void()> openAnimationEndDelegate;
    std::function<void()> closeAnimationStartDelegate;
    std::function<void()> closeAnimationEndDelegate;
    // A button with an action also closes the popup, before the action runs.
    bool allowAutoClose = true;
    bool showTitle = true;
    // The buttons, left to right; when none, built from the two shortcuts.
    std::optional<std::vector<PopupTypes::ButtonInfo>> buttonInfoList;
    PopupTypes::Size size = PopupTypes::Size::S;
    // The back key reaches this popup's back-key button.
    bool enableNativeBackButton = true;
    // False: the closed popup is only hidden and kept, and closeAnimationEndDelegate does not run.
    bool enableCloseAnimationFinishDelegate = true;
};

// The options of a tabbed popup: no title switch, a tab switch, and an M frame by default.
class PopupTabOptions {
public:
    std::optional<std::string> cancelButtonTitle;
    std::function<void()> cancelButtonDelegate;
    std::optional<std::string> okButtonTitle;
    std::function<void()> okButtonDelegate;
    std::function<void()> openAnimationEndDelegate;
    std::function<void()> closeAnimationStartDelegate;
    std::function<void()> closeAnimationEndDelegate;
    // A button with an action also closes the popup, after the action runs.
    bool allowAutoClose = true;
    std::optional<std::vector<PopupTypes::ButtonInfo>> buttonInfoList;
    PopupTypes::Size size = PopupTypes::Size::M;
    bool enableNativeBackButton = true;
    bool enableCloseAnimationFinishDelegate = true;
    // Choosing a tab shows its own body.
    bool enableSwitchTabButton = true;
};
