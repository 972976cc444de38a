/*
 * Connects story rows to the FrontImage. Initialize finds the image, routes the root's front-image
 * click to it and leaves it hidden. Each row then becomes a parameter, its asset is registered for
 * PrefareResources to load, and Action hands the loaded object to FrontImage::ExecCmd, which takes
 * over the duty of calling onFinish.
 */
#include "story/FrontImageController.h"

#include <utility>

#include "Core/GameObject.h"
#include "story/StoryRoot.h"
#include "story/StoryScriptReader.h"
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story::Default {

namespace {

Engine::Routine Nothing() {
    co_return;
}

}  // namespace

void FrontImageController::Initialize(StoryRoot* root) {
    storyRoot = root;
    if (!frontImage) frontImage = GetGameObject()->GetComponentInChildren<FrontImage>(true);
    auto* image = frontImage.Get();
    if (!image) return;
    Engine::ObjectRef<FrontImage> target(image);
    // The click handler holds a reference to the image, not to this controller, and does nothing
    // once the image is gone.
    root->_OnClickFrontImageNext = [target] {
        if (auto* live = target.Get()) live->OnTouchNext();
    };
    image->Hide();
    image->GetGameObject()->SetActive(false);
}

std::unique_ptr<IStoryAction> FrontImageController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    FrontImageParam param;
    // Either a picture or a positive show number is enough; a row with neither leaves the
    // parameter at its defaults.
    if (!row.frontImg.empty() || row.frontImgShow > 0) {
        if (!row.frontImg.empty()) {
            std::string bundle;
            StoryUtil::DevidePath(row.frontImg, false, bundle, param.spriteName);
            frontMaskHolder.AddNeedAsset(bundle, param.spriteName);
        }
        // Only a row without text waits for a tap after its animation.
        param.isStop = row.message.empty();
        param.showIdx = row.frontImgShow;
        // Pieces 120 and -40 give the position (120, -40, 0); any other number of pieces keeps the
        // default position.
        if (StoryUtil::SplitList(row.fontImgXy).size() == 2) {
            // The reader refused a piece that is no integer.
            const auto xy = StoryScriptReader::ParseXy(row.fontImgXy).value_or(std::pair<int, int>{});
            param.pos = {static_cast<float>(xy.first), static_cast<float>(xy.second), 0.0F};
        }
    }
    return MakeAction(std::move(param));
}

Engine::Routine FrontImageController::PrefareResources(OnError onError) {
    return frontMaskHolder.PrefareResources(std::move(onError));
}

Engine::Routine FrontImageController::Action(FrontImageParam param, OnFinish onFinish) {
    auto* image = frontImage.Get();
    // With nothing to show or no image to show it on, the row finishes immediately and the message
    // and menu areas stay as they are.
    if ((param.spriteName.empty() && param.showIdx == 0) || !image) {
        onFinish();
        return Nothing();
    }
    // A show number without a picture passes null, which makes ExecCmd use its default mask.
    auto obj = param.spriteName.empty() ? nullptr : frontMaskHolder.GetAsset(param.spriteName);
    image->ExecCmd(obj, param.showIdx, param.pos, 1.0F, param.isStop, std::move(onFinish));
    // The message and menu areas are hidden for the front image; this controller does not switch
    // them back on.
    if (auto* root = storyRoot.Get()) {
        if (auto* area = root->sharedParts.messageArea.Get()) area->SetActive(false);
        if (auto* menu = root->sharedParts.menuArea.Get()) menu->SetActive(false);
    }
    return Nothing();
}

}  // namespace Zelvin::Game::Story::Default
