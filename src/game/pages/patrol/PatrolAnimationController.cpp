/*
 * Loads popup templates and answers through callbacks. The named requests pick a path and end in
 * one loader, which adds the common prefix and passes on either the template or the failure. A
 * rarity without a banner gives an empty path, which counts as a failure without any load.
 */
#include "pages/patrol/PatrolAnimationController.h"

#include <utility>

#include "Core/Templates.h"
#include "ui/FacadeBundles.h"

namespace Page::Patrol {

void PatrolAnimationController::LoadingAnimation(const std::string& path, Action action, Missing missing) {
    // Shared because notLoaded is copied into both load callbacks, and the copies have to use up
    // one and the same handler.
    auto shared = std::make_shared<Missing>(std::move(missing));
    auto notLoaded = [shared] {
        // Emptied before the call, so the handler runs at most once; with none given nothing
        // happens.
        if (auto run = std::exchange(*shared, nullptr)) run();
    };
    // The bare prefix names no bundle: asking the asset layer for it would only raise its
    // download error.
    if (path.empty()) {
        notLoaded();
        return;
    }
    FacadeBundles::Load(
        partrolPah + path,
        [action = std::move(action), notLoaded](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data);
            // A bundle can load and still hold no template.
            if (!asset) {
                notLoaded();
                return;
            }
            if (action) action(std::move(asset));
        },
        [notLoaded](const std::string&) { notLoaded(); });
}

std::string PatrolAnimationController::CompletePath(int rarity) {
    switch (rarity) {
        case 1:
            return NORMAL;
        case 2:
            return RARE;
        case 3:
            return SUPER_RARE;
        default:
            return {};
    }
}

void PatrolAnimationController::PatrolCompleteAnimation(int rarity, Action action, Missing missing) {
    LoadingAnimation(CompletePath(rarity), std::move(action), std::move(missing));
}

void PatrolAnimationController::PatrolPhotoGetAnimation(Action action, Missing missing) {
    LoadingAnimation(PHOTO, std::move(action), std::move(missing));
}

void PatrolAnimationController::ReportCompleteAnimation(Action action, Missing missing) {
    LoadingAnimation(REPORT, std::move(action), std::move(missing));
}

void PatrolAnimationController::ReportSubmitCompleteAnimation(Action action, Missing missing) {
    LoadingAnimation(SUBMISSION, std::move(action), std::move(missing));
}

}  // namespace Page::Patrol
