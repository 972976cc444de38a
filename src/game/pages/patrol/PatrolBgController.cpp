/*
 * Loads the row's background into the scene image; a row that names none returns without calling
 * back.
 */
#include "pages/patrol/PatrolBgController.h"

#include <string>
#include <utility>

#include "UI/Image.h"
#include "pages/patrol/PatrolPicture.h"

namespace Page::Patrol {

void PatrolBgController::StartAction(const PatrolEventData& eventData, Callback callback) {
    if (eventData.bg.empty()) return;
    LoadPicture(std::string(BG_BUNDLE) + eventData.bg, BgImage, std::move(callback));
}

}  // namespace Page::Patrol
