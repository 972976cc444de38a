/*
 * Runs the home page from its preparation to its menu clicks. Create() starts a chain of
 * callbacks: Initialize() sets up bars, badges and bundles, SendNotice() fetches the home notice,
 * ApplyNotice() puts it on the page, and AfterNotice() goes on through music, character and event
 * banner. One callback is handed down the whole chain, and only its call at the end marks the page
 * as loaded and starts ShowPopups(). A step that fails to call back therefore keeps the page
 * loading. The callbacks hold the page through an ObjectRef and check it, since it may be
 * destroyed while they wait.
 */
#include "pages/home/MypageController.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "app/Config.h"
#include "front/AppliAPIManager.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/AppliEventManager.h"
#include "model/Challenge.h"
#include "model/LocalData.h"
#include "model/Shop.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/home/EventBannerSlider.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "pages/home/PresentController.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/ChallengeListParam.h"
#include "scene/params/FriendParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/friend/FriendGiftRecievePopup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Mypage {
namespace {

// Badges start hidden and are switched on once there is something to show. A missing parent gives
// no badge, so code using the results has to check for null.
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
        if (!self) return;
        self->setIsLoadingFinish(true);
        // ShowPopups() gets the reference rather than `this`, since it can stay suspended longer
        // than the page lives.
        self->StartCoroutine(ShowPopups(self));
    });
}

ButtonBase* MypageController::ChallengeButton() const {
    return _challengeButton.Get();
}
ButtonBase* MypageController::QuestButton() const {
    return _questButton.Get();
}
ButtonBase* MypageController::GallanButton() const {
    return _gallanButton.Get();
}
ButtonBase* MypageController::GachaButton() const {
    return _gachaButton.Get();
}
ButtonBase* MypageController::CardButton() const {
    return _cardButton.Get();
}

// One slot shared by all instances of the page, created on first use. It is returned by reference
// so that other code can assign its function to it.
MypageController::StoryEventBanner& MypageController::storyEventBanner() {
    static StoryEventBanner banner;
    return banner;
}

MypageController::BundleDownload& MypageController::bundleDownload() {
    static BundleDownload download;
    return download;
}

Slot<bool(int)>& MypageController::isEventParticipation() {
    static ::Slot<bool(int)> rule;
    return rule;
}

void MypageController::CreateBadges() {
    _presentBoxBadge = MakeBadge(_presentBoxBadgeParent.Get());
    _friendBadge = MakeBadge(_friendBadgeParent.Get());
    _memoryBadge = MakeBadge(_memoryBadgeParent.Get());
    _challengeBadge = MakeBadge(_challengeBadgeParent.Get());
    _shopBadge = MakeBadge(_shopBadgeParent.Get());
}

void MypageController::Initialize(std::function<void()> callback) {
    _steps.clear();
    _steps.push_back("header");
    AC::CreateHeader();
    Bars::WhenHeaderReady(
        [](Components::Header& header) { header.ChangeType(Components::HeaderType::Normal); });
    // Has to come before the notice is applied, because ApplyNotice() and AfterNotice() write into
    // these badges.
    CreateBadges();
    // The home screen has no footer.
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });

    Engine::ObjectRef<MypageController> self(this);
    const bool limited = LocalData::User && LocalData::User->IsLimitationContent();
    if (_patrolLock) _patrolLock->SetActive(limited);

    // Read once and kept, so the button picture, the challenge badge and the click target follow
    // the same answer while the page is open. Without a user it becomes false, which selects the
    // beginner variant.
    _isClearedBeginnerChallenge = LocalData::User && LocalData::User->IsClearedBeginnerChallenge();
    if (_challengeButton) {
        auto& sprite =
            _isClearedBeginnerChallenge ? _challengeButtonSpriteNormal : _challengeButtonSpriteBeginner;
        // With no sprite assigned, the button keeps the picture it has.
        if (sprite) _challengeButton->SetImage(sprite, false);
    }

    _steps.push_back("cards");
    if (LocalData::User) {
        for (const auto& card : LocalData::User->Card)
            if (card) card->Load(false);
    }

    _steps.push_back("bundles");
    // Both download routes below end in this function, so the notice is requested only after the
    // bundles step has called back.
    auto send = [self, callback] {
        if (self) self->SendNotice(callback);
    };
    const std::vector<std::string> bundles{AC::GetPageAssetPath("present"),
                                           AC::GetPageAssetPath("shop/detail")};
    // An installed function replaces the asset manager completely and must call `send` itself, or
    // the notice is never requested.
    if (auto& download = bundleDownload()) {
        download(bundles, send);
    } else {
        AppliDownloadAssetManager::Instance().DownloadBundle(
            bundles,
            [send](const std::map<std::string, Zelvin::Networking::DownloadAsset::DownloadBundleInfo>&) {
                // The per-bundle results are not looked at; the chain goes on with whatever was
                // delivered.
                send();
            },
            true);
    }
}

