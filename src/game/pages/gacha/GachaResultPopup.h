#pragma once

#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace API::Gacha {
class GachaDrawResponse;
}
namespace Engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace Engine

namespace Page::Gacha {

class GachaRewardThumbnail;

// The body of the result popup: one large card for a single card, else a grid of small pictures,
// the first copy of each card the player did not own marked new.
class GachaResultPopup : public Engine::Copyable<GachaResultPopup, Engine::Behaviour> {
public:
    using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

    Engine::ObjectRef<Engine::GameObject> _rewardSingleArea;
    Engine::ObjectRef<GachaRewardThumbnail> _rewardSingleThumbnail;
    Engine::ObjectRef<Engine::Transform> _rewardMultiArea;
    Engine::ObjectRef<GachaRewardThumbnail> _thumbnailTemplate;

    void SetData(const API::Gacha::GachaDrawResponse& response, const Sprites& sprites);
    // The player's cards (before the draw is merged) hold none of this master.
    [[nodiscard]] static bool IsNewCard(int cardMasterId);
    static void OnClickThumbnail(int cardMasterId);

    static constexpr auto REFS =
        Engine::Refs(&GachaResultPopup::_rewardSingleArea, &GachaResultPopup::_rewardSingleThumbnail,
                     &GachaResultPopup::_rewardMultiArea, &GachaResultPopup::_thumbnailTemplate);
};

}  // namespace Page::Gacha
