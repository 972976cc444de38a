/*
 * Checks how the player's local state is loaded, saved and brought back, and how the downloaded
 * settings text is read. Load fills the LocalData statics from a record kept in memory, or from
 * disk after a restart; Save writes them back through that record. Each fixture test works in its
 * own temporary folder and imitates a new run by forgetting everything in memory. The statics are
 * shared by the whole process, so the order of reset, load, change and save decides what a test
 * sees.
 */
#include "model/LocalData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "MasterDataFixture.h"
#include "Time/Clock.h"
#include "app/storage/GameTemporarySaveData.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOPoint.h"
#include "model/AppliTemporarySaveDataObject.h"
#include "net/api/GameDateTime.h"

namespace {

// Gives each test an empty data root, so that the first Load finds nothing saved.
class LocalDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "localdata-test-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so the pattern must be a writable
        // string and is copied to _root only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        Engine::Application::SetDataRoot(_root.string());
        // Follows the change of root so that nothing read under an earlier one is still in memory.
        Restart();
    }
    void TearDown() override {
        Restart();
        std::error_code ec;
        // The error code form does not throw, so a folder that cannot be removed does not fail the
        // test.
        std::filesystem::remove_all(_root, ec);
    }
    // As a new run: statics, the record in memory and the stores forgotten.
    static void Restart() {
        // Only memory is dropped. The files under _root stay, which is how a later Load gets back
        // what Save wrote.
        LocalData::Reset();
        AppliTemporarySaveData::Reset();
        Zelvin::Game::GameTemporarySaveData::Reset();
    }
    std::filesystem::path _root;
};

TEST_F(LocalDataTest, FirstRunGivesCreationValues) {
    // With nothing on disk, Load still creates the user and the lists, so callers need no null
    // check for them. Url is the exception and stays null.
    LocalData::Load();
    ASSERT_TRUE(LocalData::User);
    EXPECT_EQ(LocalData::User->CurrentDeckNo, 1);
    EXPECT_EQ(LocalData::User->playerId, std::optional<std::string>(""));
    ASSERT_TRUE(LocalData::Gift);
    EXPECT_TRUE(LocalData::Gift->empty());
    ASSERT_TRUE(LocalData::showTipsPageTypes);
    EXPECT_TRUE(LocalData::showTipsPageTypes->empty());
    EXPECT_FALSE(LocalData::showReviewPopup);
    EXPECT_EQ(LocalData::policyVer, 0);
    EXPECT_EQ(LocalData::lastUsedDeckNoInQuest, 1);
    EXPECT_EQ(LocalData::informationLatestDisplayTime, 0);
    EXPECT_FALSE(LocalData::Url);
}

TEST_F(LocalDataTest, SavedStateComesBackAfterARestartEncrypted) {
    LocalData::Load();
    auto login = User::FromJson(R"({"playerId":"p9","experience":40,"Card":[{"id":5,"masterId":100114}],
                                    "Twitter":{"accessToken":"secret-token","accessTokenSecret":"s"}})");
    ASSERT_TRUE(login.Ok());
    LocalData::User->Reset(login.Value());
    // Set directly so that the saved record surely holds the token searched for below.
    LocalData::User->Twitter = login.Value()->Twitter;
    LocalData::Gift->push_back({.count = 2, .point = 10});
    LocalData::policyVer = 3;
    LocalData::lastUsedDeckNoInQuest = 4;
    LocalData::showTipsPageTypes->push_back(7);
    // Too large for 32 bits, so a narrower field on the way to disk or back would show.
    LocalData::informationLatestDisplayTime = 1234567890123;
    LocalData::showReviewPopup = true;
    LocalData::Url = std::make_shared<Logic::Url>();
    ASSERT_TRUE(LocalData::Save().Ok());
    const std::string before = LocalData::User->ToJson();

    // Looks through the whole data root, not one known file, so a plain copy of the token left
    // anywhere in it is found.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content.find("secret-token"), std::string::npos) << entry.path();
    }

    Restart();
    LocalData::Load();
    // Comparing the whole text also covers fields that have no check of their own.
    EXPECT_EQ(LocalData::User->ToJson(), before);
    EXPECT_EQ(LocalData::User->experience, 40);
    ASSERT_EQ(LocalData::Gift->size(), 1u);
    EXPECT_EQ(LocalData::Gift->at(0).point, 10);
    EXPECT_EQ(LocalData::policyVer, 3);
    EXPECT_EQ(LocalData::lastUsedDeckNoInQuest, 4);
    EXPECT_EQ(*LocalData::showTipsPageTypes, std::vector<int>{7});
    EXPECT_EQ(LocalData::informationLatestDisplayTime, 1234567890123);
    EXPECT_TRUE(LocalData::showReviewPopup);
    EXPECT_FALSE(LocalData::Url) << "never cached";
}