// Can run several times for one page: a retry from the popup enters here again with the same
// callback, so the chain resumes where it stopped.
void MypageController::SendNotice(std::function<void()> callback) {
    auto created = AppliAPIManager::CreateRequest<API::HomeNoticeRequest>();
    Engine::ObjectRef<MypageController> self(this);
    if (!created.Ok()) {
        // No session to ask with: offer the retry instead of a page that never becomes ready.
        AppliAPIManager::PopupNotCreated([self, callback] {
            if (auto* page = self.Get()) page->SendNotice(callback);
        });
        return;
    }
    // Recorded only once a request exists, so attempts that ended in the retry popup leave no
    // entry in _steps.
    _steps.push_back("home/notice");
    // Failures take the front's error popups and retries; the chain waits for a good answer.
    created.Value()->Send(
        [self, callback](const API::HomeNoticeResponse& notice) {
            if (!self) return;
            self->ApplyNotice(notice);
            self->AfterNotice(callback);
        },
        {});
}

// The memory and shop badges come from local data, not from the notice. They are only switched on
// here; their hidden state comes from MakeBadge().
void MypageController::AfterNotice(std::function<void()> callback) {
    if (LocalData::User && LocalData::User->HasUnreadMemory() && _memoryBadge) {
        _memoryBadge->ShowExclamation();
        _memoryBadge->GetGameObject()->SetActive(true);
    }
    if (Logic::Shop::ExistsCanExchangeSelectTicket() && _shopBadge) {
        _shopBadge->ShowExclamation();
        _shopBadge->GetGameObject()->SetActive(true);
    }
    SetBirthdayEventButton();

    _steps.push_back("bgm");
    Engine::ObjectRef<MypageController> self(this);
    PlayBGM([self, callback] {
        if (!self) return;
        self->_steps.push_back("concierge");
        // Kept as a function because it has two callers: the character view once its first line is
        // done, or the code below directly when the page has no such view.
        auto banner = [self, callback] {
            if (!self) return;
            self->_steps.push_back("event banner");
            auto finish = [callback] {
                if (callback) callback();
            };
            // An installed banner step takes over the duty to call `finish`; until it does, the
            // page stays in its loading state.
            if (auto& install = storyEventBanner()) {
                install(self->_eventBannerArea.Get(), finish);
            } else {
                finish();
            }
        };
        const bool tutorial = LocalData::User && LocalData::User->IsTutorial();
        if (self->_characterConciergeView) {
            // The tutorial flag is passed twice: it turns off both the timed change of lines and
            // the voice. The view also calls `banner` when it finds no line to show, so the chain
            // goes on without one.
            self->_characterConciergeView->Initialize(banner, tutorial, tutorial);
        } else {
            banner();
        }
    });
}

void MypageController::PlayBGM(std::function<void()> callback) {
    using Names = Zelvin::Game::Sound::CueSheetNames;
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith({Names::OUTGAME, Names::INGAME, Names::GAME_SE},
                                                          std::move(callback));
}

