/*
 * Checks the story screens from the data up: which love stories are locked, new or read, how list
 * rows draw that, and what the popup announces after a level rise. The fixture fills the master
 * tables with one character, and SetPlayer gives the user an experience value and story records.
 * GallanData turns the two into row items, and the rows are tested with hand-made values. Viewing
 * reports go to the dev server, whose answer is merged into the local user. GallanData is a
 * singleton that remembers the chosen character, so it is disposed of around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "MasterDataFixture.h"
#include "PageTest.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "devserver/api/PlayerState.h"
#include "masterdata/accessors/CharaLoveMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/records/DTOCharaLove.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/gallan/GallanData.h"
#include "ui/story/LoveStoryPopup.h"
#include "ui/story/LoveStoryPopupTemplate.h"
#include "ui/story/MovieListCell.h"
#include "ui/story/StoryListHeading.h"
#include "ui/story/StoryListItem.h"
#include "ui/story/StoryListTemplates.h"
#include "ui/story/VoiceListItem.h"

namespace {

using Page::Gallan::GallanData;
using Page::Gallan::GallanMemoryListItem;
using Page::Gallan::MemoryState;
namespace Rows = Components::StoryListItem;

// The rows on a canvas, with a player on the dev server for the viewing report; character 3
// has love steps at ranks 1, 3 and 5 (the last one grants nothing).
class StoryRowsTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "湊", .levelUpperLimit = 10}});
        // Level n starts at (n - 1) * 100 experience, so 200 and 250 are both level 3 and 400 is
        // level 5.
        master.Put<DTO::DTOCharaLevel>("chara/level", {{.id = 1, .totalExperience = 0},
                                                       {.id = 2, .totalExperience = 100},
                                                       {.id = 3, .totalExperience = 200},
                                                       {.id = 4, .totalExperience = 300},
                                                       {.id = 5, .totalExperience = 400}});
        // Tests pick these rows by position, counted from 0, so position 1 is id 2. The rows are
        // not in level order: id 4, at level 4, follows id 3, at level 5. The last three differ in
        // their start: one past, one far ahead and one that is not a date.
        master.Put<DTO::DTOCharaLove>(
            "chara/love/3",
            {{.id = 1,
              .level = 1,
              .storyId = 20031,
              .title = "はじめまして",
              .assetId = 1,
              .referenceId = 1,
              .assetNumber = 50},
             {.id = 2, .level = 3, .storyId = 20032, .title = "放課後の約束", .assetId = 1},
             {.id = 3, .level = 5, .storyId = 20033, .title = "ふたりの秘密", .assetId = 0},
             {.id = 4, .level = 4, .storyId = 20034, .title = "夏の約束", .startAt = "2026-01-01 05:00:00"},
             {.id = 5, .level = 5, .storyId = 20035, .title = "未来の話", .startAt = "2099-01-01 00:00:00"},
             {.id = 6, .level = 3, .storyId = 20036, .title = "近いうちに", .startAt = "soon"}});
        // A character chosen by an earlier test would otherwise still be selected here.
        GallanData::Dispose();
    }
    void TearDown() override {
        GallanData::Dispose();
        PageTest::TearDown();
    }

    // The character at `experience` with story records {masterId, viewedAt}.
    static void SetPlayer(int experience, const std::vector<std::pair<int, std::string>>& stories) {
        auto chara = std::make_shared<Logic::Chara>();
        chara->id = 1;
        chara->masterId = 3;
        chara->experience = experience;
        // The whole character list and memory are replaced, so calling this again in a loop
        // carries nothing over from the case before.
        LocalData::User->Chara = {chara};
        LocalData::User->Memory = std::make_shared<User::UserMemory>();
        // Record ids only need to differ; the lookups under test go by masterId.
        int id = 1;
        for (const auto& [masterId, viewedAt] : stories) {
            auto row = std::make_shared<User::UserMemoryStory>();
            row->id = id++;
            row->masterId = masterId;
            row->viewedAt = viewedAt;
            LocalData::User->Memory->Story.push_back(row);
        }
    }

    // Builds under a fresh root on the canvas, switches the result on and runs a frame, so the row
    // is live before a test fills or taps it.
    template <class T>
    T* Make(T* (*build)(Engine::GameObject&, Engine::Vector2), Engine::Vector2 size) {
        auto* root = Engine::GameObject::CreateUI("Rows", canvas->GetTransform());
        auto* made = build(*root, size);
        made->GetGameObject()->SetActive(true);
        Step();
        return made;
    }
    Rows::StoryListItem* Row() { return Make(&Rows::BuildStoryListItem, Rows::STORY_ROW); }

    // Asks about the whole chain of parents, so an active object under a hidden one counts as not
    // shown, and so does an empty reference.
    static bool Shown(const Engine::ObjectRef<Engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // The same question for a component, asked of the object it sits on.
    template <class T>
    static bool ShownPart(const Engine::ObjectRef<T>& part) {
        return part && part->GetGameObject()->ActiveInHierarchy();
    }
    // Tap only queues the press, and Run carries it out. False means the object could not be
    // tapped and nothing was run.
    bool TapObject(Engine::GameObject* object) {
        Engine::InputSimulator sim;
        if (!sim.Tap(object)) return false;
        sim.Run();
        return true;
    }

    TestSupport::MasterDataFixture master;
};

TEST_F(StoryRowsTest, MemoryRecordsAreLockedNewOrRead) {
    // The three records differ only in viewedAt: never set, set to an empty string, and set to a
    // time. The first two must both count as new.
    User::UserMemoryStory unread, empty, read;
    empty.viewedAt = std::string();
    read.viewedAt = std::string("2026-12-01 10:00:00");
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Page::Gallan::MemoryStateOf<User::UserMemoryStory>(nullptr), MemoryState::LOCKED);
    EXPECT_EQ(Page::Gallan::MemoryStateOf(&unread), MemoryState::NEW);
    EXPECT_EQ(Page::Gallan::MemoryStateOf(&empty), MemoryState::NEW);
    EXPECT_EQ(Page::Gallan::MemoryStateOf(&read), MemoryState::READ);
}

TEST_F(StoryRowsTest, LoveStoryRowsAreLockedByRankOrByTheStepBefore) {
    // step is a position in the character's table, not the row's id. unlockExp is the rank still
    // to be reached, with 0 meaning that rank is not the obstacle, and lockText names the story to
    // read first.
    struct Case {
        const char* name;
        int experience;
        std::vector<std::pair<int, std::string>> stories;
        int step;
        bool isLock;
        bool isNew;
        int unlockExp;
        std::string lockText;
    };
    // Experience 100 is level 2, short of the 3 that position 1 asks for, so unlockExp is 3. With
    // 200 the rank is reached, but there is still no record, so the lock names the first story
    // instead. Position 2 asks for level 5, and there the rank is named.
    const Case cases[] = {
        {"read", 0, {{20031, "2026-12-01 10:00:00"}}, 0, false, false, 0, ""},
        {"unlocked, not viewed", 0, {{20031, ""}}, 0, false, true, 0, ""},
        {"rank above the character's", 100, {}, 1, true, false, 3, ""},
        {"rank reached, no record", 200, {}, 1, true, false, 0, "第1話を読むと解放"},
        {"rank far above", 200, {}, 2, true, false, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayer(c.experience, c.stories);
        auto& data = GallanData::Instance();
        // Selected anew in each case, because SetPlayer has just replaced the character object.
        data.SetCharaId(3);
        const auto& row = Zelvin::Game::MasterDataAccessor::charaLove->All(3)[c.step];
        const GallanMemoryListItem item = data.CreateLoveStoryItem(row);
        EXPECT_EQ(item.masterId, row.storyId);
        EXPECT_EQ(item.number, row.id);
        EXPECT_EQ(item.title, row.title);
        EXPECT_EQ(item.isLock, c.isLock);
        EXPECT_EQ(item.isNew, c.isNew);
        EXPECT_EQ(item.unlockExp, c.unlockExp);
        EXPECT_EQ(item.lockText, c.lockText);
    }
}

TEST_F(StoryRowsTest, ARewardNeedsAnAssetAndDisposeForgetsTheCharacter) {
    const auto reward = GallanData::GetReward(3, 20031);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->assetId, 1);
    EXPECT_EQ(reward->referenceId, 1);
    EXPECT_EQ(reward->assetNumber, 50);
    // Story 20033 exists but has assetId 0, which means no reward; 99999 matches no step at all.
    // Both give an empty result.
    EXPECT_FALSE(GallanData::GetReward(3, 20033).has_value());
    EXPECT_FALSE(GallanData::GetReward(3, 99999).has_value());

    SetPlayer(250, {{20031, ""}});
    GallanData::Instance().SetCharaId(3);
    EXPECT_EQ(GallanData::Instance().UserChara().experience, 250);
    // A record is enough to unlock a story, even one whose viewedAt is empty.
    EXPECT_TRUE(GallanData::IsUnlockStory(20031));
    EXPECT_FALSE(GallanData::IsUnlockStory(20032));
    GallanData::Dispose();
    // After Dispose, Instance hands out a usable blank: character id 0 and a record without a
    // master id.
    EXPECT_EQ(GallanData::Instance().CharaId(), 0);
    EXPECT_EQ(GallanData::Instance().UserChara().masterId, 0);
    // A character the player has never met is a fresh record of that character.
    GallanData::Instance().SetCharaId(7);
    EXPECT_EQ(GallanData::Instance().UserChara().masterId, 7);
    EXPECT_EQ(GallanData::Instance().UserChara().experience, 0);
}

TEST_F(StoryRowsTest, TheFirstReadingIsReportedAndMergedBeforeTheCallback) {
    int called = 0;
    bool readWhenCalled = false;
    GallanData::StoryViewRequest(20032, [&] {
        ++called;
        // Read inside the callback, because a check after Settle could not tell whether the merge
        // came before or after it.
        readWhenCalled = LocalData::User->IsAlreadyReadStory(20032);
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(readWhenCalled);
    const auto calls = api.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().endpoint, "memory/story/view");
    const auto post = nlohmann::json::parse(calls.back().post);
    // A missing field falls back to 0 and fails the comparison instead of throwing.
    EXPECT_EQ(post.value("masterId", 0), 20032);
    EXPECT_EQ(post.value("storyTypeId", 0), 2);
}

TEST_F(StoryRowsTest, AnUnlockedStoryBecomesReadOnItsFirstViewing) {
    // The unread record is put on the server as well as in the local user, so the report updates
    // an existing record rather than creating one.
    api.EditGameState(playerId, [](Tools::DevGameState& game) {
        game.user["Memory"]["Story"] = nlohmann::ordered_json::array(
            {{{"id", 1}, {"masterId", 20032}, {"viewedAt", ""}, {"storyTypeId", 2}}});
    });
    SetPlayer(200, {{20032, ""}});
    // Makes sure the story starts unread, since otherwise the check after the request would prove
    // nothing.
    ASSERT_FALSE(LocalData::User->IsAlreadyReadStory(20032));
    bool called = false;
    GallanData::StoryViewRequest(20032, [&] { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(called);
    EXPECT_TRUE(LocalData::User->IsAlreadyReadStory(20032));
    GallanData::Instance().SetCharaId(3);
    EXPECT_FALSE(GallanData::Instance()
                     .CreateLoveStoryItem(Zelvin::Game::MasterDataAccessor::charaLove->All(3)[1])
                     .isNew);
}

TEST_F(StoryRowsTest, ACommonRowShowsOrHidesItsNumberAndReportsEveryTap) {
    auto* row = Row();
    std::vector<int> taps;
    row->onClickDelegate = [&](int id) { taps.push_back(id); };

    // The arguments are id, new, locked, number, title and whether to hide the number. The number
    // 3 becomes "第3話".
    row->ShowCommonStoryItem(7, true, false, 3, "生徒会室", false);
    EXPECT_TRUE(ShownPart(row->_commonStoryContent));
    EXPECT_FALSE(ShownPart(row->_loveStoryContent));
    EXPECT_TRUE(ShownPart(row->_commonStoryContent->_numberText));
    EXPECT_EQ(row->_commonStoryContent->_numberText->GetText(), "第3話");
    EXPECT_EQ(row->_commonStoryContent->_titleText->GetText(), "生徒会室");
    EXPECT_TRUE(Shown(row->_newIcon));
    EXPECT_FALSE(Shown(row->_lockedView));
    EXPECT_EQ(row->_clickable->animationParam, ButtonBase::animationList::scale);

    // The same row is refilled with every flag turned round, so each part must be switched off as
    // well as on. A locked row also loses its press animation.
    row->ShowCommonStoryItem(8, false, true, 4, "音楽室", true);
    EXPECT_FALSE(ShownPart(row->_commonStoryContent->_numberText));
    EXPECT_FALSE(Shown(row->_newIcon));
    EXPECT_TRUE(Shown(row->_lockedView));
    EXPECT_EQ(row->_clickable->animationParam, ButtonBase::animationList::none);
    // Locked, it still reports the tap: the list decides.
    ASSERT_TRUE(TapObject(row->GetGameObject()));
    // The tap carries the id of the latest fill, 8, and not the 7 shown before.
    EXPECT_EQ(taps, std::vector<int>{8});
}

// A love row has a lock view for the rank and one for the text, and each depends on its own field.
// The general lock view stays hidden even though isLock is true in every case.
TEST_F(StoryRowsTest, ALoveRowShowsTheLocksItsItemNames) {
    struct Case {
        const char* name;
        int unlockExp;
        std::string lockText;
        bool exp;
        bool text;
    };
    const Case cases[] = {
        {"open", 0, "", false, false},
        {"rank", 5, "", true, false},
        {"text", 0, "第1話を読むと解放", false, true},
        {"both", 5, "第1話を読むと解放", true, true},
    };
    // One row serves all cases, so a view left on by the case before would be caught.
    auto* row = Row();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GallanMemoryListItem item;
        // Only the two lock fields change between cases, so any difference in the views comes from
        // them.
        item.masterId = 20032;
        item.number = 2;
        item.title = "放課後の約束";
        item.isLock = true;
        item.isNew = false;
        item.unlockExp = c.unlockExp;
        item.lockText = c.lockText;
        row->ShowLoveStoryItem(item);
        EXPECT_EQ(row->StoryListItemId(), 20032);
        EXPECT_FALSE(Shown(row->_lockedView));
        EXPECT_EQ(Shown(row->_expLockedView), c.exp);
        EXPECT_EQ(Shown(row->_textLockedView), c.text);
        if (c.exp) {
            // The view gets the bare number, without any wording around it.
            EXPECT_EQ(row->_expText->GetText(), "5");
        }
        if (c.text) {
            EXPECT_EQ(row->_lockText->GetText(), c.lockText);
        }
        EXPECT_EQ(row->_commonStoryContent->_numberText->GetText(), "第2話");
    }
}

TEST_F(StoryRowsTest, AVoiceRowShowsWhichIconPlays) {
    auto* row = Make(&Rows::BuildVoiceListItem, Rows::STORY_ROW);
    int tapped = 0;
    row->onClickDelegate = [&](int id) { tapped = id; };
    // The last argument says whether the voice is playing; it swaps the two icons, so exactly one
    // is shown.
    row->SetData(42, true, false, "おはよう", true);
    EXPECT_TRUE(Shown(row->_iconActive));
    EXPECT_FALSE(Shown(row->_icon));
    EXPECT_TRUE(Shown(row->_newIcon));
    row->SetData(43, false, true, "おやすみ", false);
    EXPECT_FALSE(Shown(row->_iconActive));
    EXPECT_TRUE(Shown(row->_icon));
    EXPECT_TRUE(Shown(row->_lockedView));
    EXPECT_EQ(row->_title->GetText(), "おやすみ");
    ASSERT_TRUE(TapObject(row->GetGameObject()));
    // The row was refilled after the delegate was set, and the tap must report the new id.
    EXPECT_EQ(tapped, 43);
}

TEST_F(StoryRowsTest, TheLastMovieRowHidesTheItemsPastTheList) {
    auto* cell = Make(&Rows::BuildMovieListCell, {860.0f, 180.0f});
    ASSERT_EQ(cell->rowCellViews.size(), static_cast<std::size_t>(Rows::MOVIE_ITEMS_PER_ROW));
    // Four movies over rows of three leave one for the second row, which is the case tested first.
    std::vector<GallanMemoryListItem> movies(4);
    for (int i = 0; i < 4; ++i) {
        movies[i].masterId = i + 1;
        movies[i].title = "ムービー" + std::to_string(i + 1);
        movies[i].isLock = i == 3;
    }
    int tapped = 0;
    // The second argument is the position of the row's first movie. From 3 only movies[3] is left,
    // so item 0 shows it and items 1 and 2 are hidden.
    cell->SetData(movies, 3);
    cell->OnClickCallback = [&](int id) { tapped = id; };
    Step();
    // ActiveSelf asks for each item's own switch, whatever the state of its parents.
    EXPECT_TRUE(cell->rowCellViews[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->rowCellViews[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->rowCellViews[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell->rowCellViews[0]->_title->GetText(), "ムービー4");
    EXPECT_TRUE(Shown(cell->rowCellViews[0]->_lockedView));

    // Refilled with a full row, every item comes back.
    cell->SetData(movies, 0);
    Step();
    for (const auto& view : cell->rowCellViews)
        EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(TapObject(cell->rowCellViews[1]->GetGameObject()));
    // Item 1 of the row starting at 0 is movies[1], whose masterId is 2. The callback was set
    // before the refill and must still be connected.
    EXPECT_EQ(tapped, 2);
}

TEST_F(StoryRowsTest, AHeadingShowsItsTitle) {
    auto* heading = Make(&Rows::BuildStoryListHeading, Rows::STORY_ROW);
    heading->SetData("カードストーリー");
    EXPECT_EQ(heading->_title->GetText(), "カードストーリー");
}

// The popup as a result screen embeds it, on its own page.
class LoveStoryPopupTest : public StoryRowsTest {
protected:
    void SetUp() override {
        StoryRowsTest::SetUp();
        // Sound counts as started; its sheets are not served here, so the voice's preload fails.
        auto* sound = Zelvin::Game::AppliSoundManager::Instance();
        sound->isStartInitialize = true;
        sound->isLocalMode = false;
    }
    void TearDown() override {
        // The sound manager is a singleton, so the flag is taken back or later tests would see
        // sound as started.
        Zelvin::Game::AppliSoundManager::Instance()->isStartInitialize = false;
        StoryRowsTest::TearDown();
    }
    // Hides the row builder of the same name in the base class. Null if the template cannot be
    // instantiated or has no popup component.
    Components::LoveStoryPopup* Make() {
        auto* go = Engine::Instantiate(Components::LOVE_STORY_POPUP_TEMPLATE, canvas->GetTransform());
        return go ? go->GetComponentInChildren<Components::LoveStoryPopup>() : nullptr;
    }
    // The character after the rise, as a separate value with the same ids as the one SetPlayer
    // stores. The stored one keeps the old experience, which gives the popup two levels to
    // compare.
    static Logic::Chara Risen(int experience) {
        Logic::Chara chara;
        chara.id = 1;
        chara.masterId = 3;
        chara.experience = experience;
        return chara;
    }
    // Finds the title line only while it is visible, so null also means that the opening is still
    // running.
    static Components::StoryTitleLine* Line() {
        for (auto* line : Engine::FindObjectsOfType<Components::StoryTitleLine>())
            if (line->GetGameObject()->ActiveInHierarchy()) return line;
        return nullptr;
    }
    bool TapScreen() {
        Engine::InputSimulator sim;
        // The middle of a 1136 x 640 screen, aimed at a point rather than an object because the
        // popup takes taps anywhere.
        sim.Tap(Engine::Vector2{568.0f, 320.0f});
        sim.Run();
        return true;
    }
};

TEST_F(LoveStoryPopupTest, TheStoriesOfTheLevelsPassedThatHaveStartedAreAnnounced) {
    struct Case {
        const char* name;
        int oldExperience;
        int newExperience;
        std::vector<int> stories;
    };
    // A story counts when its level is above the old one and at most the new one. From 3 to 5 that
    // takes in 20034 at level 4 and then 20033 at level 5, sorted by level, while 20035 is left
    // out until 2099. From 1 to 3 the level 1 story is not repeated, and "soon" is treated as
    // already started.
    const Case cases[] = {
        {"3 to 5", 200, 400, {20034, 20033}},
        {"1 to 3, a start that does not read counts", 0, 200, {20032, 20036}},
        {"equal levels", 200, 250, {}},
        {"no step of the level reached", 0, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPlayer(c.oldExperience, {});
        // A copy, so the comparison does not depend on the stored character.
        auto oldChara = *LocalData::User->FindChara(3);
        auto newChara = Risen(c.newExperience);
        std::vector<int> ids;
        for (const auto& row : Components::LoveStoryPopup::OpenStories(oldChara, newChara))
            ids.push_back(row.storyId);
        EXPECT_EQ(ids, c.stories);
    }
    // The cue is 9, the character id padded to two digits, then 042: 3 gives 903042 and 12 gives
    // 912042.
    EXPECT_EQ(Components::LoveStoryPopup::VoiceCue(3), "903042");
    EXPECT_EQ(Components::LoveStoryPopup::VoiceCue(12), "912042");
}

TEST_F(LoveStoryPopupTest, NothingUnlockedCallsBackAtOnceAndShowsNothing) {
    SetPlayer(200, {});
    auto* popup = Make();
    ASSERT_TRUE(popup);
    // The popup destroys itself, so later checks go through a reference and leave the raw pointer
    // alone.
    Engine::ObjectRef<Components::LoveStoryPopup> ref(popup);
    int called = 0;
    popup->Initialize(Risen(250), [&] { ++called; });
    // The callback runs inside Initialize, so a caller must be ready for it before the call
    // returns.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(popup->_charaVoiceQueName.empty());
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Line(), nullptr);
}

TEST_F(LoveStoryPopupTest, TheFirstTapSkipsTheTitleLineTheNextClosesOnce) {
    SetPlayer(200, {});
    auto* popup = Make();
    ASSERT_TRUE(popup);
    Engine::ObjectRef<Components::LoveStoryPopup> ref(popup);
    int called = 0;
    // Experience rises from 200 to 400, level 3 to 5, which opens two stories. The same 2 appears
    // in the title line below.
    popup->Initialize(Risen(400), [&] { ++called; });
    EXPECT_EQ(popup->_charaVoiceQueName, "903042");
    EXPECT_EQ(popup->_charaVoiceQueSheetName, "07_loveStoryOpen");
    ASSERT_EQ(popup->_openStoryList.size(), 2u);
    Step(20);
    Shot("love_story_popup_open");
    // Taps during the opening do nothing: it cannot be skipped.
    TapScreen();
    EXPECT_EQ(Line(), nullptr);
    // The line appears only after the opening, so the test waits for it, for at most 240 frames.
    ASSERT_TRUE(StepUntil([] { return Line() != nullptr; }, 240));
    // The voice's sheet did not load: no voice, and the sequence went on.
    EXPECT_FALSE(popup->_isVoicePreloadSuccess);
    auto* line = Line();
    EXPECT_EQ(line->_titleText->GetText(), "湊のストーリーを2話獲得しました");
    EXPECT_FALSE(line->_completeAll);
    // The first tap only completes the running title line; the callback count must stay at zero.
    TapScreen();
    EXPECT_TRUE(line->_completeAll);
    EXPECT_EQ(called, 0);
    Step(10);
    Shot("love_story_popup_title");
    TapScreen();
    Step(2);
    // The second tap closes the popup, and two frames are enough for both the callback and the
    // destruction.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(ref);
    // A tap after closing must not reach the popup again or repeat the callback.
    TapScreen();
    Step(5);
    EXPECT_EQ(called, 1);
}

}  // namespace