TEST_F(LocalDataTest, StaticsShareTheRecordsObjectsAndNewValuesRevertWithoutASave) {
    LocalData::Load();
    LocalData::policyVer = 2;
    ASSERT_TRUE(LocalData::Save().Ok());
    // Both are the same shared object, not equal copies.
    EXPECT_EQ(LocalData::User, AppliTemporarySaveData::Data().user);
    LocalData::policyVer = 5;
    LocalData::User->experience = 77;  // a merge without a save
    // Within one run Load takes the record from memory. The policy version is a plain number
    // copied from it, so the unsaved 5 goes back to 2, while the experience was changed in the
    // shared user itself and stays 77.
    LocalData::Load();
    EXPECT_EQ(LocalData::policyVer, 2);
    EXPECT_EQ(LocalData::User->experience, 77) << "the record and the static are one object";
}

TEST_F(LocalDataTest, TheCardListOrderLivesInMemoryOnly) {
    LocalData::Load();
    const CardSortParam chosen{
        CardOrdrType::LEVEL, {{CardSortType::CHARA, 3}, {CardSortType::ATTRIBUTE, 2}}, false};
    LocalData::User->CardSort = chosen;
    // The login merge and a later merge leave it as the card list set it.
    auto login = User::FromJson(R"({"playerId":"p1","Card":[{"id":5}]})");
    auto later = User::FromJson(R"({"playerId":"p1","experience":9})");
    ASSERT_TRUE(login.Ok() && later.Ok());
    // Neither text names the sort order, and neither merge may clear it for that.
    LocalData::User->Reset(login.Value());
    LocalData::User->UpdateValue(later.Value());
    ASSERT_TRUE(LocalData::Save().Ok());
    LocalData::Load();
    EXPECT_EQ(LocalData::User->CardSort, chosen) << "the same run keeps the same record";

    // The order stays out of the written text, out of a copy and out of what is parsed, so it has
    // no way to disk.
    EXPECT_EQ(LocalData::User->ToJson().find("CardSort"), std::string::npos);
    EXPECT_FALSE(LocalData::User->Copy()->CardSort);
    auto named = User::FromJson(R"({"CardSort":{"order":1,"sortList":[],"isAllSelected":false}})");
    ASSERT_TRUE(named.Ok());
    EXPECT_FALSE(named.Value()->CardSort) << "not read from a text either";

    Restart();
    LocalData::Load();
    // The experience of 9 shows that the save itself worked and only the sort order was lost.
    EXPECT_EQ(LocalData::User->experience, 9);
    EXPECT_FALSE(LocalData::User->CardSort);
}

TEST_F(LocalDataTest, FailingSaveIsLoggedRaisedAndReturned) {
    LocalData::Load();
    // The cache folder cannot be made: a file stands where it should be.
    const auto cache = std::filesystem::path(Engine::Application::PersistentDataPath()) / "Application";
    // The parent must exist and the folder itself be gone before a plain file can take its name.
    std::filesystem::create_directories(cache.parent_path());
    std::filesystem::remove_all(cache);
    std::ofstream(cache) << "x";
    int raised = 0;
    auto& controller = Zelvin::Game::GameTemporarySaveData::Controller();
    std::string raisedType;
    (void)controller.onFailedSave.Subscribe([&](std::string_view typeName, std::string_view) {
        ++raised;
        // Copied into a string, because the view owns no text and is read after the callback has
        // ended.
        raisedType = typeName;
    });
    std::vector<std::string> errors;
    const int token =
        Engine::Debug::AddLogReceived([&](std::string_view message, std::string_view, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.emplace_back(message);
        });
    // One failed save must show in three ways: an error in the log, one call of the subscriber and
    // a status that is not Ok.
    const auto status = LocalData::Save();
    // The listener holds a reference to the local errors list, so it must go before that list
    // does.
    Engine::Debug::RemoveLogReceived(token);
    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedType, "AppliTemporarySaveDataObject");
    EXPECT_FALSE(errors.empty());
}

}  // namespace

namespace {

// The login answer of the dev player, taken over, saved, forgotten and loaded again.
TEST_F(LocalDataTest, TheLoginFixtureSurvivesASaveAndAReload) {
    TestSupport::MasterDataFixture master;
    master.Put<DTO::DTOLevel>("level", {{.id = 1, .totalExperience = 0, .maxAction = 40},
                                        {.id = 2, .totalExperience = 100, .maxAction = 50, .maxBattle = 5}});
    master.Put<DTO::DTOPoint>("point",
                              {{.id = 301, .recoveryMinutes = 5}, {.id = 302, .recoveryMinutes = 30}});
    const auto noon = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);
    // Action and battle points recover with time. With both clocks held at noon, the counts stay
    // 47 and 6 however long the test takes.
    Engine::Clock::SetNow(noon);
    Zelvin::Game::GameDateTime::Reset(noon);

