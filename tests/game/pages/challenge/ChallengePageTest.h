#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"
#include "UI/InputSimulator.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "net/api/GameDateTime.h"
#include "ui/popup/AssetPopups.h"

namespace ChallengeTest {

using Json = nlohmann::ordered_json;

// Challenge pages against the dev server, both sides reading the dev content's challenge tables:
// 1 the cumulative, 2 the daily, 3 the ten beginner steps, 4 and 5 "Event", 6 and 7 "EventDaily"
// challenges of the story event 1 (2026-12-01 05:00 to its completion 2027-01-17 04:59:59).
class ChallengePageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        // The reward popup's body, as its bundle would bring it.
        Components::RegisterAssetPopupTemplates();
        bundles.immediate = true;
        bundles.bundles["initial/components/popup/receiveassetpopup"] = {
            std::make_shared<Engine::TemplateAsset>("receiveassetpopup",
                                                    std::string(Components::ReceiveAssetPopup::TEMPLATE))};
        // The tips were seen before, unless a test says otherwise.
        LocalData::showTipsPageTypes = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
        SetTime("2026-12-20 12:00:00");
    }
    void TearDown() override {
        LocalData::showTipsPageTypes.reset();
        ResetClocks();
        master.reset();
        PageTest::TearDown();
    }

    // The player's level (experience 1000 is level 5) and participation flag on the server.
    void SetPlayer(int experience, int flagLimitation) {
        api.EditGameState(playerId, [&](Tools::DevGameState& state) {
            state.user["experience"] = experience;
            state.user["flagLimitation"] = flagLimitation;
        });
    }

    struct StepRow {
        int challengeId;
        int settingId;
        int contentId;
        std::string condition;
        int progress;
        // "" not achieved, "achieved", "received".
        std::string state;
        std::string at = "2026-12-20 11:00:00";
    };
    // The player's challenge rows on the server: one counter and (when achieved) one achievement
    // per step.
    void SetSteps(const std::vector<StepRow>& steps) {
        api.EditGameState(playerId, [&](Tools::DevGameState& state) {
            Json achieve = Json::array();
            Json progress = Json::array();
            int id = 1;
            for (const auto& step : steps) {
                progress.push_back({{"id", id},
                                    {"masterId", step.challengeId},
                                    {"challengeContentId", step.contentId},
                                    {"condition", step.condition},
                                    {"progress", step.progress},
                                    {"updatedAt", step.at}});
                if (!step.state.empty())
                    achieve.push_back({{"id", id},
                                       {"masterId", step.challengeId},
                                       {"challengeContentId", step.contentId},
                                       {"challengeSettingId", step.settingId},
                                       {"status", step.state == "received" ? 2 : 1},
                                       {"achievedAt", step.at},
                                       {"receivedAt", step.state == "received" ? step.at : ""},
                                       {"updatedAt", step.at}});
                ++id;
            }
            state.user["Challenge"] = {{"Achieve", achieve}, {"Progress", progress}};
        });
    }

    // Taps `object` through the input path.
    bool TapObject(Engine::GameObject* object) {
        if (!object) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(object)) return false;
        sim.Run();
        return true;
    }

    std::vector<std::string> Endpoints() const {
        std::vector<std::string> out;
        for (const auto& call : api.Calls())
            out.push_back(call.endpoint);
        return out;
    }
    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
    UiTest::FakeBundles bundles;
};

}  // namespace ChallengeTest
