/*
 * Fills one reward thumbnail: its picture, its new mark and its tap handler, skipping parts that
 * are not wired.
 */
#include "pages/gacha/GachaRewardThumbnail.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "ui/ButtonBase.h"

namespace Page::Gacha {

void GachaRewardThumbnail::SetRewardImage(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite || !_rewardImage) return;
    if (auto* image = _rewardImage->GetGameObject()->GetComponent<Engine::Image>()) {
        image->SetSprite(sprite);
        // White removes the placeholder tint, which would otherwise colour the sprite.
        image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void GachaRewardThumbnail::ShowNewIcon(bool shown) {
    if (auto* mark = _newImage.Get()) mark->SetActive(shown);
}

void GachaRewardThumbnail::AddOnClickListenerOnce(std::function<void()> action) {
    // An empty action returns before the flag is set, so a later call can still attach one.
    if (_isAddedOnClickListener || !_rewardImage || !action) return;
    _isAddedOnClickListener = true;
    _rewardImage->onClick.AddListener(std::move(action));
}

}  // namespace Page::Gacha
