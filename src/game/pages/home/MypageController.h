#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Core/Object.h"
#include "Json/Json.h"
#include "Time/DateTime.h"
#include "net/api/Gift.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Components {
class Badge;
}
class ButtonBase;

namespace Page::Mypage {

class EventBannerSlider;
class MypageCharacterConciergeView;

// The home screen "mypage": prepares the badges, the banners and the favourite character from
// the home notice, and leads to the main screens.
class MypageController : public Zelvin::Game::Scene::PrefabSceneRoot<> {
public:
    Engine::ObjectRef<Engine::Transform> _presentBoxBadgeParent, _friendBadgeParent, _memoryBadgeParent,
        _challengeBadgeParent, _shopBadgeParent;
    Engine::ObjectRef<Components::Badge> _presentBoxBadge, _friendBadge, _memoryBadge, _challengeBadge,
        _shopBadge;
    Engine::ObjectRef<Engine::GameObject> _patrolBadge;
    Engine::ObjectRef<Engine::GameObject> _infoNewIcon;
    Engine::ObjectRef<MypageCharacterConciergeView> _characterConciergeView;
    Engine::ObjectRef<ButtonBase> _challengeButton, _questButton, _gallanButton, _gachaButton, _cardButton;
    Engine::ObjectRef<EventBannerSlider> _eventBannerSlider;
    Engine::ObjectRef<Engine::GameObject> _patrolLock;
    bool _isClearedBeginnerChallenge = true;
    std::int64_t _informationLatestDisplayTime = 0;

    using PrefabSceneRoot<>::Create;
    void Create() override;
    void Initialize(std::function<void()> callback);
    static void SetBadgeCount(Components::Badge* badge, int count);

    // The patrol is over (its end is now or past): the "done" mark shows and pulses.
    [[nodiscard]] static bool PatrolFinished(const Engine::OptionalText& finishedAt,
                                             const Engine::DateTime& now);
    // Pending friend gifts taken together: every gift's count and points, none when there are none.
    [[nodiscard]] static std::optional<API::Gift> GiftArrival(const std::vector<API::Gift>& gifts);

    void OnClickQuest();
    void OnClickGallan();
    void OnClickGacha();
    void OnClickStory();
    void OnClickCard();
    void OnClickShop();
    void OnClickFriend();
    void OnclickPatrol();
    void OnClickChallenge();
    void OnClickInfo();

    // The home notice applied (exposed for the tests of what it changes).
    void ApplyNotice(const API::HomeNoticeResponse& notice);
    [[nodiscard]] bool PatrolBadgePulsing() const { return _pulse; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    void CreateBadges();
    void SetPatrolBadge(const Engine::OptionalText& finishedAt);
    bool _pulse = false;
    float _pulseTime = 0.0f;
};

}  // namespace Page::Mypage
