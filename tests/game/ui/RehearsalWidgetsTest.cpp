/*
 * Tests the rehearsal page's power gauge and stage card by building them from registered templates
 * under a test canvas and reading back their inner sliders, texts and images. The fixture supplies
 * stage and raid master rows, a clock fixed at noon and an empty tween list; the tests then call
 * SetData and move time on with Step. The gauge tests follow the fills and the tweened preview,
 * while the card tests follow locking, the raid countdown, taps and late thumbnails. Several tests
 * give one widget a second set of data on purpose, because state left over from the first is what
 * they look for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "Time/Clock.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "masterdata/records/DTOBattleEventStage.h"
#include "masterdata/records/DTOBattleMainRaid.h"
#include "masterdata/records/DTOBattleMainStage.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/rehearsal/RehearsalWidgetTemplates.h"

using Page::Rehearsal::GallanPowerGauge;
using Page::Rehearsal::RehearsalListItem;
using Platform::Tween::Tweens;

namespace {

// The raid times further down are written relative to this moment, so moving it changes which raid
// counts as escaped and what the countdown reads.
const Engine::DateTime NOON = *Engine::DateTime::TryCreate(2026, 3, 10, 12, 0, 0);

class RehearsalWidgets : public UiTest::Fixture {
protected:
    void SetUp() override {
        // The base runs first because Make parents every widget to its canvas. Templates must be
        // registered before the first Make, which asks for them by name.
        UiTest::Fixture::SetUp();
        Tweens::Reset();
        Page::Rehearsal::RegisterRehearsalWidgetTemplates();
        master.Put<DTO::DTOBattleMainStage>("battle/main/stage",
                                            {{.id = 1, .name = "第1幕", .attribute = 1},
                                             {.id = 2, .name = "第2幕", .attribute = 2},
                                             {.id = 3, .name = "第3幕", .attribute = 3}});
        master.Put<DTO::DTOBattleMainRaid>(
            "battle/main/raid/1", {{.id = 10, .level = 1, .hp = 100}, {.id = 11, .level = 2, .hp = 200}});
        // Event 5 also has a stage with id 1, but under another name than main stage 1, so a test
        // can tell from the name which table a card read.
        master.Put<DTO::DTOBattleEventStage>("battle/event/stage/5",
                                             {{.id = 1, .name = "特別", .attribute = 3}});
        // Both clocks get the same instant, so a widget sees noon whichever of the two it reads.
        Engine::Clock::SetNow(NOON);
        Zelvin::Game::GameDateTime::Reset(NOON);
    }
    void TearDown() override {
        // Tweens and clocks are shared by the whole process, so they are cleared here before the
        // base fixture goes down; otherwise the next test would start with this one's state.
        Tweens::Reset();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
        Engine::Clock::Reset();
        UiTest::Fixture::TearDown();
    }
    template <class T>
    T* Make(std::string_view name) {
        return Engine::InstantiateAs<T>(name, canvas->GetTransform());
    }
    static float Value(const Engine::ObjectRef<Engine::Slider>& slider) { return slider->Value(); }
    static std::string Shown(const Engine::ObjectRef<Engine::Text>& text) { return text->GetText(); }

    // A player whose main stage rows hold these win counts (stage id, wins).
    static std::shared_ptr<User> Player(std::vector<std::pair<int, int>> wins,
                                        std::vector<Logic::Raid> raids = {}) {
        // Battle and Main are allocated even for a player without wins, because the stage and raid
        // lists hang from them. Every row gets nextLevel 2; a stage without a row therefore
        // differs from a stage with one in the level it offers.
        auto user = std::make_shared<User>();
        user->Battle = std::make_shared<User::UserBattle>();
        user->Battle->Main = std::make_shared<User::UserBattleMain>();
        User::List<User::UserBattleMainStage> stages;
        for (auto [stage, count] : wins)
            stages.push_back(std::make_shared<User::UserBattleMainStage>(
                User::UserBattleMainStage{.masterId = stage, .nextLevel = 2, .winCount = count}));
        user->Battle->Main->Stage = stages;
        User::List<Logic::Raid> held;
        // Each raid is copied into its own shared object, so later changes to the caller's Raid do
        // not reach the user.
        for (const Logic::Raid& raid : raids)
            held.push_back(std::make_shared<Logic::Raid>(raid));
        user->Battle->Main->Raid = held;
        return user;
    }

    static Logic::DTOBattleStage Stage(int id) {
        Logic::DTOBattleStage stage;
        stage.id = id;
        return stage;
    }

    TestSupport::MasterDataFixture master;
};

TEST_F(RehearsalWidgets, GaugeShowsDamageAndProjectionAgainstTheHp) {
    struct Case {
        const char* what;
        int current, additional, max;
        float currentFill, increasedFill;
        const char* increasedText;
    };
    auto* gauge = Make<GallanPowerGauge>(GallanPowerGauge::TEMPLATE);
    // The second bar shows current plus additional, capped at max: 25 + 25 of 100 fills 0.5 and
    // reads "50", while 25 + 500 is cut to 100 and fills 1.0. With max 0 a plain division would be
    // 0 / 0, so the gauge has to give 0 instead. One gauge serves all cases, so each call must
    // also replace the previous result.
    for (const Case& c : {Case{"part way", 25, 25, 100, 0.25f, 0.5f, "50"},
                          Case{"projection past the hp", 25, 500, 100, 0.25f, 1.0f, "100"},
                          Case{"damage already past the hp", 150, 0, 100, 1.0f, 1.0f, "100"},
                          Case{"no hp: empty bars, never NaN", 0, 0, 0, 0.0f, 0.0f, "0"}}) {
        SCOPED_TRACE(c.what);
        gauge->SetData(1, c.current, c.additional, c.max);
        EXPECT_FLOAT_EQ(Value(gauge->_currentValueSlider), c.currentFill);
        EXPECT_FLOAT_EQ(Value(gauge->_increasedValueSlider), c.increasedFill);
        EXPECT_EQ(Shown(gauge->_increasedValueText), c.increasedText);
        EXPECT_EQ(Shown(gauge->_maxValueText), std::to_string(c.max));
    }

    // The icon follows the attribute; an unknown one leaves it as it was.
    gauge->SetData(2, 0, 0, 10);
    EXPECT_EQ(gauge->_attributeIcon->GetSprite(), gauge->_beautySprite);
    gauge->SetData(9, 0, 0, 10);
    EXPECT_EQ(gauge->_attributeIcon->GetSprite(), gauge->_beautySprite);
    // A known attribute after the unknown one shows that the icon was left alone by 9, not stuck
    // for good.
    gauge->SetData(3, 0, 0, 10);
    EXPECT_EQ(gauge->_attributeIcon->GetSprite(), gauge->_vitalitySprite);
}

TEST_F(RehearsalWidgets, GaugePreviewTweensAndASecondPreviewStartsFromTheLastCompletedValue) {
    auto* gauge = Make<GallanPowerGauge>(GallanPowerGauge::TEMPLATE);
    // Current is 100 of 1000, so the bar starts at 0.1. A preview of 300 aims at 400, or 0.4,
    // which is why the checks midway look for values strictly between those two ends.
    gauge->SetData(1, 100, 0, 1000);

    gauge->ChangeAdditionalValue(300);
    Step(3);  // a part of the 0.1 s
    const float midway = Value(gauge->_increasedValueSlider);
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 0.4f);
    const int shown = std::stoi(Shown(gauge->_increasedValueText));
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 400);
    EXPECT_EQ(gauge->_increasedValue, 100) << "only a completed preview moves the value";

    // The second tap kills the first where it stands, without completing it.
    gauge->ChangeAdditionalValue(500);
    // The killed preview must leave the value at 100. Had it been completed, the value would be
    // 400 and the next preview would start from there.
    EXPECT_EQ(gauge->_increasedValue, 100);
    EXPECT_NE(Shown(gauge->_increasedValueText), "400");
    Step(1);
    EXPECT_LE(std::stoi(Shown(gauge->_increasedValueText)), shown + 100)
        << "the number tweens from the last completed value, not from the killed target";
    // Enough frames for the 0.1 s tween to finish. The result is 100 + 500 = 600, not 400 + 500,
    // because an additional value is added to the current damage and previews do not pile up.
    Step(12);
    EXPECT_EQ(gauge->_increasedValue, 600);
    EXPECT_FLOAT_EQ(Value(gauge->_increasedValueSlider), 0.6f);
    EXPECT_EQ(Shown(gauge->_increasedValueText), "600");

    // Past the hp it stops at the hp.
    gauge->ChangeAdditionalValue(5000);
    // 100 + 5000 is cut to the max of 1000, and the stored value is cut as well, not just the
    // text.
    Step(12);
    EXPECT_EQ(gauge->_increasedValue, 1000);
    EXPECT_EQ(Shown(gauge->_increasedValueText), "1000");

    // Without hp there is nothing to preview.
    gauge->SetData(1, 0, 0, 0);
    gauge->ChangeAdditionalValue(50);
    Step(12);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    EXPECT_EQ(Shown(gauge->_increasedValueText), "0");
}

TEST_F(RehearsalWidgets, GaugeDestroyedMidPreviewStopsItsTween) {
    auto* gauge = Make<GallanPowerGauge>(GallanPowerGauge::TEMPLATE);
    gauge->SetData(1, 0, 0, 100);
    gauge->ChangeAdditionalValue(50);
    Step(2);
    // Destroyed after 2 frames, with the preview still under way. The 12 frames that follow would
    // cover the rest of the tween, so one left running would go on updating a gauge that is gone.
    // After this line the test reads only the tween count, not the gauge.
    Engine::Object::Destroy(gauge->GetGameObject());
    Step(12);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(RehearsalWidgets, StageCardLocksUntilThePreviousStageIsWonFiftyTimes) {
    struct Case {
        const char* what;
        int eventId, stageId, previousWins;
        bool locked;
    };
    auto* cell = Make<RehearsalListItem>(RehearsalListItem::TEMPLATE);
    // The expected lock flips with every case and the same cell is used throughout, so a SetData
    // that could only lock, or only unlock, would fail. The limit is inclusive: 49 wins keep stage
    // 2 locked and 50 open it.
    for (const Case& c :
         {Case{"stage 1 for a new player", 0, 1, 0, false}, Case{"stage 2 at 49 wins", 0, 2, 49, true},
          Case{"stage 2 at 50 wins", 0, 2, 50, false}, Case{"stage 3 without rows", 0, 3, 0, true},
          Case{"an event stage is never locked", 5, 1, 0, false}}) {
        SCOPED_TRACE(c.what);
        // The win row is stored under the stage before the one shown, since that is the one the
        // lock depends on. For stage 1 this gives a row with id 0, which matches no stage in the
        // master data.
        auto user = Player({{c.stageId - 1, c.previousWins}});
        const Logic::DTOBattleStage stage = Stage(c.stageId);
        cell->SetData(c.eventId, stage, *user, true, true);
        EXPECT_EQ(cell->_lockedView->ActiveSelf(), c.locked);
        EXPECT_EQ(cell->_clickable->animationParam,
                  c.locked ? ButtonBase::animationList::none : ButtonBase::animationList::scale);
        // A locked card still takes taps; it only loses the scale animation.
        EXPECT_TRUE(cell->_clickable->IsEnable());
    }

    // Not a button on the detail page.
    auto user = Player({});
    cell->SetData(0, Stage(1), *user, false, false);
    EXPECT_FALSE(cell->_clickable->IsEnable());
}

TEST_F(RehearsalWidgets, StageCardCountsDownOnlyWhileARaidRuns) {
    auto* cell = Make<RehearsalListItem>(RehearsalListItem::TEMPLATE);
    // The raid's masterId ties it to a stage: this one belongs to stage 1 and escapes 1 h 0 min 30
    // s after noon, hence "01:00:30" below. The other belongs to stage 2 and escaped an hour
    // before noon.
    Logic::Raid running{.id = 7, .masterId = 1, .level = 2, .currentHp = 150};
    running.escapedAt = "2026-03-10 13:00:30";
    Logic::Raid escaped{.id = 8, .masterId = 2, .level = 4, .currentHp = 150};
    escaped.escapedAt = "2026-03-10 11:00:00";
    auto user = Player({{1, 50}}, {running, escaped});

    cell->SetData(0, Stage(1), *user, true, true);
    EXPECT_TRUE(cell->_remainingTimeArea->ActiveSelf());
    EXPECT_EQ(Shown(cell->_levelText), "2");
    EXPECT_EQ(cell->_remainingTimeText->_timeText->GetText(), "01:00:30");
    Step(30);
    EXPECT_EQ(cell->_remainingTimeText->_timeText->GetText(), "01:00:29") << "and it counts";

    // Asked not to count (the detail page's card).
    cell->SetData(0, Stage(1), *user, false, false);
    EXPECT_FALSE(cell->_remainingTimeArea->ActiveSelf());

    // An escaped raid is over: the stage offers its next level and no countdown.
    cell->SetData(0, Stage(2), *user, true, true);
    EXPECT_FALSE(cell->_remainingTimeArea->ActiveSelf());
    // The escaped raid was at level 4 and stage 2 has no win row for this player, so "1" can come
    // from neither the raid nor a stored nextLevel.
    EXPECT_EQ(Shown(cell->_levelText), "1");
}

TEST_F(RehearsalWidgets, StageCardTapReportsTheStageItShowsAndIsWiredOnce) {
    auto* cell = Make<RehearsalListItem>(RehearsalListItem::TEMPLATE);
    cell->GetTransform()->AsRect()->SetAnchoredPosition({0.0f, 0.0f});
    std::vector<int> tapped;
    auto user = Player({{1, 50}});
    cell->SetData(0, Stage(1), *user, true, true);
    cell->AddOnClickEventOnce([&](const Logic::DTOBattleStage& stage) { tapped.push_back(stage.id); });
    // Recycled for another stage, and wired again as the list does for every cell it hands out.
    cell->SetData(0, Stage(2), *user, true, true);
    cell->AddOnClickEventOnce([&](const Logic::DTOBattleStage& stage) { tapped.push_back(-stage.id); });
    Step();
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(cell->GetGameObject()));
    sim.Run();
    // One entry, 2, settles three things: the handler wired first is kept (the second would give
    // -2), it runs once, and it receives the stage shown at the moment of the tap, not stage 1
    // from when it was wired. Stage 2 is open here because stage 1 has 50 wins.
    EXPECT_EQ(tapped, std::vector<int>{2});
}

TEST_F(RehearsalWidgets, StageCardDropsAThumbnailThatLandsAfterItShowsAnotherStage) {
    UiTest::FakeBundles bundles;
    auto picture = [](const char* name) { return TemplateParts::FlatSprite(Palette::GOLD, name); };
    const auto first = picture("rehearsal_chapter_1");
    const auto second = picture("rehearsal_chapter_2");
    bundles.bundles["partial/textures/page/rehearsal/rehearsal_chapter_1"] = {first};
    bundles.bundles["partial/textures/page/rehearsal/rehearsal_chapter_2"] = {second};
    auto* cell = Make<RehearsalListItem>(RehearsalListItem::TEMPLATE);
    const auto templatePicture = cell->_rehearsalImage->GetSprite();
    auto user = Player({{1, 50}});

    cell->SetData(0, Stage(1), *user, true, true);
    // Neither request has been answered yet, so both are pending when the card moves on to stage
    // 2. AnswerAll then delivers both, and the picture for stage 1 must not end up on the card.
    cell->SetData(0, Stage(2), *user, true, true);
    EXPECT_EQ(bundles.requests,
              (std::vector<std::string>{"partial/textures/page/rehearsal/rehearsal_chapter_1",
                                        "partial/textures/page/rehearsal/rehearsal_chapter_2"}));
    EXPECT_EQ(cell->_rehearsalImage->GetSprite(), templatePicture) << "no picture before its own arrives";
    bundles.AnswerAll();
    EXPECT_EQ(cell->_rehearsalImage->GetSprite(), second);

    // A stage whose bundle is missing keeps the template's picture.
    cell->SetData(0, Stage(3), *user, true, true);
    bundles.AnswerAll();
    EXPECT_EQ(cell->_rehearsalImage->GetSprite(), templatePicture);
}

TEST_F(RehearsalWidgets, StageCardFromARaidIsNeverAButton) {
    auto* cell = Make<RehearsalListItem>(RehearsalListItem::TEMPLATE);
    // masterId 1 exists in both stage tables; eventId 5 sends the lookup to the event table, so
    // the name is not "第1幕". No user is passed to this overload, and the raid carries no escape
    // time, so neither a lock nor a countdown appears.
    Logic::Raid raid{.id = 3, .masterId = 1, .level = 7, .eventId = 5};
    cell->SetData(raid);
    EXPECT_EQ(cell->_stageMaster.name, "特別");
    EXPECT_EQ(Shown(cell->_levelText), "7");
    EXPECT_FALSE(cell->_remainingTimeArea->ActiveSelf());
    EXPECT_FALSE(cell->_lockedView->ActiveSelf());
    EXPECT_FALSE(cell->_clickable->IsEnable());
}

}  // namespace
