#include <gtest/gtest.h>

#include "Json/JsonUtility.h"
#include "model/Battle.h"
#include "model/Friend.h"
#include "model/PotentialD.h"
#include "model/Url.h"
#include "net/api/APIManager.h"

namespace {

// An empty list in the text is present but empty, while a list that was not sent stays null, so
// callers have to test before they dereference. The unknown member "other" does not make parsing
// fail.
TEST(ResponseRecords, ReadWhatTheServerSends) {
    auto battle = Engine::JsonUtility::FromJson<Logic::Battle>(
        R"({"Skill":[],"Result":[{"isWin":true,"addEventPoint":30}],"other":1})");
    ASSERT_TRUE(battle.Ok());
    EXPECT_TRUE(battle.Value().Skill->empty());
    EXPECT_TRUE(battle.Value().Result->at(0).isWin);
    auto withSkill =
        Engine::JsonUtility::FromJson<Logic::Battle>(R"({"Skill":[{"list":[{"id":7,"name":"n"}]}]})");
    ASSERT_TRUE(withSkill.Ok());
    EXPECT_EQ(withSkill.Value().Skill->at(0).list->at(0).id, 7);
    EXPECT_FALSE(withSkill.Value().Result);

    auto friendRow =
        Engine::JsonUtility::FromJson<Logic::Friend>(R"({"playerId":"x","status":3,"canSendGift":true})");
    ASSERT_TRUE(friendRow.Ok());
    EXPECT_EQ(friendRow.Value().status, 3);
    EXPECT_FALSE(friendRow.Value().nickName);

    auto potential = Engine::JsonUtility::FromJson<Logic::PotentialD>(
        R"({"Card":[{"userCardId":2,"pieceList":[{"id":5,"type":"reward","isOpen":true}]}]})");
    ASSERT_TRUE(potential.Ok());
    EXPECT_EQ(potential.Value().Card->at(0).pieceList->at(0).type, std::optional<std::string>("reward"));
}

// tests/game/model/ProcessExitTest.cpp selects this suite by name in its filter, so a rename has
// to be made there as well.
TEST(SettingsRecord, UpdateURLHandsTheAddressesOn) {
    // Reports the initial catalogue as local and the partial one as remote, so one call shows both
    // outcomes.
    struct Location final : Logic::ICatalogueLocation {
        bool initialRemote = false;
        bool partialRemote = true;
        std::string initial = "local", partial = "local";
        bool IsInitialRemote() const override { return initialRemote; }
        bool IsPartialRemote() const override { return partialRemote; }
        void SetInitialBaseURL(std::string_view url) override { initial = url; }
        void SetPartialBaseURL(std::string_view url) override { partial = url; }
    };
    auto location = std::make_shared<Location>();
    Logic::ICatalogueLocation::SetCurrent(location);
    struct Case {
        const char* json;
        bool encrypt;
    };
    // Encryption is off when isCrypto is absent or 0 and on for 2. The order counts: the last case
    // must switch off what the second switched on, and its missing resourceUrl must replace the
    // earlier address.
    for (const Case& c : {Case{R"({"apiServerUrl":"http://a","resourceUrl":"http://r"})", false},
                          Case{R"({"apiServerUrl":"http://b","resourceUrl":"http://r","isCrypto":2})", true},
                          Case{R"({"apiServerUrl":"http://c","isCrypto":0})", false}}) {
        auto url = Engine::JsonUtility::FromJson<Logic::Url>(c.json);
        ASSERT_TRUE(url.Ok());
        url.Value().UpdateURL();
        auto& api = Zelvin::Game::APIManager::Instance();
        EXPECT_EQ(api.doEncrypt(), c.encrypt) << c.json;
        EXPECT_EQ(api.baseURL(), url.Value().apiServerUrl);
        EXPECT_EQ(location->initial, "local") << "a local catalogue keeps its address";
        EXPECT_EQ(location->partial, url.Value().resourceUrl);
    }
    // Both objects are process-wide; leaving them set would carry this test's addresses into later
    // ones.
    Logic::ICatalogueLocation::SetCurrent(nullptr);
    Zelvin::Game::APIManager::SetInstance(nullptr);
}

}  // namespace