// Reads the stored beginner challenge flag through SetChallengeBadge(), so Initialize() must have
// set it first.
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
    // Each level of the answer may be absent, so each is checked before the next is read. Only the
    // first stage counts; otherwise finishedAt stays empty and SetPatrolBadge() hides the mark.
    if (notice.User && notice.User->Treasure && notice.User->Treasure->Stage &&
        !notice.User->Treasure->Stage->empty() && notice.User->Treasure->Stage->front()) {
        finishedAt = notice.User->Treasure->Stage->front()->finishedAt;
    }
    SetPatrolBadge(finishedAt);
    SetChallengeBadge(notice);

    // Kept for OnClickInfo(), which stores it as the time seen. With 100 stored and 160 in the
    // notice the "new" icon shows; after a click both are 160 and it stays hidden.
    _informationLatestDisplayTime = badge.informationLatestDisplayTime;
    if (_infoNewIcon)
        _infoNewIcon->SetActive(LocalData::informationLatestDisplayTime < _informationLatestDisplayTime);
    // Copied by value, since the header callback may run after this method and its local badge are
    // gone.
    const bool sale = badge.hasProductSale;
    Bars::WhenHeaderReady([sale](Components::Header& header) { header.SetDiaSaleIcon(sale); });
}

// The source depends on the player's stage: during the beginner challenges the reward is looked up
// for the current step, afterwards the server's ready-made flag is used. Missing data leaves `due`
// false, which hides the badge.
void MypageController::SetChallengeBadge(const API::HomeNoticeResponse& notice) {
    bool due = false;
    if (!_isClearedBeginnerChallenge) {
        // Asked of the notice's player, not the stored one.
        if (notice.User) {
            const auto step = notice.User->GetCurrentBeginnerChallenge();
            due = notice.User->ExistReceivableChallengeReward(step.challengeId, step.challengeSettingId);
        }
    } else {
        due = notice.Badge && !notice.Badge->empty() && notice.Badge->front().hasNotReceiveChallengeReward;
    }
    if (!_challengeBadge) return;
    if (due) _challengeBadge->ShowExclamation();
    _challengeBadge->GetGameObject()->SetActive(due);
}

// Takes the first birthday event returned, with id 0 standing for none. The id is kept for
// OnClickBirthdayEvent(), which hands it to the participation rule.
void MypageController::SetBirthdayEventButton() {
    const auto events = AppliEventManager::GetEventMaster(AppliEventManager::EventType::BIRTHDAY,
                                                          AppliEventManager::TermType::BEFORE_END, 0);
    _birthdayEventId = events.empty() ? 0 : events.front().id;
    // Judged by an absent or empty tutorialAt, unlike the IsTutorial() checks elsewhere in this
    // class. A missing user counts as being in the tutorial here, while those other checks treat
    // it as not.
    const bool tutorial =
        !LocalData::User || !LocalData::User->tutorialAt || LocalData::User->tutorialAt->empty();
    if (_birthdayEventId == 0 || tutorial) {
        if (_birthdayEventButton) _birthdayEventButton->GetGameObject()->SetActive(false);
        return;
    }
    // The button appears at once; its picture follows when the bundle has loaded.
    if (_birthdayEventButton) _birthdayEventButton->GetGameObject()->SetActive(true);
    // Event 7 gives "partial/page/event/birthday7/textures/button/chara", so each event needs a
    // bundle under its own number.
    const std::string bundle =
        "partial/page/event/birthday" + std::to_string(_birthdayEventId) + "/textures/button/chara";
    // The callback needs only the image, so it holds that reference instead of the page and checks
    // it before use.
    Engine::ObjectRef<Engine::Image> icon = _birthdayCharaIcon;
    // A failed load leaves the picture as it was.
    FacadeBundles::Load(
        bundle,
        [icon](const FacadeBundles::Data& data) {
            auto sprite = FacadeBundles::FirstSprite(data);
            if (icon && sprite) icon->SetSprite(sprite);
        },
        [](const std::string&) {});
}

// Zero or a negative count hides the badge and leaves its old number alone. A null badge is
// accepted, as MakeBadge() may have made none.
void MypageController::SetBadgeCount(Components::Badge* badge, int count) {
    if (!badge) return;
    badge->GetGameObject()->SetActive(count > 0);
    if (count > 0) badge->ShowNum(count);
}

