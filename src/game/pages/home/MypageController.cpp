#include "pages/home/MypageController.h"

#include <cmath>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Time/Time.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "pages/home/EventBannerSlider.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "scene/AppliSceneManager.h"
#include "scene/PageParams.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"

namespace Page::Mypage {
namespace {

void History(const std::string& page, Zelvin::Game::Scene::TransferParamPtr param = nullptr) {
    AppliSceneManager::Instance()->ChangePrefabSceneHistory(page, std::move(param));
}

Components::Badge* MakeBadge(Engine::Transform* parent) {
    if (!parent) return nullptr;
    auto* go = Engine::GameObject::CreateUI("Badge", parent);
    Components::Badge::BuildTemplate(*go);
    go->SetActive(false);
    return go->GetComponent<Components::Badge>();
}

}  // namespace

void MypageController::Create() {
    setIsLoadingFinish(false);
    Engine::ObjectRef<MypageController> self(this);
    Initialize([self] {
        if (self) self->setIsLoadingFinish(true);
        // FIXME: the friend gift arrival and review popups follow here once their popup bodies land.
    });
}

void MypageController::CreateBadges() {
    _presentBoxBadge = MakeBadge(_presentBoxBadgeParent.Get());
    _friendBadge = MakeBadge(_friendBadgeParent.Get());
    _memoryBadge = MakeBadge(_memoryBadgeParent.Get());
    _challengeBadge = MakeBadge(_challengeBadgeParent.Get());
    _shopBadge = MakeBadge(_shopBadgeParent.Get());
}

void MypageController::Initialize(std::function<void()> callback) {
    // FIXME: header type Normal and a hidden footer once the facade's header calls land.
    CreateBadges();
    Engine::ObjectRef<MypageController> self(this);
    auto attach = [self](const Engine::ObjectRef<ButtonBase>& button, void (MypageController::*handler)()) {
        if (button) {
            button->onClick.AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
        }
    };
    attach(_questButton, &MypageController::OnClickQuest);
    attach(_gallanButton, &MypageController::OnClickGallan);
    attach(_gachaButton, &MypageController::OnClickGacha);
    const bool limited = LocalData::User && LocalData::User->IsLimitationContent();
    if (_patrolLock) _patrolLock->SetActive(limited);
    // FIXME: from the beginner challenge state once the challenge queries land.
    _isClearedBeginnerChallenge = true;
    // FIXME: owned cards loaded here once the card loader takes the stored player.

    auto created = Zelvin::Game::APIManager::Instance().CreateRequest<API::HomeNoticeRequest>();
    if (!created.Ok()) return;
    auto request = created.Value();
    request->Send(
        [self, callback](const API::HomeNoticeResponse& notice) {
            if (!self) return;
            self->ApplyNotice(notice);
            auto finish = [callback] {
                if (callback) callback();
            };
            const bool tutorial = LocalData::User && LocalData::User->IsTutorial();
            if (self->_characterConciergeView) {
                self->_characterConciergeView->Initialize(finish, tutorial, tutorial);
            } else {
                finish();
            }
        },
        {});
}

void MypageController::ApplyNotice(const API::HomeNoticeResponse& notice) {
    if (_eventBannerSlider) {
        if (notice.Banner.empty()) {
            _eventBannerSlider->GetGameObject()->SetActive(false);
        } else {
            _eventBannerSlider->Initialize(notice.Banner);
        }
    }
    // A notice without a badge entry means nothing is waiting.
    const ::User::UserBadge badge =
        notice.Badge && !notice.Badge->empty() ? notice.Badge->front() : ::User::UserBadge{};
    SetBadgeCount(_presentBoxBadge.Get(), badge.presentCount);
    SetBadgeCount(_friendBadge.Get(), badge.friendReceivingCount);

    // Likewise a user without patrol stages has no patrol to report.
    Engine::OptionalText finishedAt;
    if (notice.User && notice.User->Treasure && notice.User->Treasure->Stage &&
        !notice.User->Treasure->Stage->empty() && notice.User->Treasure->Stage->front()) {
        finishedAt = notice.User->Treasure->Stage->front()->finishedAt;
    }
    SetPatrolBadge(finishedAt);

    if (_isClearedBeginnerChallenge && badge.hasNotReceiveChallengeReward && _challengeBadge) {
        _challengeBadge->ShowExclamation();
        _challengeBadge->GetGameObject()->SetActive(true);
    }
    _informationLatestDisplayTime = badge.informationLatestDisplayTime;
    if (_infoNewIcon)
        _infoNewIcon->SetActive(LocalData::informationLatestDisplayTime < _informationLatestDisplayTime);
    // FIXME: the header's diamond sale mark from badge.hasProductSale once the header call lands.
}

void MypageController::SetBadgeCount(Components::Badge* badge, int count) {
    if (!badge) return;
    badge->GetGameObject()->SetActive(count > 0);
    if (count > 0) badge->ShowNum(count);
}

bool MypageController::PatrolFinished(const Engine::OptionalText& finishedAt, const Engine::DateTime& now) {
    if (!finishedAt || finishedAt->empty()) return false;
    auto end = Engine::DateTime::TryParse(*finishedAt);
    return end && (*end - now).TotalSeconds() <= 0.0;
}

void MypageController::SetPatrolBadge(const Engine::OptionalText& finishedAt) {
    _pulse = false;
    if (_patrolBadge) _patrolBadge->SetActive(false);
    if (!PatrolFinished(finishedAt, Zelvin::Game::GameDateTime::Now())) return;
    if (_patrolBadge) _patrolBadge->SetActive(true);
    _pulse = true;
    _pulseTime = 0.0f;
}

void MypageController::Update() {
    if (!_pulse || !_patrolBadge) return;
    // 1 -> 0.8 over a second and back, again and again.
    _pulseTime = std::fmod(_pulseTime + Engine::Time::DeltaTime(), 2.0f);
    const float t = _pulseTime < 1.0f ? _pulseTime : 2.0f - _pulseTime;
    const float scale = 1.0f - 0.2f * t;
    _patrolBadge->GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

std::optional<API::Gift> MypageController::GiftArrival(const std::vector<API::Gift>& gifts) {
    if (gifts.empty()) return std::nullopt;
    API::Gift total;
    for (const auto& gift : gifts) {
        total.count += gift.count;
        total.point += gift.point;
    }
    return total;
}

void MypageController::OnClickQuest() {
    History("quest/top");
}
void MypageController::OnClickGallan() {
    History("gallan_list", std::make_shared<SceneChangeParam::GallanParam>());
}
void MypageController::OnClickGacha() {
    History("gacha_top");
}
void MypageController::OnClickStory() {
    History("story");
}
void MypageController::OnClickCard() {
    History("cardtop");
}
void MypageController::OnClickShop() {
    History("shop");
}

void MypageController::OnClickFriend() {
    auto param = std::make_shared<SceneChangeParam::FriendParam>();
    param->PageType = SceneChangeParam::FriendParam::PAGE_TYPE::SEARCH;
    History("friend", param);
}

void MypageController::OnclickPatrol() {
    // FIXME: the "解放条件" popup for a player below rank 5 once the facade's text popup lands.
    if (LocalData::User && LocalData::User->IsLimitationContent()) return;
    History("patrol");
}

void MypageController::OnClickChallenge() {
    if (!_isClearedBeginnerChallenge) {
        History("challenge/beginner");
        return;
    }
    auto param = std::make_shared<SceneChangeParam::ChallengeListParam>();
    param->showReceivableChallengeTab = true;
    History("challenge/list", param);
}

void MypageController::OnClickInfo() {
    // FIXME: opens the information pages once the facade's web view lands.
    if (LocalData::informationLatestDisplayTime < _informationLatestDisplayTime) {
        if (_infoNewIcon) _infoNewIcon->SetActive(false);
        LocalData::informationLatestDisplayTime = _informationLatestDisplayTime;
        (void)LocalData::Save();
    }
}

void MypageController::RemapReferences(const Engine::CloneMap& map) {
    PrefabSceneRoot::RemapReferences(map);
    for (auto* ref : {&_presentBoxBadgeParent, &_friendBadgeParent, &_memoryBadgeParent,
                      &_challengeBadgeParent, &_shopBadgeParent}) {
        map.Remap(*ref);
    }
    for (auto* ref : {&_presentBoxBadge, &_friendBadge, &_memoryBadge, &_challengeBadge, &_shopBadge})
        map.Remap(*ref);
    map.Remap(_patrolBadge);
    map.Remap(_infoNewIcon);
    map.Remap(_characterConciergeView);
    for (auto* ref : {&_challengeButton, &_questButton, &_gallanButton, &_gachaButton, &_cardButton})
        map.Remap(*ref);
    map.Remap(_eventBannerSlider);
    map.Remap(_patrolLock);
}

}  // namespace Page::Mypage
