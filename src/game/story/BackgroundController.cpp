/*
 * Shows a story's background as two layers, front and back, each with a picture and an optional
 * filter. generateActionFromCSVRow turns a row into a parameter and registers its sprite with
 * spriteHolder, PrefareResources loads what was registered, and Action fetches the sprite by name,
 * so they have to run in that order. Action then sets both layers at once through SetBG or blends
 * through CrossFadeBG. Both paths end with the same picture in both layers, which lets a later
 * filter-only row keep the current picture.
 */
#include "story/BackgroundController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "story/StoryManager.h"
#include "story/StoryUtil.h"

namespace Zelvin::Game::Story::Default {

namespace {

// A routine with no work, for paths that have finished before they return.
Engine::Routine Nothing() {
    co_return;
}

void Activate(const Engine::ObjectRef<Engine::Image>& image) {
    if (auto* live = image.Get()) live->GetGameObject()->SetActive(true);
}

}  // namespace

void BackgroundController::Initialize(StoryRoot* root) {
    (void)root;
    Activate(_frontImage);
    Activate(_frontFilter);
    Activate(_backImage);
    Activate(_backFilter);
}

std::unique_ptr<IStoryAction> BackgroundController::generateActionFromCSVRow(
    const ::DTO::DTODefaultStory& row) {
    // A row with no picture and a filter number of 0 or less makes no action, so the current
    // background stays.
    if (row.bg.empty() && row.bgFilter <= 0) return nullptr;
    StoryActionBGParam param;
    param._filter_sprite = row.bgFilter;
    param._effectNo = row.bgEffect;
    // Only the exact IMMEDIATE_SHOW text gives an immediate change; an empty or unknown value
    // crossfades.
    param._faceActionType =
        static_cast<int>(row.bgShow == IMMEDIATE_SHOW ? ChangeMode::IMMEDIATELY : ChangeMode::CROSSFADE);
    if (!row.bg.empty()) {
        std::string bundle;
        StoryUtil::DevidePath(row.bg, false, bundle, param._sprite);
        spriteHolder.AddNeedAsset(bundle, param._sprite);
    }
    return MakeAction(std::move(param));
}

Engine::Routine BackgroundController::PrefareResources(OnError onError) {
    return spriteHolder.PrefareResources(std::move(onError));
}

Engine::Routine BackgroundController::Action(StoryActionBGParam param, OnFinish onFinish) {
    auto sprite = param._sprite.empty() ? nullptr : spriteHolder.GetAsset(param._sprite);
    std::shared_ptr<Engine::Sprite> filter;
    // The row's number is used unchanged as a 0-based index: with two filters, 1 picks the second
    // and 2 picks none. Picking none removes the filter shown so far.
    if (param._filter_sprite >= 0 && param._filter_sprite < static_cast<int>(_filterList.size())) {
        filter = _filterList[static_cast<std::size_t>(param._filter_sprite)];
    }
    auto mode = static_cast<ChangeMode>(param._faceActionType);
    // Skipping and stepping back override the row's mode, so no fade delays onFinish.
    if (StoryManager::Exists() &&
        (StoryManager::Instance()->isSkipNow || StoryManager::Instance()->isBackNow)) {
        mode = ChangeMode::IMMEDIATELY;
    }
    if (mode == ChangeMode::IMMEDIATELY) {
        SetBG(sprite, filter);
        onFinish();
        return Nothing();
    }
    return CrossFadeBG(std::move(sprite), std::move(filter), std::move(onFinish));
}

void BackgroundController::SetImage(ImageType type, const std::shared_ptr<Engine::Sprite>& sprite,
                                    const std::shared_ptr<Engine::Sprite>& filter) {
    auto* image = (type == ImageType::Front ? _frontImage : _backImage).Get();
    auto* filterImage = (type == ImageType::Front ? _frontFilter : _backFilter).Get();
    // A null sprite keeps the picture already there, which filter-only rows depend on, while a
    // null filter clears the old one.
    if (image && sprite) image->SetSprite(sprite);
    if (filterImage) filterImage->SetSprite(filter);
}

void BackgroundController::SetBG(const std::shared_ptr<Engine::Sprite>& sprite,
                                 const std::shared_ptr<Engine::Sprite>& filter) {
    SetImage(ImageType::Front, sprite, filter);
    SetImage(ImageType::Back, sprite, filter);
    SetFrontImageAlpha(1.0F);
}

void BackgroundController::SetImageAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

void BackgroundController::SetLayerAlpha(Engine::Image* image, Engine::Image* filter, float alpha) {
    SetImageAlpha(image, alpha);
    // A filter image without a sprite stays at alpha 0 whatever its layer's alpha is.
    if (filter) SetImageAlpha(filter, filter->GetSprite() ? alpha : 0.0F);
}

void BackgroundController::SetFrontImageAlpha(float alpha) {
    SetLayerAlpha(_frontImage.Get(), _frontFilter.Get(), alpha);
}

void BackgroundController::SetBackImageAlpha(float alpha) {
    SetLayerAlpha(_backImage.Get(), _backFilter.Get(), alpha);
}

Engine::Routine BackgroundController::CrossFadeBG(std::shared_ptr<Engine::Sprite> sprite,
                                                  std::shared_ptr<Engine::Sprite> filter, OnFinish onFinish) {
    Engine::ObjectRef<BackgroundController> self(this);
    // The new picture goes into the back layer and fades in while the front layer, still holding
    // the old one, fades out.
    SetImage(ImageType::Back, sprite, filter);
    float timer = 0.0F;
    while (timer <= fadeTime) {
        auto* live = self.Get();
        if (!live) co_return;
        // With fadeTime 0.3 and frames of 0.2 seconds, t is 0, then about 0.67, and the loop ends
        // at 0.4 without reaching 1. For a fadeTime of 0, t is 1 at once, which avoids dividing by
        // zero.
        const float t = fadeTime > 0.0F ? timer / fadeTime : 1.0F;
        live->SetBackImageAlpha(t);
        live->SetFrontImageAlpha(1.0F - t);
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    auto* live = self.Get();
    if (!live) co_return;
    // Without this copy the front layer would return to full alpha with the old picture.
    if (auto* front = live->_frontImage.Get(); front && live->_backImage) {
        front->SetSprite(live->_backImage->GetSprite());
    }
    if (auto* frontFilter = live->_frontFilter.Get(); frontFilter && live->_backFilter) {
        frontFilter->SetSprite(live->_backFilter->GetSprite());
    }
    live->SetFrontImageAlpha(1.0F);
    onFinish();
}

}  // namespace Zelvin::Game::Story::Default
