#pragma once

#include <string>

#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "StoryPagesTest.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/popup/AssetPopups.h"

namespace GallanTest {

// The character pages over loopback, on the content's "gallanMemories": characters 1 (rank 10),
// 2 (rank 5, the favourite), 3, 4, 7 and 10 known; love story 20011 read and 20012 new, card story
// 2011 read and 2012 new, card story 30045 of character 4 new, voice 101001 read and 101002 new,
// voice 107001 of character 7 new, movie 100101 read and 100102 new, cards 1001 and 1005 (special,
// owned with talent 1) viewed and 1002 new. Character 10's love stories start in 2030.
class GallanPagesTest : public StoryPagesTest::StoryPagesTest {
protected:
    static constexpr const char* PICTURES = "initial/textures/page/gallan";

    void SetUp() override {
        StoryPagesTest::SetUp();
        UsePlayer("gallanMemories");
        // The server's answers carry the player's tutorial time: done.
        ASSERT_TRUE(api.SetTutorialAt(playerId, "2026-01-01 10:00:00"));
        GivePictures();
        // The reward popup's body, as its bundle would bring it.
        bundles.bundles["initial/components/popup/receiveassetpopup"] = {
            std::make_shared<Engine::TemplateAsset>("receiveassetpopup",
                                                    std::string(Components::ReceiveAssetPopup::TEMPLATE))};
    }

    // The roster's character pictures, "chara01" to "chara12".
    void GivePictures() {
        auto& assets = bundles.bundles[PICTURES];
        assets.clear();
        for (int id = 1; id <= 12; ++id) {
            const std::string name = std::string("chara") + (id < 10 ? "0" : "") + std::to_string(id);
            assets.push_back(TemplateParts::FlatSprite(Palette::LILAC, name));
        }
    }
};

}  // namespace GallanTest
