#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace TestSupport {

// What a test sees of one open popup.
struct SeenPopup {
    std::string title;
    std::string text;
    // Button labels, left to right.
    std::vector<std::string> buttons;
    bool allowAutoClose = true;
};

// The open popups, oldest first, read the way a player sees them.
inline std::vector<SeenPopup> OpenPopups() {
    std::vector<SeenPopup> seen;
    for (const auto& popup : Popup::popupList()) {
        SeenPopup entry{popup->title(), popup->text(), {}, popup->options().allowAutoClose};
        for (const auto& button : popup->buttons())
            entry.buttons.push_back(button.title);
        seen.push_back(std::move(entry));
    }
    return seen;
}

// Presses the button labelled `label` on the popup opened last; false when it has none.
inline bool PressButton(const std::string& label) {
    const auto& list = Popup::popupList();
    if (list.empty()) return false;
    auto popup = list.back();
    const auto& buttons = popup->buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].title == label) {
            popup->OnClickButton(i);
            return true;
        }
    }
    return false;
}

}  // namespace TestSupport
