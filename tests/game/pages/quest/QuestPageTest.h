#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "Json/JsonUtility.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"
#include "UI/InputSimulator.h"
#include "front/QuestStaticClass.h"
#include "model/AppliEventManager.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneManager.h"
#include "scene/SceneTransitionController.h"
#include "ui/SimpleMessage.h"
#include "ui/popup/AssetPopups.h"

namespace QuestTest {

using Json = nlohmann::ordered_json;

// Quest pages against the dev server, both sides reading the dev content: main chapters 1 to 3
// (chapter 2 from rank 5) with stages 1 to 10, daily chapters 1 to 3 by weekday, the story
// event 1. The player starts as one of the named quest players of the content's accounts.
class QuestPageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        bundles.immediate = true;
        // The popups the pages open from their bundles.
        Components::RegisterAssetPopupTemplates();
        const std::string lock = "initial/components/popup/unlockconditionconfirmpopup";
        bundles.bundles[lock] = {
            std::make_shared<Engine::TemplateAsset>("unlockconditionconfirmpopup", lock)};
        LocalData::showTipsPageTypes = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 9, 10});
        QuestStaticClass::ResetFlags();
        AppliEventManager::ResetLimitPopupCount();
        LocalData::lastUsedDeckNoInQuest = 1;
        SetTime("2026-12-22 12:00:00");
        UsePlayer("questReady");
    }
    void TearDown() override {
        LocalData::showTipsPageTypes.reset();
        ResetClocks();
        master.reset();
        PageTest::TearDown();
    }

    // The named player `state` of the content's accounts, on the server and in LocalData.
    void UsePlayer(const std::string& state, const std::function<void(Json&)>& edit = {}) {
        std::ifstream file(std::string(CONTENT_API) + "/account.json");
        std::stringstream text;
        text << file.rdbuf();
        const Json accounts = Json::parse(text.str());
        Json user = accounts["newPlayer"];
        for (const auto& [key, value] : accounts["states"][state].items())
            user[key] = value;
        if (edit) edit(user);
        api.EditGameState(playerId, [&](Tools::DevGameState& game) { game.user = user; });
        auto read = ::User::FromJson(user.dump());
        ASSERT_TRUE(read.Ok());
        LocalData::User = read.Value();
        LocalData::User->tutorialAt = std::string("2026-01-01 10:00:00");
    }
    // AP of the player now.
    void SetAp(int ap) {
        LocalData::User->actionRecoveryAt = Engine::OptionalText{};
        LocalData::User->actionStock = ap - LocalData::User->MaxAction();
    }

    bool TapObject(Engine::GameObject* object) {
        if (!object) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(object)) return false;
        sim.Run();
        return true;
    }
    template <class Component>
    bool TapOn(const Component& component) {
        return component && TapObject(component->GetGameObject());
    }

    // The toasts on screen.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : Engine::FindObjectsOfType<SimpleMessage>())
            if (toast->textComment) out.push_back(toast->textComment->GetText());
        return out;
    }
    static std::vector<std::string> PopupTitles() {
        std::vector<std::string> titles;
        for (const auto& popup : TestSupport::OpenPopups())
            titles.push_back(popup.title);
        return titles;
    }
    static std::string PageName() { return AppliSceneManager::Instance()->pageName; }
    // The parameter of the last history change.
    template <class Param>
    static std::shared_ptr<Param> LastParam() {
        const auto& list = AppliSceneManager::Instance()->SceneParamList;
        return list.empty() ? nullptr : std::dynamic_pointer_cast<Param>(list.back());
    }
    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
    UiTest::FakeBundles bundles;
};

}  // namespace QuestTest
