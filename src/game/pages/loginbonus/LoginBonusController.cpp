/*
 * Turns the bonuses of the login into hidden panels and queue jobs, plays them one after another
 * and then changes to the next page. Create fills the queue, then starts the sound; the sound's
 * callback starts the download, and the download's callback gives the first panel's bundles to the
 * warmer. Update steps the warmer once a frame and starts the queue when a step returns false. The
 * callbacks hold a reference to the page that becomes null with it, so a late one does nothing.
 */
#include "pages/loginbonus/LoginBonusController.h"

#include <map>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/loginbonus/LoginBonusPanel.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"

namespace Page::LoginBonus {
namespace {

using Bonuses = std::vector<Logic::LoginBonus>;

// Null when the user, the login or its bonuses are absent; the callers then go on with no panels,
// and the page still reaches its queue.
const ::User::UserBonus* BonusesOf() {
    if (!LocalData::User || !LocalData::User->Login || !LocalData::User->Login->Bonus) return nullptr;
    return LocalData::User->Login->Bonus.get();
}

}  // namespace

// One slot shared by the whole program; Download uses it when it is filled and the asset manager
// otherwise.
LoginBonusController::BundleDownload& LoginBonusController::bundleDownload() {
    static BundleDownload download;
    return download;
}

void LoginBonusController::Create() {
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    setIsLoadingFinish(false);

    // Must come before the download: it fills _panelBundles, from which the first panel's pictures
    // are warmed.
    _queue = CreateQueue();
    _assetBundleNames.clear();
    if (const auto* bonuses = BonusesOf()) {
        // The order here differs from the order of showing, which does no harm: this list feeds
        // the download, while the warmer works from _panelBundles.
        for (const auto* list :
             {&bonuses->Daily, &bonuses->Beginner, &bonuses->Limited, &bonuses->Birthday}) {
            for (const auto& entry : *list) {
                if (!entry) continue;
                auto bonus = *entry;
                auto paths = bonus.AllAssetPath();
                _assetBundleNames.insert(_assetBundleNames.end(), paths.begin(), paths.end());
            }
        }
    }
    PreloadVoice([self = Engine::ObjectRef<LoginBonusController>(this)] {
        if (auto* page = self.Get()) page->Download();
    });
}

std::unique_ptr<Common::Queue::QueueScheduler> LoginBonusController::CreateQueue() {
    auto queue = std::make_unique<Common::Queue::QueueScheduler>();
    _panels.clear();
    _panelBundles.clear();
    const auto* bonuses = BonusesOf();
    if (!bonuses) return queue;
    // The order of these four loops is the order of showing. A beginner and a daily bonus give the
    // beginner job first, then the daily one. Null entries are skipped.
    for (const auto& bonus : bonuses->Birthday)
        if (bonus) queue->AddQueue(BirthdayBonus(*bonus));
    for (const auto& bonus : bonuses->Beginner)
        if (bonus) queue->AddQueue(BeginnerBonus(*bonus));
    for (const auto& bonus : bonuses->Limited)
        if (bonus) queue->AddQueue(EventBonus(*bonus));
    for (const auto& bonus : bonuses->Daily)
        if (bonus) queue->AddQueue(DailyBonus(*bonus));
    return queue;
}

std::shared_ptr<Common::Queue::IQueueObject> LoginBonusController::Add(
    const Engine::ObjectRef<Engine::GameObject>& panelTemplate, Logic::LoginBonus bonus) {
    auto* original = panelTemplate.Get();
    auto* copy = original ? Engine::Instantiate(original, GetTransform()) : nullptr;
    auto* panel = copy ? copy->GetComponent<LoginBonusPanel>() : nullptr;
    if (!panel) {
        // A template without its panel shows nothing; the queue goes on past it.
        struct Nothing final : Common::Queue::IQueueObject {
            void Excute(Callback callback) override {
                if (callback) callback();
            }
        };
        return std::make_shared<Nothing>();
    }
    copy->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform()->SetLocalRotation({});
    // Read before the bonus is moved into the panel, and after the check above, so that
    // _panelBundles and _panels keep the same length and order.
    _panelBundles.push_back(bonus.AllAssetPath());
    panel->Initialize(std::move(bonus), nullptr);
    _panels.emplace_back(panel);
    return LoginBonusPanel::Job(*panel);
}

std::shared_ptr<Common::Queue::IQueueObject> LoginBonusController::BirthdayBonus(Logic::LoginBonus bonus) {
    return Add(_birthdayBonus, std::move(bonus));
}

std::shared_ptr<Common::Queue::IQueueObject> LoginBonusController::BeginnerBonus(Logic::LoginBonus bonus) {
    return Add(_beginnerBonus, std::move(bonus));
}

std::shared_ptr<Common::Queue::IQueueObject> LoginBonusController::EventBonus(Logic::LoginBonus bonus) {
    return Add(_eventBonus, std::move(bonus));
}

std::shared_ptr<Common::Queue::IQueueObject> LoginBonusController::DailyBonus(Logic::LoginBonus bonus) {
    return Add(_dailyBonus, std::move(bonus));
}

std::vector<LoginBonusPanel*> LoginBonusController::Panels() const {
    std::vector<LoginBonusPanel*> panels;
    for (const auto& panel : _panels)
        if (auto* live = panel.Get()) panels.push_back(live);
    return panels;
}

void LoginBonusController::PreloadVoice(std::function<void()> callback) {
    using Names = Zelvin::Game::Sound::CueSheetNames;
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith(
        {Names::OUTGAME, Names::GAME_SE, Logic::LoginBonus::GetVoiceQueSheet()}, std::move(callback));
}

void LoginBonusController::Download() {
    // The first panel's pictures are decoded over the frames before it shows, the others' while
    // the panels before them play: a panel's first frame would otherwise decode a dozen at once.
    auto ready = [self = Engine::ObjectRef<LoginBonusController>(this)] {
        auto* page = self.Get();
        if (!page) return;
        // Without a panel there is no front element to take; the queue is then run with nothing
        // warmed here.
        if (!page->_panelBundles.empty()) page->_warmer.Add(page->_panelBundles.front());
        page->_warmingFirst = true;
        // The first step is taken at once. If it returns false the queue starts in this call, else
        // Update carries on from here.
        if (!page->_warmer.Step()) page->RunQueue();
    };
    if (_assetBundleNames.empty()) {
        ready();
        return;
    }
    if (auto& download = bundleDownload()) {
        download(_assetBundleNames, ready);
        return;
    }
    // The map of results is not read; the page goes on whenever the download calls back.
    AppliDownloadAssetManager::Instance().DownloadBundle(
        _assetBundleNames,
        [ready](const std::map<std::string, AppliDownloadAssetManager::DownloadBundleInfo>&) { ready(); },
        true);
}

void LoginBonusController::Update() {
    // Also false before the download ends, so these steps cannot start the queue early.
    if (!_warmingFirst) {
        _warmer.Step();
        return;
    }
    if (!_warmer.Step()) RunQueue();
}

void LoginBonusController::RunQueue() {
    // Cleared first, so that Update's later steps only decode and do not run the queue a second
    // time.
    _warmingFirst = false;
    for (const auto& bundles : _panelBundles)
        _warmer.Add(bundles);
    setIsLoadingFinish(true);
    if (!_queue) _queue = std::make_unique<Common::Queue::QueueScheduler>();
    _queue->Run([self = Engine::ObjectRef<LoginBonusController>(this)] {
        auto* page = self.Get();
        // Lets the page change happen once, even if the queue were to call back again.
        if (!page || page->_finished) return;
        page->_finished = true;
        if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabSceneHistory(NEXT_PAGE);
    });
}

}  // namespace Page::LoginBonus
