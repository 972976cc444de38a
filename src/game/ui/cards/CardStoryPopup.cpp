/*
 * Wires the story button, if bound, to a confirmation popup with fixed text.
 */
#include "ui/cards/CardStoryPopup.h"

#include <utility>

#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Components {

void CardStoryPopup::Awake() {
    if (auto* button = storyButton.Get()) {
        // Drops earlier listeners so that one press cannot open the popup twice.
        button->onClick.RemoveAllListeners();
        PageKit::Bind(button, *this, &CardStoryPopup::OnClickStory);
    }
}

void CardStoryPopup::OnClickStory() {
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok();
    PageKit::OpenText("ストーリー再生", "「タイトルタイトル」\nを再生しますか？", std::move(layout));
}

}  // namespace Components
