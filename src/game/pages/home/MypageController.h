#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Json/Json.h"
#include "Time/DateTime.h"
#include "app/Slot.h"
#include "net/api/Gift.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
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
class MypageController : public Engine::WithRefs<MypageController, Zelvin::Game::Scene::PrefabSceneRoot<>> {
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
    Engine::ObjectRef<Engine::GameObject> _eventBannerArea;
    Engine::ObjectRef<ButtonBase> _birthdayEventButton;
    Engine::ObjectRef<Engine::Image> _birthdayCharaIcon;
    std::shared_ptr<Engine::Sprite> _challengeButtonSpriteBeginner, _challengeButtonSpriteNormal;
    // Body of the gift arrival popup (an inactive object of the page, cloned per popup).
    Engine::ObjectRef<Engine::GameObject> _friendGiftRecievePopup;
    bool _isClearedBeginnerChallenge = true;
    std::int64_t _informationLatestDisplayTime = 0;

    using PrefabSceneRoot<>::Create;
    void Create() override;
    void Initialize(std::function<void()> callback);
    // The home music on the main slot once its sheets are loaded; `callback` also on a failed preload.
    static void PlayBGM(std::function<void()> callback);
    static void SetBadgeCount(Components::Badge* badge, int count);

    // The patrol is over (its end is now or past): the "done" mark shows and pulses.
    [[nodiscard]] static bool PatrolFinished(const Engine::OptionalText& finishedAt,
                                             const Engine::DateTime& now);
    // Pending friend gifts taken together: every gift's count and points, none when there are none.
    [[nodiscard]] static std::optional<API::Gift> GiftArrival(const std::vector<API::Gift>& gifts);

    // The menu buttons other pages point at (the tutorial home rewires them).
    [[nodiscard]] ButtonBase* ChallengeButton() const;
    [[nodiscard]] ButtonBase* QuestButton() const;
    [[nodiscard]] ButtonBase* GallanButton() const;
    [[nodiscard]] ButtonBase* GachaButton() const;
    [[nodiscard]] ButtonBase* CardButton() const;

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
    void OnClickBirthdayEvent();
    void OnClickPresentBox();

    // The story event banner step of the chain; the event pages install theirs, else it only calls
    // back.
    using StoryEventBanner = ::Slot<void(Engine::GameObject* area, std::function<void()> finish)>;
    static StoryEventBanner& storyEventBanner();
    // Downloads the page bundles the home screen opens later, then calls back; by default the
    // asset delivery with its loading indicator (tests put a stand-in here).
    using BundleDownload = ::Slot<void(const std::vector<std::string>& bundles, std::function<void()> done)>;
    static BundleDownload& bundleDownload();
    // The event entry rule of the birthday button; the event pages install theirs.
    static ::Slot<bool(int eventId)>& isEventParticipation();
    // Steps of the preparation chain reached so far, in order (tests and diagnostics).
    [[nodiscard]] const std::vector<std::string>& PreparationSteps() const { return _steps; }
    // The popups after the page is ready have all been shown and closed.
    [[nodiscard]] bool PopupsDone() const { return _popupsDone; }

    // The home notice applied (exposed for the tests of what it changes).
    void ApplyNotice(const API::HomeNoticeResponse& notice);
    [[nodiscard]] bool PatrolBadgePulsing() const { return _pulse; }

protected:
    void Update() override;

private:
    void CreateBadges();
    void SendNotice(std::function<void()> callback);
    void AfterNotice(std::function<void()> callback);
    void SetChallengeBadge(const API::HomeNoticeResponse& notice);
    void SetBirthdayEventButton();
    static Engine::Routine ShowPopups(Engine::ObjectRef<MypageController> self);
    std::vector<std::string> _steps;
    bool _popupsDone = false;
    int _birthdayEventId = 0;
    void SetPatrolBadge(const Engine::OptionalText& finishedAt);
    bool _pulse = false;
    float _pulseTime = 0.0f;

public:
    static constexpr auto REFS = Engine::Refs(
        &MypageController::_presentBoxBadgeParent, &MypageController::_friendBadgeParent,
        &MypageController::_memoryBadgeParent, &MypageController::_challengeBadgeParent,
        &MypageController::_shopBadgeParent, Engine::RunTime(&MypageController::_presentBoxBadge),
        Engine::RunTime(&MypageController::_friendBadge), Engine::RunTime(&MypageController::_memoryBadge),
        Engine::RunTime(&MypageController::_challengeBadge), Engine::RunTime(&MypageController::_shopBadge),
        &MypageController::_patrolBadge, &MypageController::_infoNewIcon,
        &MypageController::_characterConciergeView, &MypageController::_challengeButton,
        &MypageController::_questButton, &MypageController::_gallanButton, &MypageController::_gachaButton,
        &MypageController::_cardButton, &MypageController::_eventBannerSlider, &MypageController::_patrolLock,
        &MypageController::_eventBannerArea, &MypageController::_birthdayEventButton,
        &MypageController::_birthdayCharaIcon, &MypageController::_friendGiftRecievePopup);
};

}  // namespace Page::Mypage
