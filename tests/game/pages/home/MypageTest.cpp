/*
 * Runs the home page through its preparation against the dev server and checks what the player
 * then sees: badges, banners, the character's line, the gift and review popups and the patrol
 * lock. A test first arranges the server's answer and the LocalData statics, then calls Open and
 * steps until isLoadingFinish. That order matters, because the page reads both while it prepares.
 * LocalData, the game clock, the sound manager and the banner cache are shared by the whole
 * process, so the fixture sets them before a test and puts them back after it. The rules test at
 * the end calls static functions of the controller and needs no page.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/Templates.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOCharaConciergeHomeType.h"
#include "media/AppliSoundManager.h"
#include "net/api/GameDateTime.h"
#include "pages/Features.h"
#include "pages/home/EventBannerCell.h"
#include "pages/home/EventBannerSlider.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "scene/AppliSceneManager.h"
#include "ui/Badge.h"
#include "ui/Popup.h"
#include "ui/friend/FriendGiftRecievePopup.h"

namespace {

using Engine::GameObject;
using Page::Mypage::MypageController;
using Json = nlohmann::ordered_json;

// Builds a one-colour picture in memory, so that the banners need no image files among the test
// data.
std::string Png(int width, int height, Engine::Color color) {
    Engine::Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y, color);
    auto bytes = texture.EncodeToPNG();
    // PNG data contains zero bytes, so the string is built from the byte range; building it from a
    // C string would cut it at the first zero.
    return std::string(bytes.begin(), bytes.end());
}

// The home page built from its template on a 1136 × 640 canvas, against the dev server.
class MypageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // A picture left from an earlier test would already count as cached, and a wait on
        // Cached() would pass without any fetch.
        Page::Mypage::BannerPictureCache::Reset();
        Page::Mypage::BannerPictureCache::Instance().trustedHost = "127.0.0.1";
        // Sound counts as started for downloads; its sheets are not on this server, so the music
        // step goes on as after a failed preload.
        auto* sound = Zelvin::Game::AppliSoundManager::Instance();
        sound->isStartInitialize = true;
        sound->isLocalMode = false;
        // The page bundles are there already (the road test downloads them for real).
        download = MypageController::bundleDownload().Install(
            [this](const std::vector<std::string>& names, std::function<void()> done) {
                // The handler keeps the requested names for the test to compare and calls done at
                // once. The page's bundle step waits for that call, so a handler that never made
                // it would hold the preparation there.
                downloadedBundles = names;
                done();
            });

        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "ミナト"}});
        master.Put<DTO::DTOCharaConciergeHomeType>("chara/concierge/home/type", {{1, 1, "", "", "いつもの"}});
        master.Put<DTO::DTOCharaConciergeHome>("chara/concierge/home/3",
                                               {{1, 1, 0, 1, "normal", "おかえり。待ってたよ。", ""}});
        // The same id 3 appears in the chara record and in the table name chara/concierge/home/3
        // above. All three have to change together, or the character's line is no longer found.
        LocalData::User->nominateCharaId = 3;
        // Lower than the 200 that Notice() sends, so information counts as new until the player
        // opens it.
        LocalData::informationLatestDisplayTime = 100;
        // The client clock and the server clock are set to the same moment. Patrol times in the
        // tests are chosen around it: a stage finished at 08:00:00 is over by 09:00:00.
        Zelvin::Game::GameDateTime::Reset(Engine::DateTime(2031, 3, 1, 9, 0, 0));
        api.SetServerTime(std::string("2031-03-01 09:00:00"));

        WriteContent("banner/1.png", Png(485, 200, {0.35f, 0.55f, 0.9f, 1.0f}));
        WriteContent("banner/2.png", Png(485, 200, {0.95f, 0.6f, 0.2f, 1.0f}));
    }
    void TearDown() override {
        // The installed handler captures this fixture, or a local reference in the retry test, so
        // it is removed before either can be used after its test.
        download.Uninstall();
        // These statics outlive the fixture. A gift list or review flag left here would open a
        // popup in the next test that loads the page.
        LocalData::Gift.reset();
        LocalData::showReviewPopup = false;
        Zelvin::Game::AppliSoundManager::Instance()->isStartInitialize = false;
        Page::Mypage::BannerPictureCache::Reset();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        PageTest::TearDown();
    }

    MypageController* Open() { return PageTest::Open<MypageController>("mypage"); }

    // Prepares the server's side of the home/notice answer. Call it before Open(), since the page
    // asks for the notice during its preparation. The number of presents becomes the number on the
    // present badge.
    void Notice(int presents, std::vector<std::string> banners, Json treasure = Json::object()) {
        api.EditHome(playerId, [&](Tools::DevHomeState& home) {
            for (int i = 0; i < presents; ++i)
                home.AddPresent({{"kindId", 10}, {"assetId", 4}});
            home.badge = {{"informationLatestDisplayTime", 200}, {"hasNotReceiveChallengeReward", true}};
            for (const auto& banner : banners)
                home.banners.push_back(
                    {{"imageUrl", Url("/banner/" + banner)}, {"transition", "gacha_top:12"}});
            // Without a treasure argument noticeUser is left as it was, so the notice names no
            // patrol stage.
            if (!treasure.empty()) home.noticeUser = {{"Treasure", treasure}};
        });
    }

    // Lists the preparation steps done so far. It is streamed into the failed waits, where the
    // last name shows how far the page got before it stopped.
    static std::string Steps(const MypageController& page) {
        std::string text = "steps:";
        for (const auto& step : page.PreparationSteps())
            text += " " + step;
        return text;
    }

    TestSupport::MasterDataFixture master;
    std::vector<std::string> downloadedBundles;
    MypageController::BundleDownload::Token download;
};

TEST_F(MypageTest, TheNoticeSetsBadgesBannersAndTheCharacterBeforeThePageIsReady) {
    // The stage finished an hour before the fixture's clock, which is what turns the patrol badge
    // on.
    Notice(3, {"1.png", "2.png"}, {{"Stage", Json::array({{{"finishedAt", "2031-03-01 08:00:00"}}})}});
    // Every beginner challenge received (there are none in this master data): the challenge
    // badge follows the notice's flag.
    LocalData::User->Challenge = std::make_shared<::User::UserChallenge>();
    // Achieve is present but empty, which differs from not being set at all: there is an answer,
    // and it holds no achievements.
    LocalData::User->Challenge->Achieve.emplace();
    auto* page = Open();
    // Open() returns while the preparation is still under way; the wait below carries it to its
    // end.
    EXPECT_FALSE(page->isLoadingFinish());
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); })) << Steps(*page);
    // The pager shows one banner at a time, so only its picture is fetched.
    ASSERT_TRUE(StepUntil([&] {
        return Page::Mypage::BannerPictureCache::Instance().Cached(Url("/banner/1.png")) != nullptr;
    }));
    Step(3);

    std::vector<std::string> endpoints;
    for (const auto& call : api.Calls())
        endpoints.push_back(call.endpoint);
    // The steps after the notice, banner pictures included, add no entry to the recorded API
    // calls, so the notice is still the last one.
    EXPECT_EQ(endpoints.back(), "home/notice");

    ASSERT_TRUE(page->_presentBoxBadge);
    EXPECT_TRUE(page->_presentBoxBadge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->_presentBoxBadge->_text->GetText(), "3");
    EXPECT_FALSE(page->_friendBadge->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_challengeBadge->GetGameObject()->ActiveSelf());
    // The notice's 200 is later than the stored 100, so the icon marks unread information.
    EXPECT_TRUE(page->_infoNewIcon->ActiveSelf());
    EXPECT_TRUE(page->_patrolBadge->ActiveSelf());
    EXPECT_TRUE(page->PatrolBadgePulsing());
    // The pager's list is not one entry per banner: the two banners sent by the notice give four
    // entries here.
    EXPECT_EQ(page->_eventBannerSlider->_banner.size(), 4u);
    EXPECT_EQ(page->_characterConciergeView->serifText->GetText(), "おかえり。待ってたよ。");
    // The order is part of the check. Bundles come before the notice, and the character and the
    // banners come after it.
    EXPECT_EQ(page->PreparationSteps(), (std::vector<std::string>{"header", "cards", "bundles", "home/notice",
                                                                  "bgm", "concierge", "event banner"}));
    EXPECT_EQ(downloadedBundles, (std::vector<std::string>{"page/present/index", "page/shop/detail"}));
    Shot("mypage");

    // Opening the information stores the notice's time, 200 in place of 100. The two are then
    // equal and the icon goes off.
    ASSERT_TRUE(TapLabel("お知らせ"));
    EXPECT_FALSE(page->_infoNewIcon->ActiveSelf());
    EXPECT_EQ(LocalData::informationLatestDisplayTime, 200);
}

// A notice request that cannot be made (no player id to ask with) offers the retry; the page
// waits for it and becomes ready once the retried notice is answered.
TEST_F(MypageTest, ANoticeThatCannotBeMadeOffersTheRetryAndThePageWaitsForIt) {
    auto& save = Zelvin::Game::ZelvinSaveData::Data();
    // A copy, not a reference: the handler below clears the saved id, and the retry needs the old
    // value back.
    const std::string id = save.playerID;
    // Replaces the fixture's handler. Bundles are the last step before the notice, so clearing the
    // id here lets the header and the cards finish and makes only the notice impossible to send.
    download = MypageController::bundleDownload().Install(
        [&save](const std::vector<std::string>&, std::function<void()> done) {
            save.playerID.clear();
            done();
        });
    auto* page = Open();
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); })) << Steps(*page);
    // Further steps show that the page really waits: it neither becomes ready nor opens a second
    // popup.
    Step(10);
    EXPECT_FALSE(page->isLoadingFinish());
    auto open = TestSupport::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "通信エラー");
    EXPECT_EQ(open[0].buttons, (std::vector<std::string>{"いいえ", "はい"}));
    // A step is recorded when it is done, so home/notice is missing while its retry is pending.
    EXPECT_EQ(page->PreparationSteps(), (std::vector<std::string>{"header", "cards", "bundles"}));

    // The id has to be back before the tap, or the retried request would fail for the same reason
    // as the first.
    save.playerID = id;
    ASSERT_TRUE(TestSupport::TapButton("はい"));
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); })) << Steps(*page);
    EXPECT_EQ(api.Calls().back().endpoint, "home/notice");
    EXPECT_EQ(page->PreparationSteps(), (std::vector<std::string>{"header", "cards", "bundles", "home/notice",
                                                                  "bgm", "concierge", "event banner"}));
}

TEST_F(MypageTest, ANoticeWithoutBadgeEntryOrPatrolStageShowsNoBadges) {
    // Here the notice's Badge is an empty list instead of an object with counts. The page must
    // still become ready and treat each badge as off.
    ASSERT_TRUE(api.SetExtraPayload("home/notice", R"({"Badge":[]})").Ok());
    auto* page = Open();
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); })) << Steps(*page);
    EXPECT_FALSE(page->_presentBoxBadge->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_challengeBadge->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_patrolBadge->ActiveSelf());
    EXPECT_FALSE(page->_infoNewIcon->ActiveSelf());
    // No banners: the pager is hidden.
    EXPECT_FALSE(page->_eventBannerSlider->GetGameObject()->ActiveSelf());
    Shot("mypage-empty");
}

TEST_F(MypageTest, OnceReadyTheGiftsThenTheReviewRequestShowOneAfterTheOther) {
    // The user's points already include the gifts. 30 + 20 = 50 were given, so the popup shows 150
    // - 50 = 100 before and 150 after.
    LocalData::User->friend_ = 150;
    LocalData::Gift = std::make_shared<std::vector<API::Gift>>(std::vector<API::Gift>{{2, 30}, {1, 20}});
    LocalData::showReviewPopup = true;
    auto* page = Open();
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); })) << Steps(*page);
    Step(30);
    auto popups = TestSupport::OpenPopups();
    // One popup only: the review request waits until the gifts are closed.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "ギフト受け取り");
    // Both pending gifts are shown together, not just the first.
    auto* body = Popup::popupList().back()->bodyInstanceObject.Get();
    auto* gift = body->GetComponent<Components::FriendGiftRecievePopup>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->_count->GetText(), "3人");
    EXPECT_EQ(gift->_beforePointNumText->GetText(), "100");
    EXPECT_EQ(gift->_afterPointNumText->GetText(), "150");
    EXPECT_EQ(gift->_differencePointNumText->GetText(), "(+50)");
    Shot("mypage-gift");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    // Closing the popup empties the list but keeps the list object, so both are checked.
    EXPECT_TRUE(LocalData::Gift && LocalData::Gift->empty());

    popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "お願い");
    EXPECT_NE(popups[0].text.find("レビューにご協力お願いいたします。"), std::string::npos);
    EXPECT_FALSE(popups[0].allowAutoClose);
    Shot("mypage-review");
    // The list of opened addresses grows over the whole run, so the test compares with its size
    // before the tap.
    const auto opened = Engine::Application::OpenedURLs().size();
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    Step(30);
    ASSERT_EQ(Engine::Application::OpenedURLs().size(), opened + 1);
    EXPECT_EQ(Engine::Application::OpenedURLs().back(), Config::STORE_URL);
    EXPECT_FALSE(LocalData::showReviewPopup);
    EXPECT_TRUE(page->PopupsDone());
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST_F(MypageTest, InTheTutorialNeitherPopupShows) {
    LocalData::User->tutorialAt = std::string("");
    LocalData::Gift = std::make_shared<std::vector<API::Gift>>(std::vector<API::Gift>{{1, 10}});
    LocalData::showReviewPopup = true;
    auto* page = Open();
    // Waiting for PopupsDone matters: before the popup step has run, an empty popup list would
    // prove nothing.
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish() && page->PopupsDone(); })) << Steps(*page);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    // Nothing was shown, so nothing was cleared.
    EXPECT_TRUE(LocalData::showReviewPopup);
    EXPECT_FALSE(page->_birthdayEventButton->GetGameObject()->ActiveSelf());
    LocalData::showReviewPopup = false;
}

TEST_F(MypageTest, BelowRankFiveThePatrolButtonExplainsTheLock) {
    auto* page = Open();
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); })) << Steps(*page);
    // The rest of the test relies on the fixture's default user being below the rank limit, so it
    // stops here if that user changes.
    ASSERT_TRUE(LocalData::User->IsLimitationContent());
    EXPECT_TRUE(page->_patrolLock->ActiveSelf());
    ASSERT_TRUE(TapLabel("みまわり"));
    Step(30);
    const auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "解放条件");
    EXPECT_EQ(popups[0].text, "みまわりはユーザーランク5で解放します");
    EXPECT_EQ(popups[0].buttons, std::vector<std::string>{"閉じる"});
    EXPECT_FALSE(popups[0].allowAutoClose);
    // No page change while locked.
    EXPECT_NE(AppliSceneManager::Instance()->pageName, "patrol");
    Shot("mypage-patrol-locked");
    ASSERT_TRUE(TestSupport::TapButton("閉じる"));
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
}

TEST(MypageRules, PatrolBadgeBadgeCountsAndGifts) {
    const Engine::DateTime now(2031, 3, 1, 9, 0, 0);
    // The end time itself counts as finished: 09:00:00 at 09:00:00 is true, one second later is
    // false. An empty or absent time is never finished.
    EXPECT_TRUE(MypageController::PatrolFinished(std::string("2031-03-01 09:00:00"), now));
    EXPECT_TRUE(MypageController::PatrolFinished(std::string("2031-03-01 08:59:59"), now));
    EXPECT_FALSE(MypageController::PatrolFinished(std::string("2031-03-01 09:00:01"), now));
    EXPECT_FALSE(MypageController::PatrolFinished(std::string(""), now));
    EXPECT_FALSE(MypageController::PatrolFinished(std::nullopt, now));

    EXPECT_FALSE(MypageController::GiftArrival({}));
    // Gifts are summed into one arrival: 2 + 1 = 3 friends and 10 + 5 = 15 points. An empty list
    // gives no arrival at all, rather than one with zeros.
    auto gifts = MypageController::GiftArrival({{2, 10}, {1, 5}});
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->count, 3);
    EXPECT_EQ(gifts->point, 15);
}

}  // namespace
