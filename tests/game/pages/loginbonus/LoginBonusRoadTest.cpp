#include <gtest/gtest.h>

#include <algorithm>

#include "Assets/AssetBundle.h"
#include "Audio/AudioLibrary.h"
#include "FeatureRoad.h"
#include "Input/Input.h"
#include "UI/InputSimulator.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "pages/loginbonus/DailyLoginBonus.h"
#include "pages/loginbonus/EventLoginBonus.h"
#include "pages/loginbonus/LoginBonusController.h"
#include "pages/loginbonus/LoginBonusPanel.h"
#include "scene/SceneManager.h"
#include "ui/WidgetTemplates.h"
#include "ui/header/Header.h"

namespace {

using Page::LoginBonus::LoginBonusController;
using Page::LoginBonus::LoginBonusPanel;

// A player of the dev content's state "loginBonus" logging in from the title, against the built
// content: the login chain opens the login bonus page, whose panels lead home; the day turns at
// 05:00 on the server clock.
class LoginBonusRoadTest : public PagesTest::FeatureRoad {
protected:
    void SetUp() override {
        FeatureRoad::SetUp();
        ASSERT_TRUE(api.SetNewPlayerState("loginBonus").Ok());
    }
    static LoginBonusPanel* Shown() {
        auto* page = Engine::FindObjectOfType<LoginBonusController>();
        if (!page) return nullptr;
        for (auto* panel : page->Panels())
            if (panel->GetGameObject()->ActiveInHierarchy()) return panel;
        return nullptr;
    }
    static bool AtHome() {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return AppliSceneManager::Instance()->pageName == "mypage" && scenes && !scenes->isProgressing() &&
               !Engine::FindObjectOfType<LoginBonusController>();
    }
    // Ends every panel as a player does: the back key on each one shown.
    int EndEveryPanel() {
        int ended = 0;
        while (StepUntil([] { return Shown() != nullptr || AtHome(); }, 2000) && !AtHome()) {
            StepUntil([] { return false; }, 30);
            Engine::InputSimulator sim;
            sim.KeyPress(Engine::KeyCode::Escape);
            sim.Run();
            ++ended;
            if (ended > 10) break;
        }
        return ended;
    }
    // The player's first login of 2026-12-20 from the title, the initial data on the device
    // already: it leads on to the first panel.
    bool FirstLoginOfTheDay() {
        api.SetServerTime(std::string("2026-12-20 05:00:00"));
        RegisterPlayer();
        if (!BootToTitle()) return false;
        DownloadInitialBundles();
        AC::Instance()->UserLogin();
        return StepUntil([] { return Shown() != nullptr; }, 6000);
    }
    // Whether every picture of the panel's bundles at hand is decoded already, its theme's
    // included (a check that finds one left decodes it).
    static bool PicturesDecoded(LoginBonusPanel& panel) {
        const auto wanted = panel.Bonus().AllAssetPath();
        bool theme = false;
        for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles()) {
            if (std::find(wanted.begin(), wanted.end(), bundle->Name()) == wanted.end()) continue;
            if (bundle->LoadNextTexture()) return false;
            theme = theme || bundle->Name() == wanted.back();
        }
        return theme;
    }
    std::vector<std::string> Granted() {
        std::vector<std::string> out;
        auto* page = Engine::FindObjectOfType<LoginBonusController>();
        if (!page) return out;
        for (auto* panel : page->Panels())
            out.push_back(std::to_string(panel->Bonus().masterId) + "/" + std::to_string(panel->Bonus().day));
        return out;
    }
};