// A missing, empty or unreadable time counts as not finished. The end moment itself counts as
// finished: an end of 12:00:00 gives false at 11:59:59, with 1 second left, and true at 12:00:00,
// with 0.
bool MypageController::PatrolFinished(const Engine::OptionalText& finishedAt, const Engine::DateTime& now) {
    if (!finishedAt || finishedAt->empty()) return false;
    auto end = Engine::DateTime::TryParse(*finishedAt);
    return end && (*end - now).TotalSeconds() <= 0.0;
}

// Switches the mark off first, so a newer notice can also take it away. The end time is compared
// only in this call; Update() animates the mark but does not watch the clock, so a patrol ending
// later shows with the next notice applied.
void MypageController::SetPatrolBadge(const Engine::OptionalText& finishedAt) {
    _pulse = false;
    if (_patrolBadge) _patrolBadge->SetActive(false);
    if (!PatrolFinished(finishedAt, Zelvin::Game::GameDateTime::Now())) return;
    if (_patrolBadge) _patrolBadge->SetActive(true);
    _pulse = true;
    // Starts the pulse at full size, since time 0 gives scale 1.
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

// An empty list gives no value rather than a zero sum, which is how ShowPopups() knows to open
// nothing. Gifts with counts 1 and 2 and points 10 and 20 add 3 and 30 to the total.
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
    PageKit::Go("quest/top");
}
void MypageController::OnClickGallan() {
    PageKit::Go("gallan_list", std::make_shared<SceneChangeParam::GallanParam>());
}
void MypageController::OnClickGacha() {
    PageKit::Go("gacha_top");
}
void MypageController::OnClickStory() {
    PageKit::Go("story");
}
void MypageController::OnClickCard() {
    PageKit::Go("cardtop");
}
void MypageController::OnClickShop() {
    PageKit::Go("shop");
}

void MypageController::OnClickFriend() {
    auto param = std::make_shared<SceneChangeParam::FriendParam>();
    param->PageType = SceneChangeParam::FriendParam::PAGE_TYPE::SEARCH;
    PageKit::Go("friend", param);
}

void MypageController::OnclickPatrol() {
    // Asks the user again at the click instead of looking at the lock object set in Initialize(),
    // so a restriction lifted meanwhile opens the patrol.
    if (LocalData::User && LocalData::User->IsLimitationContent()) {
        // The rank in this message is fixed text, while the condition lives in
        // IsLimitationContent(); a change to one needs the other.
        PageKit::OpenText(
            "解放条件", "みまわりはユーザーランク5で解放します",
            {.size = PopupTypes::Size::S, .allowAutoClose = false, .cancel = PageKit::CloseButton()});
        return;
    }
    PageKit::Go("patrol");
}

// Follows the flag read in Initialize(), so the click leads where the button's picture and badge
// point.
void MypageController::OnClickChallenge() {
    if (!_isClearedBeginnerChallenge) {
        PageKit::Go("challenge/beginner");
        return;
    }
    auto param = std::make_shared<SceneChangeParam::ChallengeListParam>();
    param->showReceivableChallengeTab = true;
    PageKit::Go("challenge/list", param);
}

void MypageController::OnClickInfo() {
    AC::ShowInformation();
    // Same comparison as for the icon in ApplyNotice(). The seen time only moves forward, and
    // saving is skipped when there was nothing new.
    if (LocalData::informationLatestDisplayTime < _informationLatestDisplayTime) {
        if (_infoNewIcon) _infoNewIcon->SetActive(false);
        LocalData::informationLatestDisplayTime = _informationLatestDisplayTime;
        (void)LocalData::Save();
    }
}

void MypageController::OnClickBirthdayEvent() {
    auto& rule = isEventParticipation();
    // With no rule installed, participation counts as refused and the limit popup appears.
    if (!rule || !rule(_birthdayEventId)) {
        AppliEventManager::ShowLimitPopup();
        return;
    }
    auto param = std::make_shared<SceneChangeParam::QuestParam>();
    param->questType = Zelvin::Game::EnumList::QuestType::EVENT;
    PageKit::Go("quest/chapter_and_stage_list", param);
}

