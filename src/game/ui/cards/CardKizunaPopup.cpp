/*
 * Points each bound button at one handler, which opens the same fixed notice whichever button was
 * pressed.
 */
#include "ui/cards/CardKizunaPopup.h"

#include <utility>

#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Components {

namespace {

// A fixed notice whose two buttons only close it.
void Notice(const char* title, const char* text) {
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok();
    PageKit::OpenText(title, text, std::move(layout));
}

}  // namespace

void CardKizunaPopup::Awake() {
    for (auto* button : {kizuna1.Get(), kizuna2.Get(), kizuna3.Get()}) {
        if (!button) continue;
        // Clearing first leaves a single handler on the button even if Awake runs again, so one
        // press opens one notice.
        button->onClick.RemoveAllListeners();
        PageKit::Bind(button, *this, &CardKizunaPopup::OnClickKizuna);
    }
}

void CardKizunaPopup::OnClickKizuna() {
    Notice("獲得方法", "「OOO」イベントで獲得できます。");
}

}  // namespace Components
