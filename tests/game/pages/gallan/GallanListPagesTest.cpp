/*
 * Opens the story, voice, movie, card and profile pages of one character and checks which rows
 * they list, how the rows are marked and what a tap on them causes. OpenPage brings a page up and
 * lets it settle, Ids turns its rows into comparable numbers, and Posts reads back what the page
 * reported to the fake server. Voices and movie bundles come from fakes that the tests control, so
 * an end of playback or a failed download happens exactly when a test wants it. Tests that run
 * several cases destroy the page after each one, since a page left open could answer the next tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "GallanPagesTest.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/IAudioCtrl.h"
#include "pages/gallan/GallanCardListController.h"
#include "pages/gallan/GallanMovieListController.h"
#include "pages/gallan/GallanProfileScene.h"
#include "pages/gallan/GallanStoryListController.h"
#include "pages/gallan/GallanVoiceListController.h"
#include "scene/params/GallanParam.h"
#include "scene/params/StoryParam.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/ViewCardPop.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/icon/Icon.h"
#include "ui/movie/MovieManager.h"
#include "ui/story/MovieListCell.h"
#include "ui/story/StoryListItem.h"
#include "ui/story/VoiceListItem.h"
#include "ui/tips/DownloadProgress.h"

namespace {

using namespace Page::Gallan;
using GallanParam = SceneChangeParam::GallanParam;
using StoryParam = SceneChangeParam::StoryParam;

// Sets the character alone. Every other field of the parameter keeps its default.
std::shared_ptr<GallanParam> ParamOf(int charaId) {
    auto param = std::make_shared<GallanParam>();
    param->charaId = charaId;
    return param;
}

// A voice whose end the test decides.
class FakeVoice : public Zelvin::Game::Sound::IAudioCtrl {
public:
    // This one flag is the whole state of the voice: playing is its opposite, stopped and ended
    // are equal to it. A test sets it to let the voice run out. Play does not clear it, so an
    // ended voice stays ended and each start needs a new object.
    bool ended = false;
    bool IsPlayable() const override { return true; }
    bool IsPlaying() const override { return !ended; }
    bool IsPaused() const override { return false; }
    bool IsStop() const override { return ended; }
    bool IsPlayEnd() const override { return ended; }
    void Play(bool) override {}
    // No engine audio stands behind this voice, so the getters for its object, source and playback
    // give null or an empty optional.
    Engine::GameObject* attatchedObj() const override { return nullptr; }
    void Stop(bool) override { ended = true; }
    void Resume() override {}
    void Pause() override {}
    void SetVolume(float) override {}
    Platform::Audio::CueSource* GetAtomSrc() const override { return nullptr; }
    std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override { return std::nullopt; }
    Engine::AudioSource* GetKilnAudioSrc() const override { return nullptr; }
};

class GallanListPagesTest : public GallanTest::GallanPagesTest {
protected:
    // Gives null if the page could not be opened, which callers must check. A page that does not
    // settle is still returned and the failure only recorded, because googletest's ASSERT macros
    // cannot be used in a function that returns a value.
    template <class Root>
    Root* OpenPage(const std::string& name, int charaId) {
        auto* page = Open<Root>(name, ParamOf(charaId));
        if (!page) return nullptr;
        EXPECT_TRUE(Settle());
        Step(4);
        return page;
    }
    // Takes lists of pointers as well as lists of values: the requires test picks `->` where a row
    // supports it and `.` otherwise, at compile time.
    template <class Item>
    static std::vector<int> Ids(const std::vector<Item>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) {
            if constexpr (requires { row->masterId; })
                ids.push_back(row->masterId);
            else
                ids.push_back(row.masterId);
        }
        return ids;
    }
    // Returns the bodies sent to one endpoint in the order they were sent. Repeats are kept, so
    // the result also shows how often something was reported.
    std::vector<std::string> Posts(const std::string& endpoint) const {
        std::vector<std::string> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(call.post);
        return posts;
    }
};

// The number of a story is the last digit of its id: 2011 becomes 1 and 2017 becomes 7. Story
// 30015 becomes 5 as well, so numbers may repeat within the list and cannot serve as a key.
TEST_F(GallanListPagesTest, CardStoriesAreAllListedNumberedByTheirLastDigit) {
    auto* page = OpenPage<GallanStoryListController>("gallan_story_list", 1);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(Ids(page->_storyList), (std::vector<int>{2011, 2012, 2013, 2014, 2015, 2016, 2017, 30015}))
        << "2017 starts in 2030 and is listed all the same";
    std::vector<int> numbers;
    std::vector<std::string> states;
    // The lock is looked at first, so a locked row counts as locked whatever its new flag says. Of
    // the eight stories 2011 has been read, 2012 is new and the rest are locked.
    for (const auto& row : page->_storyList) {
        numbers.push_back(row.number);
        states.push_back(row.isLock ? "locked" : row.isNew ? "new" : "read");
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 5}));
    EXPECT_EQ(states, (std::vector<std::string>{"read", "new", "locked", "locked", "locked", "locked",
                                                "locked", "locked"}));
    EXPECT_EQ(page->_storyList[2].lockText, "親密度RANK10で読めます");
    EXPECT_FALSE(page->_buttonNew->ActiveSelf());
    EXPECT_FALSE(page->_buttonKizunaStory->ActiveSelf());
    EXPECT_TRUE(page->_buttonCardStory->GetComponent<Components::MemoryButton>()->IsActiveLook());
    // The cast gives null if the scroller has no cell at index 0 or has one of another type, so it
    // is checked before the number text is read.
    auto* first =
        dynamic_cast<Components::StoryListItem::StoryListItem*>(page->scroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->_commonStoryContent->_numberText->GetText(), "第1話");
    Shot("gallan_card_stories");

    // A locked story opens a popup that names its condition and can only be acknowledged, hence
    // the missing cancel title. Nothing is reported to the server, as the story was not read.
    ASSERT_TRUE(TapLabel("図書室の約束"));
    Step(30);
    ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"解放条件"}));
    EXPECT_EQ(TestSupport::OpenPopups().front().text, "親密度RANK10で読めます");
    EXPECT_FALSE(Popup::popupList().front()->options->cancelButtonTitle.has_value());
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    Step(30);
    EXPECT_TRUE(PopupTitles().empty());
    EXPECT_TRUE(Posts("memory/story/view").empty());
}

// `views` is the number of reports expected: 1 for a story read for the first time, 0 for one read
// before.
struct CardReadCase {
    const char* name;
    const char* title;
    int storyId;
    int views;
};

class GallanCardReadTest : public GallanListPagesTest, public ::testing::WithParamInterface<CardReadCase> {};

TEST_P(GallanCardReadTest, ACardStoryIsReportedOnItsFirstReadingAndPlayed) {
    const auto& c = GetParam();
    ASSERT_TRUE(OpenPage<GallanStoryListController>("gallan_story_list", 1));
    ASSERT_TRUE(TapLabel(c.title));
    Step(30);
    ASSERT_EQ(PopupTitles(), (std::vector<std::string>{"カードストーリー"}));
    EXPECT_EQ(TestSupport::OpenPopups().front().text, std::string(c.title) + "を読みますか？");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(Settle());
    Step(2);
    // The body names story 2012 outright, since that is the only first reading in the table.
    // Another case with a view would need its own id here.
    const std::vector<std::string> expected =
        c.views ? std::vector<std::string>{R"({"masterId":2012,"storyTypeId":3})"}
                : std::vector<std::string>{};
    EXPECT_EQ(Posts("memory/story/view"), expected);
    // Reading again skips the report but not the story: both cases must ask for the story scene,
    // with a parameter that says which list and which character the player came from.
    EXPECT_EQ(ChangedTo(), "story");
    auto story = ChangedWith<StoryParam>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->storyId, c.storyId);
    EXPECT_EQ(story->type, StoryParam::Type::CARD);
    EXPECT_EQ(story->fromScene, StoryParam::FromScene::GALLAN_MEMORY_LIST);
    EXPECT_EQ(story->charaId, 1);
    AbortChange();
}

INSTANTIATE_TEST_SUITE_P(Reads, GallanCardReadTest,
                         ::testing::Values(CardReadCase{"FirstReading", "雨の日の傘", 2012, 1},
                                           CardReadCase{"ReRead", "生徒会室の午後", 2011, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start must lie strictly before the current time. At 12:00:00 voice 101004, which starts at
// that second, is still left out, and two days later it is listed along with 101005. In May 101006
// has not started either, while 101003 is missing at all three times.
TEST_F(GallanListPagesTest, VoicesNeedAConditionTextAndAStartBeforeNow) {
    struct Case {
        const char* now;
        std::vector<int> shown;
    };
    const Case cases[] = {
        // 101003 has no condition text; 101004 starts at this very second, 101005 later.
        {"2026-12-22 12:00:00", {101001, 101002, 101006}},
        {"2026-12-24 05:00:01", {101001, 101002, 101004, 101005, 101006}},
        {"2026-05-31 12:00:00", {101001, 101002}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        // The clock is set before the page opens, because the list is built for the time of
        // opening.
        SetTime(c.now);
        auto* page = OpenPage<GallanVoiceListController>("gallan_voice_list", 1);
        ASSERT_TRUE(page);
        EXPECT_EQ(Ids(page->_renderDataList), c.shown);
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// The page opens with all voices, so the first tap leads to the unlocked ones. Four taps go once
// round the three states and one step further, which shows that the cycle starts over. The label
// always names the state now shown, not the next one.
TEST_F(GallanListPagesTest, TheVoiceToggleCyclesUnlockedLockedAll) {
    auto* page = OpenPage<GallanVoiceListController>("gallan_voice_list", 1);
    ASSERT_TRUE(page);
    struct Toggled {
        const char* text;
        std::vector<int> shown;
    };
    for (const auto& step :
         {Toggled{"解放済", {101001, 101002}}, Toggled{"未解放", {101006}},
          Toggled{"全ボイス", {101001, 101002, 101006}}, Toggled{"解放済", {101001, 101002}}}) {
        SCOPED_TRACE(step.text);
        ASSERT_TRUE(TapOn(page->_toggleButton));
        Step(20);
        EXPECT_EQ(page->_buttonText->GetText(), step.text);
        EXPECT_EQ(Ids(page->_renderDataList), step.shown);
    }
}

// Voices may overlap: starting a second one does not stop the first. The page has one playing
// mark, which belongs to the voice started last, so the end of an earlier voice must not remove
// it.
TEST_F(GallanListPagesTest, EachVoiceClearsOnlyItsOwnPlayingMark) {
    std::vector<std::shared_ptr<FakeVoice>> voices;
    std::vector<std::string> played;
    bool failNext = false;
    // Replaces the page's player. Each start is written down before it can fail, so `played` holds
    // the attempts, while `voices` holds only those that started and lets the test end them one by
    // one. A null voice passed to `started` means that playback failed.
    auto player = GallanVoiceListController::Player().Install(
        [&](const std::string& sheet, const std::string& cue, auto started) {
            played.push_back(sheet + "/" + cue);
            if (failNext) {
                started(nullptr);
                return;
            }
            voices.push_back(std::make_shared<FakeVoice>());
            started(voices.back());
        });
    auto* page = OpenPage<GallanVoiceListController>("gallan_voice_list", 1);
    ASSERT_TRUE(page);
    // Reads the rows afresh at each call, so it shows the marks as they are at that moment.
    const auto active = [page] {
        std::vector<int> ids;
        for (const auto& row : page->_renderDataList)
            if (row->isActive) ids.push_back(row->masterId);
        return ids;
    };

    ASSERT_TRUE(TapLabel("ごあいさつ"));
    EXPECT_EQ(active(), std::vector<int>{101001});
    ASSERT_TRUE(TapLabel("ごあいさつ"));
    EXPECT_EQ(played, std::vector<std::string>{"voice_01/memory_01"})
        << "the voice playing is not started again";
    // The mark moves on to the new voice at once, and _listeningId follows it. Row 1 of the list
    // is 101002, the cell whose icon is looked at below.
    ASSERT_TRUE(TapLabel("おやすみ"));
    Step(2);
    EXPECT_EQ(active(), std::vector<int>{101002});
    EXPECT_EQ(page->_listeningId, 101002);
    auto* cell =
        dynamic_cast<Components::StoryListItem::VoiceListItem*>(page->scroller->GetCellViewAtDataIndex(1));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->_iconActive->ActiveSelf());
    Shot("gallan_voices_playing");
    EXPECT_FALSE(voices[0]->ended) << "the first voice goes on";

    // The first voice ends while the second still plays. If its end simply cleared the current
    // mark, 101002 would lose its own here.
    voices[0]->ended = true;
    Step(2);
    EXPECT_EQ(active(), std::vector<int>{101002}) << "the first voice's end leaves the second marked";
    voices[1]->ended = true;
    Step(2);
    EXPECT_TRUE(active().empty());
    EXPECT_EQ(page->_listeningId, 0);

    // After a failed start the row is unmarked and _listeningId is back at 0. Otherwise the row
    // would stay marked for good, as there is no voice whose end could clear it.
    failNext = true;
    ASSERT_TRUE(TapLabel("ごあいさつ"));
    Step(2);
    EXPECT_TRUE(active().empty()) << "a voice that cannot start is not marked";
    EXPECT_EQ(page->_listeningId, 0);
}

// Voice 101002 is new and is started twice, with another voice in between because a voice that is
// still playing is not started again. Only the first start may be reported.
TEST_F(GallanListPagesTest, ANewVoiceIsReportedOnceAndALockedOneSaysWhatOpensIt) {
    auto player = GallanVoiceListController::Player().Install(
        [](const std::string&, const std::string&, auto started) { started(std::make_shared<FakeVoice>()); });
    auto* page = OpenPage<GallanVoiceListController>("gallan_voice_list", 1);
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("おやすみ"));
    Step(20);
    ASSERT_TRUE(TapLabel("ごあいさつ"));
    Step(20);
    ASSERT_TRUE(TapLabel("おやすみ"));
    ASSERT_TRUE(Settle());
    Step(2);
    EXPECT_EQ(Posts("memory/voice/view"), std::vector<std::string>{R"({"masterId":101002})"});
    // The flag in the row is cleared along with the report, and this is what keeps the later taps
    // from sending another one.
    EXPECT_FALSE(page->_renderDataList[1]->isNew);
    ASSERT_TRUE(TapLabel("おやすみ"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Posts("memory/voice/view").size(), 1u);

    // A locked voice is answered with its condition in a popup instead of being played, in the
    // same way as a locked story.
    ASSERT_TRUE(TapLabel("朝のあいさつ"));
    Step(30);
    ASSERT_EQ(PopupTitles(), std::vector<std::string>{"解放条件"});
    EXPECT_EQ(TestSupport::OpenPopups().front().text, "親密度RANK15で解放できます");
}

// Five movies at two a row make three rows, so the last row has one movie and its second place
// must be hidden. The unlocked movies fit into a single row.
TEST_F(GallanListPagesTest, MoviesComeTwoARowAndACharacterWithoutShowsTheEmptyText) {
    auto* page = OpenPage<GallanMovieListController>("gallan_movie_list", 1);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->_renderDataList.size(), 5u);
    EXPECT_EQ(page->scroller->NumberOfCells(), 3);
    // The last row is only sure to have a cell once it has been scrolled into view, so the list
    // goes to its end before cell 2 is asked for.
    page->scroller->SetScrollPosition(page->scroller->ScrollSize());
    Step(2);
    auto* last =
        dynamic_cast<Components::StoryListItem::MovieListCell*>(page->scroller->GetCellViewAtDataIndex(2));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->rowCellViews[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(last->rowCellViews[1]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_emptyText->ActiveSelf());
    EXPECT_TRUE(page->_toggleButton->IsEnable());
    ASSERT_TRUE(TapOn(page->_toggleButton));
    Step(20);
    EXPECT_EQ(page->_buttonText->GetText(), "解放済");
    EXPECT_EQ(page->scroller->NumberOfCells(), 1);
    ASSERT_TRUE(TapOn(page->_toggleButton));
    Step(20);
    EXPECT_EQ(page->_buttonText->GetText(), "未解放");
    ASSERT_TRUE(TapOn(page->_toggleButton));
    Step(20);
    EXPECT_EQ(page->_buttonText->GetText(), "全ムービー");
    Shot("gallan_movies");
    Engine::Object::Destroy(page->GetGameObject());
    Step(2);

    // Character 2 has no movies at all. The text takes the place of the list, and the toggle is
    // disabled because there is nothing to filter.
    page = OpenPage<GallanMovieListController>("gallan_movie_list", 2);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->_renderDataList.empty());
    EXPECT_TRUE(page->_emptyText->ActiveSelf());
    EXPECT_FALSE(page->scroller->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->_toggleButton->IsEnable());
}

// A report is due only for a movie that is new and really plays. The first movie plays without a
// report, the second plays and is reported once, and without its bundle the second neither plays
// nor is reported.
TEST_F(GallanListPagesTest, AMovieIsDownloadedPlayedAndThenReported) {
    struct Case {
        const char* title;
        const char* bundle;  // given to the fake source, or none
        bool plays;
        int views;
    };
    const Case cases[] = {
        {"蒼真のスペシャルムービー", "raw/movie/movie_01.usm", true, 0},
        {"放課後ムービー", "raw/movie/movie_02.usm", true, 1},
        {"放課後ムービー", nullptr, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.bundle ? "" : " failing"));
        // Both bundles are removed in each round and only the one the case names is put back, so a
        // bundle from an earlier round cannot make the failing case succeed.
        bundles.bundles.erase("raw/movie/movie_01.usm");
        bundles.bundles.erase("raw/movie/movie_02.usm");
        if (c.bundle) bundles.bundles[c.bundle] = {TemplateParts::FlatSprite(Palette::WHITE, "movie")};
        // Forgets the calls of earlier rounds, so `views` counts the reports of this case alone.
        api.ClearCalls();
        auto* page = OpenPage<GallanMovieListController>("gallan_movie_list", 1);
        ASSERT_TRUE(page);
        ASSERT_TRUE(TapLabel(c.title));
        ASSERT_TRUE(Settle());
        Step(20);
        auto* overlay = AC::DownloadProgressOverlay();
        EXPECT_TRUE(!overlay || !overlay->GetGameObject()->ActiveSelf()) << "the download overlay is gone";
        // Exists comes first so that Instance is not called when there is no manager. The title is
        // compared too, as an active manager alone does not tell which movie it plays.
        const bool playing = MovieManager::Exists() &&
                             MovieManager::Instance()->GetGameObject()->ActiveSelf() &&
                             MovieManager::Instance()->movieName == c.title;
        EXPECT_EQ(playing, c.plays);
        EXPECT_EQ(Posts("memory/movie/view").size(), static_cast<size_t>(c.views));
        if (c.views) {
            EXPECT_EQ(Posts("memory/movie/view")[0], R"({"masterId":100102})");
        }
        // The manager does not go away with the page. The second and third cases use the same
        // title, so a manager left over from the second would make the failed third look as if it
        // played.
        if (MovieManager::Exists()) Engine::Object::Destroy(MovieManager::Instance()->GetGameObject());
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    }
}

// Opening the page reports the viewing of all the character's cards in one call. The answer is
// held back until the page goes, so the new marks last for the whole visit: card 1002 still shows
// as new although its viewing has been reported.
TEST_F(GallanListPagesTest, CardsShowWhatThePlayerHadAndMergeTheViewingWhenThePageGoes) {
    bundles.bundles["partial/textures/card/s/1005_2"] = {TemplateParts::FlatSprite(Palette::GOLD, "1005_2")};
    bundles.bundles["partial/textures/card/s/1002"] = {TemplateParts::FlatSprite(Palette::GOLD, "1002")};
    auto* page = OpenPage<GallanCardListController>("gallan_card_list", 1);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    EXPECT_EQ(Posts("memory/card/viewBulk"), std::vector<std::string>{R"({"charaId":1})"});
    std::vector<std::string> icons;
    // Describes each card in a few words, such as "1002 new" or "1003 dummy". The dummies are the
    // cards the player has not had. They keep their place in the list, so index 4 is card 1005.
    for (const auto& item : page->_itemDataList) {
        auto* icon = item.card->GetComponent<Icon>();
        std::string text = std::to_string(item.id) + (item.isDummy ? " dummy" : "");
        if (icon->newIcon && icon->newIcon->ActiveSelf()) text += " new";
        icons.push_back(text);
    }
    EXPECT_EQ(icons, (std::vector<std::string>{"1001", "1002 new", "1003 dummy", "1004 dummy", "1005"}));
    auto picture = page->_itemDataList[4].card->GetComponent<Icon>()->IconIm->GetSprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Name(), "1005_2") << "the special picture of the card owned with talent 1";
    EXPECT_TRUE(LocalData::User->FindMemoryCard(1002)->viewedAt->empty()) << "merged only when the page goes";
    Shot("gallan_cards_all");

    // The toggle hides the dummies without taking them out of _itemDataList, so the same indexes
    // hold before and after: 2 is the dummy 1003 and 4 is card 1005.
    ASSERT_TRUE(TapOn(page->_toggleButton));
    Step(20);
    EXPECT_EQ(page->_buttonText->GetText(), "解放済");
    EXPECT_FALSE(page->_itemDataList[2].card->ActiveSelf());
    EXPECT_TRUE(page->_itemDataList[4].card->ActiveSelf());
    Step(2);
    Shot("gallan_cards_unlocked");
    ASSERT_TRUE(TapOn(page->_toggleButton));
    Step(20);
    EXPECT_EQ(page->_buttonText->GetText(), "全カード");
    EXPECT_TRUE(page->_itemDataList[2].card->ActiveSelf());

    ASSERT_TRUE(TapObject(page->_itemDataList[1].card.Get()));
    Step(2);
    EXPECT_EQ(Engine::FindObjectsOfType<ViewCardPop>().size(), 1u);
    // The viewer is destroyed on its own before the page, so the check that follows depends on the
    // page's end alone.
    for (auto* viewer : Engine::FindObjectsOfType<ViewCardPop>())
        Engine::Object::Destroy(viewer->GetGameObject());
    // Taking the page down is what merges the held answer, and viewedAt of card 1002 is filled in
    // only then.
    Engine::Object::Destroy(page->GetGameObject());
    Step(2);
    EXPECT_FALSE(LocalData::User->FindMemoryCard(1002)->viewedAt->empty());
}

// Opened for a single character, the profile hides the previous and next buttons and the
// selection, so it offers no way to another character. The count of exactly one profile also makes
// front() valid.
TEST_F(GallanListPagesTest, TheProfileShowsItsCharacterAlone) {
    auto* page = OpenPage<GallanProfileScene>("gallan_profile", 3);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isLoadingFinish());
    auto profiles = Engine::FindObjectsOfType<Components::GallanProfileController>();
    ASSERT_EQ(profiles.size(), 1u);
    auto* profile = profiles.front();
    EXPECT_EQ(profile->_currentChara.id, 3);
    EXPECT_FALSE(profile->_prevBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(profile->_nextBtn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(profile->_select->GetGameObject()->ActiveSelf());
    Shot("gallan_profile");
}

}  // namespace