TEST_F(LoginBonusRoadTest, ADayOfBonusesEndsAtHomeAndTheNextDayBeginsAtFive) {
    Platform::Audio::FakeAudio audio;
    ASSERT_TRUE(FirstLoginOfTheDay()) << Diagnose();
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "loginbonus");
    // Beginner, both limited bonuses, then the daily one.
    EXPECT_EQ(Granted(), (std::vector<std::string>{"4/1", "2/1", "5/1", "1/1"}));
    Step(30);
    EXPECT_EQ(audio.PlayingCount("outgame", "mypage"), 1) << "the home music plays during the panels";
    if (auto* header = Components::Header::Instance()) {
        EXPECT_FALSE(header->GetGameObject()->ActiveInHierarchy());
    }
    EXPECT_EQ(EndEveryPanel(), 4);
    ASSERT_TRUE(StepUntil([] { return AtHome(); }, 3000)) << Diagnose();

    // 04:59:59 of the next date is still the same game day: straight home.
    api.SetServerTime(std::string("2026-12-21 04:59:59"));
    api.ClearCalls();
    AC::Instance()->UserLogin();
    bool sawBonusPage = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            sawBonusPage = sawBonusPage || Engine::FindObjectOfType<LoginBonusController>() != nullptr;
            const auto calls = Endpoints();
            return std::count(calls.begin(), calls.end(), "home/notice") > 0 && AtHome();
        },
        6000))
        << Diagnose();
    EXPECT_FALSE(sawBonusPage);

    // 05:00:00: a new game day, the daily bonus one day on.
    api.SetServerTime(std::string("2026-12-21 05:00:00"));
    AC::Instance()->UserLogin();
    ASSERT_TRUE(StepUntil([] { return Shown() != nullptr; }, 6000)) << Diagnose();
    EXPECT_EQ(Granted(), (std::vector<std::string>{"4/2", "2/2", "5/2", "1/2"}));
    // The daily panel plays the day's voice from the downloaded sheet.
    EXPECT_EQ(EndEveryPanel(), 4);
    ASSERT_TRUE(StepUntil([] { return AtHome(); }, 3000)) << Diagnose();
}

// A panel's pictures are decoded before its first frame: the first panel's over the frames before
// it shows, each later one's while the panels before it play.
TEST_F(LoginBonusRoadTest, EachPanelsPicturesAreDecodedBeforeItShows) {
    Platform::Audio::FakeAudio audio;
    ASSERT_TRUE(FirstLoginOfTheDay()) << Diagnose();
    auto* page = Engine::FindObjectOfType<LoginBonusController>();
    const auto panels = page->Panels();
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_TRUE(PicturesDecoded(*panels[0]));
    Step(60);
    ASSERT_EQ(Shown(), panels[0]);
    for (std::size_t i = 1; i < panels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(PicturesDecoded(*panels[i]));
    }
    EXPECT_EQ(EndEveryPanel(), 4);
    ASSERT_TRUE(StepUntil([] { return AtHome(); }, 3000)) << Diagnose();
}

TEST_F(LoginBonusRoadTest, TheDailyPanelSpeaksTheDaysVoiceOnce) {
    Platform::Audio::FakeAudio audio;
    api.SetServerTime(std::string("2026-12-20 10:00:00"));
    const std::string id = RegisterPlayer();
    ASSERT_TRUE(api.SetLoginBonus(id, std::string(R"({"Daily":[{"id":1,"masterId":1,"day":1}]})")).Ok());
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    ASSERT_TRUE(TakeFirstDownload(*top)) << Diagnose();
    AC::Instance()->UserLogin();
    ASSERT_TRUE(
        StepUntil([] { return dynamic_cast<Page::LoginBonus::DailyLoginBonus*>(Shown()) != nullptr; }, 6000))
        << Diagnose();
    auto* daily = dynamic_cast<Page::LoginBonus::DailyLoginBonus*>(Shown());
    ASSERT_TRUE(StepUntil([&] { return daily->_completeAll; }, 1200));
    const auto starts = std::count(audio.calls.begin(), audio.calls.end(), "start 09_loginBonus/login_01");
    EXPECT_EQ(starts, 1) << Diagnose();
    Screenshot("loginbonus_daily_road");
}

}  // namespace
