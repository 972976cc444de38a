#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/SkeletonData.h"
#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "OpenPopups.h"
#include "QuestPageTest.h"
#include "Scroller/Scroller.h"
#include "front/AppliAPIManager.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/BattleMainPlay.h"
#include "scene/params/RehearsalParam.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace RehearsalTest {

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rehearsal pages against the dev server: main stages 1 to 3 (stage 1 with raid levels 1 to 60),
// the players of the content's named rehearsal states.
class RehearsalPageTest : public QuestTest::QuestPageTest {
protected:
    void SetUp() override {
        QuestPageTest::SetUp();
        UsePlayer("rehearsalReady");
        // The detail's bundle carries the boost list the server reads, as the content build puts it.
        std::ifstream boosts(std::string(CONTENT_API) + "/battle.json");
        std::stringstream text;
        text << boosts.rdbuf();
        const std::string body = text.str();
        bundles.bundles["page/rehearsal/detail"] = {std::make_shared<Engine::TextAsset>(
            "battle", std::vector<std::uint8_t>(body.begin(), body.end()))};
        for (int stage = 1; stage <= 3; ++stage)
            AddPicture(Page::Rehearsal::RehearsalStaticClass::GetRehearsalStageThumbnailPath(0, stage));
    }
    // What the playback and result pages load: the figure base, the team's large cards, the
    // stages' backgrounds and titles, the reward popup and the special's band.
    void AddPlaybackBundles() {
        bundles.bundles["initial/sdchara/basesd/rehearsal_sd"] = {
            std::make_shared<Engine::TemplateAsset>("rehearsal_sd", "SdFigure"),
            std::make_shared<Engine::SkeletonData>(
                "sd_figure", FileBytes(std::string(CONTENT_API) + "/../figures/sd_figure.json"))};
        const std::string popup = "initial/components/popup/receiveassetpopup";
        bundles.bundles[popup] = {std::make_shared<Engine::TemplateAsset>("receiveassetpopup", popup)};
        const std::string band = Page::Rehearsal::RehearsalStaticClass::SPECIAL_REHEARSAL_LINE_PREFAB_PATH;
        bundles.bundles[band] = {std::make_shared<Engine::TemplateAsset>("event_emergency_4", band)};
        for (int card : {1001, 1003, 2001, 2003, 3001})
            AddPicture("partial/textures/card/l/" + std::to_string(card));
        for (int stage = 1; stage <= 3; ++stage) {
            AddPicture(Page::Rehearsal::RehearsalStaticClass::GetRehearsalBackgroundImagePath(0, stage));
            AddPicture(Page::Rehearsal::RehearsalStaticClass::GetRehearsalTitleImagePath(0, stage));
        }
    }
    // Starts stage `stageId` for `bp` with team `deckNo` (and for an event, the psyllium) on the
    // server and packs its answer as the detail does.
    std::shared_ptr<SceneChangeParam::RehearsalParam> Play(int stageId, int bp, int deckNo = 1,
                                                           int eventId = 0, bool psyllium = false) {
        API::BattleMainPlayPost post;
        post.masterId = stageId;
        post.eventId = eventId;
        post.battlePoint = bp;
        post.deckNo = deckNo;
        post.useSpecialEncountItem = psyllium;
        auto param = std::make_shared<SceneChangeParam::RehearsalParam>();
        param->eventId = eventId;
        param->stageId = stageId;
        param->battleMainPlayPost = std::make_shared<API::BattleMainPlayPost>(post);
        bool answered = false;
        auto heard = [&](const API::BattleMainPlayResponse& response) {
            param->user = response.User;
            for (const auto& reward : response.Reward.value_or(std::vector<Logic::Reward>{}))
                param->reward.push_back(std::make_shared<Logic::Reward>(reward));
            if (response.Battle) param->battle = std::make_shared<Logic::Battle>(*response.Battle);
            answered = true;
        };
        if (eventId > 0) {
            auto created = AppliAPIManager::CreateRequest<API::BattleEventPlay>();
            EXPECT_TRUE(created.Ok());
            created.Value()->SetData(post);
            created.Value()->Send(heard, {});
        } else {
            auto created = AppliAPIManager::CreateRequest<API::BattleMainPlay>();
            EXPECT_TRUE(created.Ok());
            created.Value()->SetData(post);
            created.Value()->Send(heard, {});
        }
        EXPECT_TRUE(StepUntil([&] { return answered; })) << "no start answer";
        Settle();
        return param;
    }
    // BP of the player now.
    void SetBp(int bp) {
        LocalData::User->battleRecoveryAt = Engine::OptionalText{};
        LocalData::User->battleStock = bp - LocalData::User->MaxBattle();
    }
    // A bundle holding one flat picture named after it.
    void AddPicture(const std::string& path) {
        bundles.bundles[path] = {TemplateParts::FlatSprite(Palette::GOLD, path.substr(path.rfind('/') + 1))};
    }

    // The cells the list shows now, in data order.
    static std::vector<Page::Rehearsal::RehearsalListItem*> Cells(Platform::Scroller::Scroller& scroller) {
        std::vector<Page::Rehearsal::RehearsalListItem*> cells;
        for (auto* cell : Engine::FindObjectsOfType<Page::Rehearsal::RehearsalListItem>())
            if (cell->active && cell->GetGameObject()->ActiveInHierarchy() && cell->dataIndex >= 0)
                cells.push_back(cell);
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
        (void)scroller;
        return cells;
    }
};

}  // namespace RehearsalTest
