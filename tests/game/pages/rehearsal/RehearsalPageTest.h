#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/TextAsset.h"
#include "OpenPopups.h"
#include "QuestPageTest.h"
#include "Scroller/Scroller.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace RehearsalTest {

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
