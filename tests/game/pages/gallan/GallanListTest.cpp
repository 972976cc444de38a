/*
 * Opens the roster page on prepared player data, steps frames and taps, then compares the teams,
 * cells, tabs and badges on screen with what the tables and the player's memories call for. The
 * fixture's helpers read the page's own lists, so a test opens the page first and asserts that it
 * is there before using them. Teams and characters are numbered from 1 while the lists are indexed
 * from 0, with three characters to a team. The last test follows a tap on a cell up to the
 * requested page change and the parameter it carries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "GallanPagesTest.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/gallan/GallanTeam.h"
#include "pages/gallan/GallanTeamController.h"
#include "scene/params/GallanParam.h"
#include "ui/MemoryButton.h"

namespace {

using Json = nlohmann::ordered_json;
using Page::Gallan::GallanTeam;
using Page::Gallan::GallanTeamController;

class GallanListTest : public GallanTest::GallanPagesTest {
protected:
    // The result can be null when the page did not open, so callers assert it before going on.
    GallanTeamController* OpenList() {
        auto* page = Open<GallanTeamController>("gallan_list");
        Step(2);
        return page;
    }
    void Close(GallanTeamController* page) {
        if (page) Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
    // A cell without the badge object and one whose badge is inactive both give false, so a false
    // result does not tell them apart.
    static bool Badged(Engine::GameObject& cell) {
        auto* badge = cell.GetTransform()->Find("badgeFrame/Badge");
        return badge && badge->GetGameObject()->ActiveSelf();
    }
    // Tabs are keyed by team id, starting at 1; at() throws for a team that has no tab.
    static bool TabBadged(GallanTeamController& page, int teamId) {
        auto* tab = page._tabObjectList.at(teamId)->GetGameObject();
        auto* badge = tab->GetTransform()->Find("Badge");
        return badge && badge->GetGameObject()->ActiveSelf();
    }
    // An object without an image component and an image without a sprite both give the empty name,
    // which is what the failed bundle test compares with.
    static std::string SpriteName(Engine::GameObject& object) {
        auto* image = object.GetComponent<Engine::Image>();
        auto sprite = image ? image->GetSprite() : nullptr;
        return sprite ? sprite->Name() : std::string();
    }
    static std::vector<bool> Shown(GallanTeamController& page) {
        std::vector<bool> shown;
        for (const auto& [id, panel] : page._teamObjectList)
            shown.push_back(panel->ActiveSelf());
        return shown;
    }
};

TEST_F(GallanListTest, TeamsFollowTheTableAndEachTakesTheNamePictureOfItsPosition) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    ASSERT_EQ(page->GallanTeamList().size(), 4u);
    const std::vector<std::string> names = {"星華学園 生徒会", "月影寮", "陽だまり楽団", "蒼穹騎士団"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* team = page->GallanTeamList()[i].Get();
        EXPECT_EQ(team->_teamName->GetSprite()->Name(), "team_name_" + std::to_string(i + 1));
        ASSERT_EQ(team->CharaList().size(), 3u);
        // Picture numbers have two digits: the first cells of the four teams expect chara01,
        // chara04, chara07 and chara10, so the zero is added only for the first three.
        EXPECT_EQ(SpriteName(*team->CharaList()[0].Get()),
                  "chara" + std::string(i < 3 ? "0" : "") + std::to_string(i * 3 + 1));
        EXPECT_EQ(page->_tabObjectList.at(i + 1)->_text->GetText(), names[i]);
    }
    EXPECT_EQ(Shown(*page), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(page->_tabObjectList.at(1)->IsActiveLook());
    EXPECT_FALSE(page->_tabObjectList.at(2)->IsActiveLook());
    EXPECT_FALSE(page->_tabPref->ActiveSelf());
    EXPECT_FALSE(page->_teamPrefab->ActiveSelf());
    Shot("gallan_list_team1");

    ASSERT_TRUE(TapLabel("月影寮"));
    EXPECT_EQ(Shown(*page), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(page->_tabObjectList.at(1)->IsActiveLook());
    EXPECT_TRUE(page->_tabObjectList.at(2)->IsActiveLook());
    Shot("gallan_list_team2");
}

TEST_F(GallanListTest, BadgesShowUnreadStoriesAndVoicesOnly) {
    struct Case {
        const char* name;
        Json memory;
        int chara;  // the one cell expected badged, 0 for none
        int team;
    };
    const Json none = Json::array();
    const auto Story = [](int id, const char* viewedAt) {
        return Json{{"id", 1}, {"masterId", id}, {"viewedAt", viewedAt}, {"storyTypeId", 2}};
    };
    // The last two columns must agree: character 4, for example, is the first of team 2, so its
    // tab is badged as well. Both are 0 where nothing may be badged.
    const Case cases[] = {
        {"unread love story", {{"Story", {Story(20012, "")}}}, 1, 1},
        {"unread love story of a character not released yet", {{"Story", {Story(20101, "")}}}, 0, 0},
        {"unread card story", {{"Story", {Story(30045, "")}}}, 4, 2},
        {"unread voice", {{"Voice", {{{"id", 1}, {"masterId", 107001}, {"viewedAt", ""}}}}}, 7, 3},
        {"unread card and movie",
         {{"Card", {{{"id", 1}, {"masterId", 1002}, {"viewedAt", ""}, {"hasSpecial", 0}}}},
          {"Movie", {{{"id", 1}, {"masterId", 100102}, {"viewedAt", ""}}}}},
         0,
         0},
        {"everything read",
         {{"Story", {Story(20011, "2026-02-01 10:00:00")}},
          {"Voice", {{{"id", 1}, {"masterId", 101001}, {"viewedAt", "2026-02-01 10:00:00"}}}}},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UsePlayer("gallanMemories", [&](Json& user) {
            // All five lists start empty, so the entries of the case are the only memories that
            // can raise a badge.
            Json memory = {
                {"Story", none}, {"Card", none}, {"Voice", none}, {"Movie", none}, {"Comic", none}};
            for (const auto& [key, value] : c.memory.items())
                memory[key] = value;
            user["Memory"] = memory;
        });
        auto* page = OpenList();
        ASSERT_TRUE(page);
        for (const auto& team : page->GallanTeamList()) {
            for (size_t i = 0; i < team->CharaList().size(); ++i) {
                // The loop variable is a reference into the list, so the address difference is the
                // team's index. The first cell of the second team gives team 2 and character (2 -
                // 1) * 3 + 0 + 1 = 4.
                const int teamId = static_cast<int>(&team - &page->GallanTeamList()[0]) + 1;
                const int chara = (teamId - 1) * 3 + static_cast<int>(i) + 1;
                EXPECT_EQ(Badged(*team->CharaList()[i].Get()), chara == c.chara) << "character " << chara;
            }
        }
        for (int teamId = 1; teamId <= 4; ++teamId)
            EXPECT_EQ(TabBadged(*page, teamId), teamId == c.team) << "team " << teamId;
        EXPECT_EQ(page->GallanTeamList()[0]->hasUnread, c.team == 1);
        Close(page);
    }
}

TEST_F(GallanListTest, CellsAreBuiltWithoutTheirPicturesWhenTheBundleFails) {
    // The bundle has to go before the page opens, since the cells ask for their pictures while it
    // is being built.
    bundles.bundles.erase(PICTURES);
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->GallanTeamList().size(), 4u);
    for (const auto& team : page->GallanTeamList()) {
        ASSERT_EQ(team->CharaList().size(), 3u);
        for (const auto& cell : team->CharaList())
            EXPECT_EQ(SpriteName(*cell.Get()), "");
    }
    EXPECT_EQ(page->_tabObjectList.size(), 4u);
}

TEST_F(GallanListTest, ACellOpensItsMemoryPageKeepingTheRosterInTheHistory) {
    auto* page = OpenList();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("月影寮"));
    // The first cell of the second team is character 4, the id expected in the parameter below.
    ASSERT_TRUE(TapObject(page->GallanTeamList()[1]->CharaList()[0].Get()));
    EXPECT_EQ(ChangedTo(), "gallan");
    auto param = ChangedWith<SceneChangeParam::GallanParam>();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->charaId, 4);
    EXPECT_EQ(param->storyId, 0);
    EXPECT_FALSE(param->alreadyRead);
    EXPECT_EQ(param->hideSceneType, Zelvin::Game::Scene::HideSceneType::DISABLE);
    EXPECT_FALSE(AppliSceneManager::Instance()->SceneParamList.empty()) << "a change with history";
    AbortChange();
}

}  // namespace
