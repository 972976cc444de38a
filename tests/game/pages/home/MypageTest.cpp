#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Texture2D.h"
#include "Core/Templates.h"
#include "LoggedInTest.h"
#include "MasterDataFixture.h"
#include "Render/RenderSystem.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Text.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"
#include "masterdata/records/DTOCharaConciergeHomeType.h"
#include "net/api/GameDateTime.h"
#include "pages/home/EventBannerCell.h"
#include "pages/home/EventBannerSlider.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "ui/Badge.h"

namespace {

using Engine::GameObject;
using Page::Mypage::MypageController;
using Json = nlohmann::ordered_json;

std::string Png(int width, int height, Engine::Color color) {
    Engine::Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y, color);
    auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// The home page built from its template on a 1136 × 640 canvas, against the dev server.
class MypageTest : public PagesTest::LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        Engine::RenderOptions options;
        options.width = 1136;
        options.height = 640;
        auto attached = Engine::RenderSystem::Attach(options);
        ASSERT_TRUE(attached) << attached.GetError().message;
        Page::Mypage::BannerPictureCache::Reset();
        Page::Mypage::BannerPictureCache::Instance().trustedHost = "127.0.0.1";
        Page::Mypage::RegisterMypageTemplate();
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();

        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "ミナト"}});
        master.Put<DTO::DTOCharaConciergeHomeType>("chara/concierge/home/type", {{1, 1, "", "", "いつもの"}});
        master.Put<DTO::DTOCharaConciergeHome>("chara/concierge/home/3",
                                               {{1, 1, 0, 1, "normal", "おかえり。待ってたよ。", ""}});
        LocalData::User->nominateCharaId = 3;
        LocalData::informationLatestDisplayTime = 100;
        Zelvin::Game::GameDateTime::Reset(Engine::DateTime(2031, 3, 1, 9, 0, 0));
        api.SetServerTime(std::string("2031-03-01 09:00:00"));

        WriteContent("banner/1.png", Png(485, 200, {0.35f, 0.55f, 0.9f, 1.0f}));
        WriteContent("banner/2.png", Png(485, 200, {0.95f, 0.6f, 0.2f, 1.0f}));
    }
    void TearDown() override {
        Page::Mypage::BannerPictureCache::Reset();
        Engine::RenderSystem::Detach();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        LoggedInTest::TearDown();
    }

    MypageController* Open() {
        auto* root = Engine::Instantiate(Page::Mypage::MYPAGE_TEMPLATE, canvas->GetTransform());
        auto* page = root->GetComponent<MypageController>();
        page->Create(nullptr, "mypage");
        return page;
    }

    void Notice(int presents, std::vector<std::string> banners, Json treasure = Json::object()) {
        api.EditHome(playerId, [&](Tools::DevHomeState& home) {
            for (int i = 0; i < presents; ++i)
                home.AddPresent({{"kindId", 10}, {"assetId", 4}});
            home.badge = {{"informationLatestDisplayTime", 200}, {"hasNotReceiveChallengeReward", true}};
            for (const auto& banner : banners)
                home.banners.push_back(
                    {{"imageUrl", Url("/banner/" + banner)}, {"transition", "gacha_top:12"}});
            if (!treasure.empty()) home.noticeUser = {{"Treasure", treasure}};
        });
    }

    void Shot(const std::string& name) {
        const std::string dir = std::string(PAGE_SCREENSHOTS);
        std::filesystem::create_directories(dir);
        auto saved = Engine::RenderSystem::SaveScreenshot(dir + "/" + name + ".png");
        EXPECT_TRUE(saved) << saved.GetError().message;
    }

    TestSupport::MasterDataFixture master;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(MypageTest, TheNoticeSetsBadgesBannersAndTheCharacterBeforeThePageIsReady) {
    Notice(3, {"1.png", "2.png"}, {{"Stage", Json::array({{{"finishedAt", "2031-03-01 08:00:00"}}})}});
    auto* page = Open();
    EXPECT_FALSE(page->isLoadingFinish());
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
    // The pager shows one banner at a time, so only its picture is fetched.
    ASSERT_TRUE(StepUntil([&] {
        return Page::Mypage::BannerPictureCache::Instance().Cached(Url("/banner/1.png")) != nullptr;
    }));
    Step(3);

    std::vector<std::string> endpoints;
    for (const auto& call : api.Calls())
        endpoints.push_back(call.endpoint);
    EXPECT_EQ(endpoints.back(), "home/notice");

    ASSERT_TRUE(page->_presentBoxBadge);
    EXPECT_TRUE(page->_presentBoxBadge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->_presentBoxBadge->_text->GetText(), "3");
    EXPECT_FALSE(page->_friendBadge->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_challengeBadge->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_infoNewIcon->ActiveSelf());
    EXPECT_TRUE(page->_patrolBadge->ActiveSelf());
    EXPECT_TRUE(page->PatrolBadgePulsing());
    EXPECT_EQ(page->_eventBannerSlider->_banner.size(), 4u);
    EXPECT_EQ(page->_characterConciergeView->serifText->GetText(), "おかえり。待ってたよ。");
    Shot("mypage");

    page->OnClickInfo();
    EXPECT_FALSE(page->_infoNewIcon->ActiveSelf());
    EXPECT_EQ(LocalData::informationLatestDisplayTime, 200);
}

TEST_F(MypageTest, ANoticeWithoutBadgeEntryOrPatrolStageShowsNoBadges) {
    ASSERT_TRUE(api.SetExtraPayload("home/notice", R"({"Badge":[]})").Ok());
    auto* page = Open();
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
    EXPECT_FALSE(page->_presentBoxBadge->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_challengeBadge->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_patrolBadge->ActiveSelf());
    EXPECT_FALSE(page->_infoNewIcon->ActiveSelf());
    // No banners: the pager is hidden.
    EXPECT_FALSE(page->_eventBannerSlider->GetGameObject()->ActiveSelf());
    Shot("mypage-empty");
}

TEST(MypageRules, PatrolBadgeBadgeCountsAndGifts) {
    const Engine::DateTime now(2031, 3, 1, 9, 0, 0);
    EXPECT_TRUE(MypageController::PatrolFinished(std::string("2031-03-01 09:00:00"), now));
    EXPECT_TRUE(MypageController::PatrolFinished(std::string("2031-03-01 08:59:59"), now));
    EXPECT_FALSE(MypageController::PatrolFinished(std::string("2031-03-01 09:00:01"), now));
    EXPECT_FALSE(MypageController::PatrolFinished(std::string(""), now));
    EXPECT_FALSE(MypageController::PatrolFinished(std::nullopt, now));

    EXPECT_FALSE(MypageController::GiftArrival({}));
    auto gifts = MypageController::GiftArrival({{2, 10}, {1, 5}});
    ASSERT_TRUE(gifts);
    EXPECT_EQ(gifts->count, 3);
    EXPECT_EQ(gifts->point, 15);
}

}  // namespace
