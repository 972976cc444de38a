/*
 * Hides the narration box first and shows it again only when the row has text, so a silent row
 * never keeps the previous row's line.
 */
#include "pages/patrol/PatrolMessageController.h"

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "app/AC.h"

namespace Page::Patrol {

void PatrolMessageController::StartAction(const PatrolEventData& eventData, Callback callback) {
    if (_box) _box->SetActive(false);
    if (!eventData.message.empty()) {
        if (MessageBox) MessageBox->SetText(AC::ReplaceNewlineCode(eventData.message));
        if (_box) _box->SetActive(true);
    }
    // Runs within the same call with or without text, so narration does not hold up the caller.
    if (callback) callback();
}

}  // namespace Page::Patrol