void MypageController::OnClickPresentBox() {
    Engine::ObjectRef<MypageController> self(this);
    // The body comes with the "present" page bundle, downloaded during preparation.
    FacadeBundles::Load(
        AC::GetPageAssetPath("present"),
        [self](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data, "MainContent");
            // The body is null when the bundle has no "MainContent" template, and it is passed on
            // like that.
            auto* body = asset ? Engine::Instantiate(*asset) : nullptr;
            Page::PresentBox::PresentController::OpenInPopup(
                body, [self](Page::PresentBox::PresentController& box) {
                    if (!self) return;
                    // The count arrives through a second callback, so the page is checked again
                    // there before its present badge is updated.
                    box.GetPresentBoxCount([self](int count) {
                        if (self) SetBadgeCount(self->_presentBoxBadge.Get(), count);
                    });
                });
        },
        [](const std::string&) {});
}

// Shows at most two popups, one after the other: first the gifts, then the review request. Being
// static, it reaches the page only through `self`, which is copied into the coroutine and has to
// be checked again after each wait.
Engine::Routine MypageController::ShowPopups(Engine::ObjectRef<MypageController> self) {
    const bool tutorial = LocalData::User && LocalData::User->IsTutorial();
    // Gifts: all that arrived, taken together (each one's arrival is kept in the sum).
    std::optional<API::Gift> gift;
    if (!tutorial && LocalData::Gift) gift = GiftArrival(*LocalData::Gift);
    // Without the template object no gift popup opens, and the stored gifts stay where they are.
    if (gift && self && self->_friendGiftRecievePopup) {
        auto* body = Engine::Instantiate(self->_friendGiftRecievePopup.Get());
        // Centred in the popup's body area, whatever its place on the page.
        if (auto* rt = body->GetTransform()->AsRect()) {
            rt->SetAnchorMin({0.5f, 0.5f});
            rt->SetAnchorMax({0.5f, 0.5f});
            rt->SetAnchoredPosition({0.0f, 0.0f});
        }
        // The clone copies the template's inactive state, so it has to be switched on.
        body->SetActive(true);
        if (auto* view = body->GetComponent<Components::FriendGiftRecievePopup>()) view->SetData(*gift);
        // Opened before the wait: temporaries of a co_await expression must not live across it.
        auto* popup = PageKit::OpenBody("ギフト受け取り", body,
                                        {.ok = PageKit::Ok(), .onClosed = [] {
                                             // Emptied on closing, not on opening: until then
                                             // LocalData::Gift still holds the gifts, and
                                             // afterwards the next visit to the page does not show
                                             // them again.
                                             LocalData::Gift = std::make_shared<std::vector<API::Gift>>();
                                             (void)LocalData::Save();
                                         }});
        // Waiting here keeps the review popup from opening on top of this one.
        co_await PageKit::WaitClosed(popup);
    }
    if (!tutorial && LocalData::showReviewPopup) {
        auto* popup =
            PageKit::OpenText("お願い",
                              "GALLAN OF MYRTH -LOVE MARVANE- をご利用いただきありがとうございます。\n"
                              "もしよろしければ、レビューにご協力お願いいたします。",
                              {.size = PopupTypes::Size::L,
                               .allowAutoClose = false,
                               .ok = PageKit::Ok([] { Engine::Application::OpenURL(Config::STORE_URL); }),
                               .cancel = PageKit::Cancel(),
                               .onClosed = [] {
                                   // Cleared on closing rather than in the OK action, so declining
                                   // also ends the request.
                                   LocalData::showReviewPopup = false;
                                   (void)LocalData::Save();
                               }});
        co_await PageKit::WaitClosed(popup);
    }
    // Reached with or without popups, so in the tutorial PopupsDone() turns true without any
    // having been shown.
    if (self) self->_popupsDone = true;
}

}  // namespace Page::Mypage