    std::ifstream in(std::string(MODEL_TEST_DATA) + "/login-user.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto login = User::FromJson(text);
    ASSERT_TRUE(login.Ok()) << (login.Ok() ? "" : login.GetError().message);
    LocalData::Load();
    LocalData::User->Reset(login.Value());
    const auto& user = *LocalData::User;
    EXPECT_EQ(user.Level(), 2);
    // The maximum comes from the level 2 row, not from the 40 of level 1.
    EXPECT_EQ(user.MaxAction(), 50);
    EXPECT_EQ(user.ActionPoint(), 47);
    EXPECT_EQ(user.BattlePoint(), 6);
    EXPECT_EQ(user.TotalDiamond(), 350);
    EXPECT_TRUE(user.HasLoginBonus());
    EXPECT_FALSE(user.IsTutorial());
    // 2^60 + 1 has no exact double, which holds whole numbers only up to 2^53 without gaps. Parsed
    // as a floating number it would lose the final 1.
    EXPECT_EQ(user.Card.at(2)->flagPotential, (std::int64_t{1} << 60) + 1);
    EXPECT_EQ(user.introduction, std::optional<std::string>("")) << "the login takes no profile comment";
    ASSERT_TRUE(LocalData::Save().Ok());

    Restart();
    LocalData::Load();
    EXPECT_EQ(LocalData::User->Level(), 2);
    EXPECT_EQ(LocalData::User->MaxAction(), 50);
    // Still 47 after the reload, because the clock has not moved.
    EXPECT_EQ(LocalData::User->ActionPoint(), 47);
    EXPECT_EQ(LocalData::User->Deck.size(), 3u);
    EXPECT_EQ(LocalData::User->GetDeck(1, Zelvin::Game::EnumList::DeckType::REHEARSAL)->name,
              std::optional<std::string>("リハ"));
    // The fixture's TearDown does not touch the clocks, so they are put back here.
    Zelvin::Game::GameDateTime::SetInstance(nullptr);
    Engine::Clock::Reset();
}

}  // namespace

namespace {

// The downloaded settings: fields read by name, anything that is not a settings object refused
// rather than half read.
TEST(SettingsFileRead, ReadsFieldsAndRefusesWhatIsNotSettings) {
    // Refused however little of it the reader would look at.
    const std::string nested =
        R"({"isCrypto":1,"unknown":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    struct Case {
        const char* body;
        bool ok;
        const char* api;
        int crypto;
    };
    // Missing fields keep their defaults and unknown ones are skipped, but a wrong type, trailing
    // text or an empty body refuses the whole text. 2147483648 is one more than a 32-bit int
    // holds, and 1e400 is beyond a double.
    const Case cases[] = {
        {R"({"apiServerUrl":"http://a/api","isCrypto":1})", true, "http://a/api", 1},
        {R"({"isCrypto":0,"unknown":[1,{"x":null}]})", true, "", 0},
        {"{}", true, "", 0},
        {"", false, "", 0},
        {"   ", false, "", 0},
        {"{not json", false, "", 0},
        {"[1,2]", false, "", 0},
        {"\"text\"", false, "", 0},
        {"null", false, "", 0},
        {R"({"isCrypto":"1"})", false, "", 0},
        {R"({"isCrypto":2147483648})", false, "", 0},
        {R"({"isCrypto":1e400})", false, "", 0},
        {R"({"apiServerUrl":7})", false, "", 0},
        {R"({"apiServerUrl":"a"} trailing)", false, "", 0},
        {nested.c_str(), false, "", 0},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters because the nested body is over 2000 long.
        SCOPED_TRACE(std::string(c.body).substr(0, 80));
        auto read = Logic::Url::Read(c.body);
        ASSERT_EQ(read.Ok(), c.ok);
        if (std::string_view(c.body) == nested) {
            // A thousand arrays pass the depth limit even though they stand under an unknown key.
            EXPECT_NE(read.GetError().message.find("nesting deeper than 256 levels"), std::string::npos);
        }
        if (!c.ok) continue;
        EXPECT_EQ(read.Value().apiServerUrl, c.api);
        EXPECT_EQ(read.Value().isCrypto, c.crypto);
    }
}

}  // namespace
