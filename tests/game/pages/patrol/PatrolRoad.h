#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Templates.h"
#include "FeatureRoad.h"
#include "Input/KeyCode.h"
#include "Time/Clock.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/Features.h"
#include "pages/home/MypageController.h"
#include "pages/patrol/PatrolCharaController.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "pages/patrol/PatrolController.h"
#include "pages/patrol/PatrolTopController.h"
#include "pages/patrol/ReportCompletePopup.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/WidgetTemplates.h"
#include "ui/header/Header.h"

namespace PatrolRoad {

using Page::Mypage::MypageController;
using Page::Patrol::PatrolController;
using Page::Patrol::PatrolState;
using Page::Patrol::PatrolTopController;
using Json = nlohmann::json;

constexpr const char* NOW = "2026-12-21 10:00:00";

// A rank-5 player at home taps "みまわり"; the patrol page and everything it shows come from the
// built dev content and the dev server, as in the client.
class PatrolRoadTest : public PagesTest::FeatureRoad {
protected:
    void TearDown() override {
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
        FeatureRoad::TearDown();
    }

    // The server's clock and the device's at `at`; the device's stands still.
    void SetTime(const std::string& at) {
        const auto time = *Engine::DateTime::TryParse(at);
        Engine::Clock::SetNow(time);
        api.SetServerTime(at);
        Zelvin::Game::GameDateTime::Reset(time);
    }

    static bool Idle() {
        auto* scenes = Zelvin::Game::SceneManager::Instance();
        return !scenes || !scenes->isProgressing();
    }
    bool ReachHome(const std::string& state) {
        if (!api.SetNewPlayerState(state).Ok()) return false;
        const std::string id = RegisterPlayer();
        playerId = id;
        auto* top = BootToTitle();
        if (!top || !TakeFirstDownload(*top)) return false;
        SetTime(NOW);
        AC::Instance()->UserLogin();
        return StepUntil(
            [&] {
                auto* home = Engine::FindObjectOfType<MypageController>();
                return home && home->isLoadingFinish() && Idle();
            },
            6000);
    }
    // Home's "みまわり" through the input path, then the page ready and its tips closed.
    PatrolTopController* OpenPatrol() {
        if (!TapLabel("みまわり")) return nullptr;
        PatrolTopController* page = nullptr;
        if (!StepUntil([&] { return (page = LivePage()) != nullptr && page->Prepared() && Idle(); }))
            return nullptr;
        Step(30);
        // The tips, the first time.
        if (StepUntil([] { return !Popup::popupList().empty(); }, 60)) TestSupport::PressButton("閉じる");
        StepUntil([] { return Popup::popupList().empty(); }, 120);
        Step(10);
        return page;
    }
    static PatrolTopController* LivePage() {
        for (auto* page : Engine::FindObjectsOfType<PatrolTopController>())
            if (!page->IsDestroyPending()) return page;
        return nullptr;
    }
    static bool TapLabel(const std::string& label) {
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) {
            if (text->GetText() != label || !text->GetGameObject()->ActiveInHierarchy()) continue;
            // The text lets taps through: the tap is aimed at the button it labels.
            Engine::GameObject* target = text->GetGameObject();
            for (auto* t = target->GetTransform(); t; t = t->Parent())
                if (t->GetGameObject()->GetComponent<ButtonBase>()) {
                    target = t->GetGameObject();
                    break;
                }
            return TestSupport::TapWhenReachable(target);
        }
        return false;
    }
    static std::string TopTitle() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().title;
    }
    static std::vector<std::string> TopButtons() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::vector<std::string>{} : popups.back().buttons;
    }
    std::vector<Json> Posts(const std::string& endpoint) const {
        std::vector<Json> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(Json::parse(call.post));
        return posts;
    }
    int CountOf(const std::string& endpoint) const { return static_cast<int>(Posts(endpoint).size()); }
    static std::string Remain() {
        auto* patrol = PatrolController::Instance();
        return patrol && patrol->ramainTime ? patrol->ramainTime->GetText() : std::string();
    }
    // The back key through the input path.
    static void PressBack() {
        Engine::InputSimulator sim;
        sim.KeyPress(Engine::KeyCode::Escape);
        sim.Run();
    }
    // A finished patrol paid by the page's view: the banner, then the return scene started.
    PatrolController* StartReturnScene() {
        if (!OpenPatrol()) return nullptr;
        auto* patrol = PatrolController::Instance();
        if (!patrol || !StepUntil([&] { return patrol->completedPanel.Get() != nullptr; })) return nullptr;
        Step(10);
        if (!TapLabel("タップして結果を見る")) return nullptr;
        return patrol->isStoryAuto ? patrol : nullptr;
    }
    // Steps `seconds` of frames (60 a second).
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The return scene from the banner to the reward popup, with shots on the way.
    void PlayReturnScene(const std::string& shotPrefix) {
        ASSERT_TRUE(StepUntil([] {
            auto* patrol = PatrolController::Instance();
            return patrol && patrol->completedPanel;
        })) << Diagnose();
        Step(20);
        bool ribbon = false;
        for (auto* text :
             PatrolController::Instance()->completedPanel->GetComponentsInChildren<Engine::Text>())
            ribbon = ribbon || text->GetText() == "ノーマル" || text->GetText() == "レア" ||
                     text->GetText() == "スーパーレア";
        EXPECT_TRUE(ribbon) << "the rarity's ribbon is in the banner";
        Screenshot(shotPrefix + "banner");
        ASSERT_TRUE(TapLabel("タップして結果を見る"));
        auto* patrol = PatrolController::Instance();
        ASSERT_TRUE(patrol->isComplete && patrol->isStoryAuto);
        const auto rows = patrol->patrolStoryList.size();
        ASSERT_GT(rows, 0u);
        // The first row comes 2.3 s after the tap, and its actors take their time.
        Seconds(2.3f + 1.2f);
        Screenshot(shotPrefix + "return_scene");
        ASSERT_TRUE(StepUntil(
            [] { return Engine::FindObjectOfType<Page::Patrol::PatrolComicGetPopup>() != nullptr; }, 60 * 20))
            << Diagnose();
        Step(30);
        Screenshot(shotPrefix + "photo");
    }

    std::string playerId;
};

}  // namespace PatrolRoad
