/*
 * Feeds small hand-written master tables and user records to the card, character, trophy, mission,
 * team and profile widgets, then reads their texts, gauges and active flags back. The base fixture
 * fills the level tables and registers the widget templates; the derived fixtures add cards, talks
 * or profile rows before a test makes its widget under the canvas. Expected figures follow from
 * those rows, so changing a row changes the numbers in the tests that use it. Tweens, open popups,
 * resources and the local user are shared state outside the fixtures, and the fixtures that touch
 * them clear them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "FakeBundles.h"
#include "MasterDataFixture.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UiFixture.h"
#include "masterdata/records/DTOBattleSkillMain.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardLevel.h"
#include "masterdata/records/DTOCardSkill.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaLevel.h"
#include "masterdata/records/DTOConstant.h"
#include "masterdata/records/DTOLevel.h"
#include "masterdata/records/DTOQuestMain.h"
#include "masterdata/records/DTOTrophy.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/Quest.h"
#include "model/User.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/cards/CardExpGauge.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/ShowDeckSkillPopup.h"
#include "ui/cards/StatusWidgetTemplates.h"
#include "ui/cards/SynchroTalkPopup.h"
#include "ui/cards/SynchroTalkPopupItem.h"
#include "ui/cards/SyncroTalk.h"
#include "ui/cards/TrophyDetailPopup.h"
#include "ui/cards/TrophyIcon.h"
#include "ui/cards/UserLevel.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/icon/Icon.h"

using namespace Engine;
using Components::CardExpGauge;
using SkillPopup = Components::ShowDeckSkillPopup;
using Components::GallanLoveGauge;
using TrophyDetail = Components::TrophyDetailPopup;
using Components::TrophyIcon;
using Components::UserLevel;
using Platform::Tween::Tweens;

namespace {

class StatusWidgets : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        // The tween list is shared between tests. Clearing it on both sides keeps a leftover
        // animation from being counted here or in a later test.
        Tweens::Reset();
        Components::RegisterStatusWidgetTemplates();
        master.Put<DTO::DTOCardLevel>("card/level", {{.id = 1, .totalExperience = 0},
                                                     {.id = 2, .totalExperience = 100},
                                                     {.id = 3, .totalExperience = 200}});
        master.Put<DTO::DTOLevel>("level", {{.id = 1, .totalExperience = 0},
                                            {.id = 2, .totalExperience = 60},
                                            {.id = 3, .totalExperience = 160}});
        // Ranks start at 0, 100, 300, 600 and 1000; the character tops out at rank 4.
        master.Put<DTO::DTOCharaLevel>("chara/level", {{.id = 1, .totalExperience = 0},
                                                       {.id = 2, .totalExperience = 100},
                                                       {.id = 3, .totalExperience = 300},
                                                       {.id = 4, .totalExperience = 600},
                                                       {.id = 5, .totalExperience = 1000}});
        // Row 3 is the one Chara() points at. Its cap of 4 sits below the table's last rank, 5, so
        // a test can tell the character's limit from the end of the table.
        master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "ミナト", .levelUpperLimit = 4}});
    }
    void TearDown() override {
        Tweens::Reset();
        UiTest::Fixture::TearDown();
    }
    template <class T>
    T* Make(std::string_view name) {
        return InstantiateAs<T>(name, canvas->GetTransform());
    }
    static Logic::Chara Chara(int experience) {
        Logic::Chara chara;
        chara.id = 1;
        chara.masterId = 3;
        chara.experience = experience;
        return chara;
    }
    // Finishes tweens one at a time (a finished step may start the next): how many ran.
    static int FinishTweens() {
        int tweens = 0;
        // The limit of 100 stops a widget that keeps starting new tweens from hanging the test.
        while (Tweens::TotalActiveTweens() > 0 && tweens < 100) {
            Tweens::CompleteAll();
            ++tweens;
        }
        return tweens;
    }

    TestSupport::MasterDataFixture master;
};

TEST_F(StatusWidgets, ExperienceGaugesShowTheLevelsSpanAndTheShareReached) {
    struct Case {
        int experience;
        const char* exp;
        const char* next;
        float fill;
    };
    // One gauge serves the three cases, so SetData must overwrite what the previous case left.
    // With 140 experience, level 2 starts at 100 and level 3 at 200: 40 gained, a span of 100,
    // fill 0.4.
    auto* card = Make<CardExpGauge>(CardExpGauge::TEMPLATE);
    for (const Case& c : {Case{140, "40", "100", 0.4f}, Case{100, "0", "100", 0.0f},
                          // The last level spans nothing: the gauge shows full instead of dividing by zero.
                          Case{250, "50", "-200", 1.0f}}) {
        SCOPED_TRACE(c.experience);
        Card held;
        held.experience = c.experience;
        card->SetData(held);
        // 250 is 50 past the start of level 3. No row follows, so the span is counted from 0 and
        // comes out as -200, shown as it is while the fill is set to 1.
        EXPECT_EQ(card->_exp->GetText(), c.exp);
        EXPECT_EQ(card->_expNext->GetText(), c.next);
        EXPECT_FLOAT_EQ(card->_expGuage->Value(), c.fill);
    }

    auto* player = Make<UserLevel>(UserLevel::TEMPLATE);
    User user;
    // Player level 2 runs from 60 to 160, so 100 is 40 into a span of 100.
    user.experience = 100;
    player->SetData(user);
    EXPECT_EQ(player->_levelText->GetText(), "2");
    EXPECT_EQ(player->_expText->GetText(), "40/100");
    EXPECT_FLOAT_EQ(player->_levelSlider->Value(), 0.4f);
}

TEST_F(StatusWidgets, GaugeAnimationStartsAtOnceAndRisesAfterItsDelay) {
    auto* card = Make<CardExpGauge>(CardExpGauge::TEMPLATE);
    int calls = 0;
    card->GuageAnimation(0.2f, 0.8f, [&calls] { ++calls; });
    // The start value is in place before a frame has run, so the old fill does not show during the
    // delay.
    EXPECT_FLOAT_EQ(card->_expGuage->Value(), 0.2f);
    // The checks fall at 0.15, 0.45 and 0.75 s: still waiting, rising, finished. The callback
    // belongs to the end of the rise, not to its start.
    RunFor(0.15);
    EXPECT_FLOAT_EQ(card->_expGuage->Value(), 0.2f);
    RunFor(0.3);
    EXPECT_GT(card->_expGuage->Value(), 0.2f);
    EXPECT_EQ(calls, 0);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(card->_expGuage->Value(), 0.8f);
    EXPECT_EQ(calls, 1);
}

TEST_F(StatusWidgets, MissionRowShowsProgressAndAGoalOfZeroAsReached) {
    auto* go = GameObject::CreateUI("Row", canvas->GetTransform());
    auto* row = go->AddComponent<Components::MissionListItem>();
    row->_description = GameObject::CreateUI("Description", go->GetTransform())->AddComponent<Text>();
    row->_progressText = GameObject::CreateUI("Progress", go->GetTransform())->AddComponent<Text>();
    row->_progressGuage = GameObject::CreateUI("Gauge", go->GetTransform())->AddComponent<Slider>();
    row->_clearImg = GameObject::CreateUI("Clear", go->GetTransform());
    Logic::Mission mission;
    mission.value = 5;
    row->Initialize(mission, 3, false);
    EXPECT_EQ(row->_progressText->GetText(), "3/5");
    EXPECT_FLOAT_EQ(row->_progressGuage->Value(), 0.6f);
    EXPECT_FALSE(row->_clearImg->ActiveSelf());
    // A goal of 0 would make the share 0 / 0, so it has to count as full. The last argument marks
    // the mission cleared, which shows the clear image and hides the progress text.
    mission.value = 0;
    row->Initialize(mission, 0, true);
    EXPECT_FLOAT_EQ(row->_progressGuage->Value(), 1.0f);
    EXPECT_TRUE(row->_clearImg->ActiveSelf());
    EXPECT_FALSE(row->_progressText->GetGameObject()->ActiveSelf());
}

TEST_F(StatusWidgets, LoveGaugeStaticAndMaxRankViews) {
    auto* gauge = Make<GallanLoveGauge>(GallanLoveGauge::TEMPLATE);
    // Rank 2 runs from 100 to 300: 150 is 50 into a span of 200, hence 0.25.
    gauge->SetData(Chara(150));
    EXPECT_EQ(gauge->_expRank->GetText(), "2");
    EXPECT_EQ(gauge->_exp->GetText(), "50");
    EXPECT_EQ(gauge->_expNext->GetText(), "200");
    EXPECT_FLOAT_EQ(gauge->_expGuage->Value(), 0.25f);
    EXPECT_TRUE(gauge->_expProgressView->ActiveSelf());
    EXPECT_FALSE(gauge->_expMaxView->ActiveSelf());
    // Past the table's rank 4 cap: the cap shows, full, whatever the experience.
    gauge->SetData(Chara(5000));
    EXPECT_EQ(gauge->_expRank->GetText(), "4");
    EXPECT_FLOAT_EQ(gauge->_expGuage->Value(), 1.0f);
    EXPECT_FALSE(gauge->_expProgressView->ActiveSelf());
    EXPECT_TRUE(gauge->_expMaxView->ActiveSelf());
}

// A rise fills the current rank, moves to the next and ends with a partial fill. From 50 to 350
// that is rank 1 to full, rank 2 to full, then 50 of rank 3's 300: three tweens, after which the
// rank reads 2, 3 and 3.
TEST_F(StatusWidgets, LoveGaugeRiseStepsOneRankPerTween) {
    struct Case {
        const char* name;
        int from;
        int to;
        int tweens;
        std::vector<std::string> ranks;  // the rank shown after each tween
        const char* endRank;
        bool endMax;
    };
    const std::vector<Case> cases{
        {"within a rank", 120, 180, 1, {"2"}, "2", false},
        {"two ranks", 50, 350, 3, {"2", "3", "3"}, "3", false},
        // The third tween fills rank 3; rank 4 is the highest, so the rise ends there.
        {"up to the highest rank", 50, 900, 3, {"2", "3", "4"}, "4", true},
        {"already at the highest rank", 700, 900, 0, {}, "4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* gauge = Make<GallanLoveGauge>(GallanLoveGauge::TEMPLATE);
        auto old = Chara(c.from);
        int calls = 0;
        gauge->GaugeAnimationWithLevelUp(
            old, Chara(c.to), [&calls] { ++calls; }, true);
        std::vector<std::string> ranks;
        int tweens = 0;
        while (Tweens::TotalActiveTweens() > 0 && tweens < 10) {
            Tweens::CompleteAll();
            ++tweens;
            ranks.push_back(gauge->_expRank->GetText());
        }
        EXPECT_EQ(tweens, c.tweens);
        EXPECT_EQ(ranks, c.ranks);
        // At the highest rank nothing moves, yet the callback must still run once; a caller
        // waiting for it would otherwise never go on.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(gauge->_expRank->GetText(), c.endRank);
        EXPECT_EQ(gauge->_expMaxView->ActiveSelf(), c.endMax);
        // The rise steps through the ranks, but the record passed as its start must come out
        // unchanged.
        EXPECT_EQ(old.experience, c.from);
        Object::Destroy(gauge->GetGameObject());
        Step();
    }
}

TEST_F(StatusWidgets, LoveGaugeRiseEndsOnceWhereTheTableHasNoNextRank) {
    // The new record reads rank 6 from its own rows, but the gauge's table stops at rank 5: stepping
    // past rank 5 finds no next rank and must end instead of starting over.
    master.Put<DTO::DTOChara>("chara", {{.id = 3, .name = "ミナト", .levelUpperLimit = 9}});
    auto* gauge = Make<GallanLoveGauge>(GallanLoveGauge::TEMPLATE);
    // 1100 is in rank 5 and 1600 past the 1500 that opens rank 6. The cap of 9 lies above both, so
    // it is not the cap that ends this rise.
    Logic::Chara target = Chara(1600);
    target.levelMaster = {{1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 1000}, {6, 1500}};
    int calls = 0;
    gauge->GaugeAnimationWithLevelUp(
        Chara(1100), target, [&calls] { ++calls; }, true);
    // One tween fills rank 5 and none follows; a rise that started over would add more.
    EXPECT_EQ(FinishTweens(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(StatusWidgets, TrophyDetailShowsTheNameOrTheLockedMarkAndAlwaysTheCondition) {
    master.Put<DTO::DTOTrophy>("trophy",
                               {{.id = 1, .name = "はじめの一歩", .condition = "チュートリアルを終える"},
                                {.id = 3, .name = "聖夜の主役", .condition = "イベントで1位になる"}});
    UiTest::FakeBundles bundles;
    // Bundles answer inside the request, so the sprites can be checked right after SetData without
    // running frames.
    bundles.immediate = true;
    auto picture = Sprite::Create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "1");
    // Only trophy 1 gets a picture; trophy 3 goes without, for the fallback at the end.
    bundles.bundles["partial/textures/trophy/1"] = {picture};

    auto* popup = Make<TrophyDetail>(TrophyDetail::TEMPLATE);
    // true asks for the locked look: question marks for the name and the locked sprite, with the
    // condition still readable.
    popup->SetData(3, true);
    ASSERT_TRUE(popup->_trophyIcon);
    auto* icon = popup->_trophyIcon.Get();
    EXPECT_EQ(popup->_trophyNameText->GetText(), "？？？");
    EXPECT_EQ(popup->_trophyConditionText->GetText(), "イベントで1位になる");
    EXPECT_EQ(icon->_image->GetSprite(), icon->_lockedTrophySprite);

    popup->SetData(1, false);
    EXPECT_EQ(popup->_trophyIcon.Get(), icon) << "the icon is made once";
    EXPECT_EQ(popup->_trophyNameText->GetText(), "はじめの一歩");
    EXPECT_EQ(icon->_image->GetSprite(), picture);

    // A title whose picture the download lacks falls back to the unset look.
    popup->SetData(3, false);
    EXPECT_EQ(popup->_trophyNameText->GetText(), "聖夜の主役");
    EXPECT_EQ(icon->_image->GetSprite(), icon->_unsetTrophySprite);
}

TEST_F(StatusWidgets, TrophyIconMarksTintTheWornTitle) {
    auto* icon = Make<TrophyIcon>(TrophyIcon::TEMPLATE);
    ASSERT_NE(icon->Button(), nullptr);
    icon->SetTrophyMain();
    // The main and sub marks exclude each other: setting one takes the other off, and the reset
    // clears the sub mark and leaves the image white.
    EXPECT_TRUE(icon->_selectedMainTrophy->ActiveSelf());
    EXPECT_FALSE(icon->_selectedSubTrophy->ActiveSelf());
    EXPECT_EQ(icon->_image->GetColor(), Color::grey());
    icon->SetTrophySub();
    EXPECT_FALSE(icon->_selectedMainTrophy->ActiveSelf());
    EXPECT_TRUE(icon->_selectedSubTrophy->ActiveSelf());
    icon->ResetTrophy();
    EXPECT_FALSE(icon->_selectedSubTrophy->ActiveSelf());
    EXPECT_EQ(icon->_image->GetColor(), Color::white());
}

// Adds four owned cards and the skill rows they lead to. A team slot holds a user card id, which
// leads to a master card, and that to a character, a rarity and a skill id.
class DeckSkills : public StatusWidgets {
protected:
    using DeckType = Zelvin::Game::EnumList::DeckType;
    void SetUp() override {
        StatusWidgets::SetUp();
        master.Put<DTO::DTOChara>(
            "chara", {{.id = 1, .name = "レン"}, {.id = 2, .name = "ハル"}, {.id = 3, .name = "ミナト"}});
        // Cards 31 and 32 belong to the same character with rarities 3 and 1, which lets a test
        // see which of them counts. Skill 9 of card 32 has no row in the skill table.
        master.Put<DTO::DTOCard>("card",
                                 {{.id = 11, .attribute = 1, .rarity = 3, .charaId = 1, .skillId = 7},
                                  {.id = 21, .attribute = 2, .rarity = 2, .charaId = 2, .skillId = 8},
                                  {.id = 31, .attribute = 3, .rarity = 3, .charaId = 3, .skillId = 7},
                                  {.id = 32, .attribute = 3, .rarity = 1, .charaId = 3, .skillId = 9}});
        master.Put<DTO::DTOCardSkill>("card/skill", {{.id = 7, .name = "集中"}, {.id = 8, .name = "応援"}});
        // This skill needs characters 2 and 3 in one team. The [:value:] mark in the description
        // is where the computed bonus is written.
        master.Put<DTO::DTOBattleSkillMain>("battle/skill/main/1", {{.id = 100,
                                                                     .name = "三人の絆",
                                                                     .description = "心が[:value:]%UP",
                                                                     .category = 1,
                                                                     .charaId1 = 2,
                                                                     .charaId2 = 3}});
        LocalData::User = std::make_shared<User>();
        for (auto [id, masterId] : {std::pair{1, 11}, std::pair{2, 21}, std::pair{3, 31}, std::pair{4, 32}}) {
            auto card = std::make_shared<Card>();
            card->id = id;
            card->masterId = masterId;
            LocalData::User->Card.push_back(card);
        }
    }
    void TearDown() override {
        LocalData::User.reset();
        StatusWidgets::TearDown();
    }
    // The ids are user card ids in slot order, the leader first; 0 leaves a slot empty.
    static Deck Team(std::array<int, 5> ids) {
        Deck deck = Deck::Empty();
        deck.userCardId1 = ids[0];
        deck.userCardId2 = ids[1];
        deck.userCardId3 = ids[2];
        deck.userCardId4 = ids[3];
        deck.userCardId5 = ids[4];
        return deck;
    }
    SkillPopup* MakePopup() {
        auto* popup = Make<SkillPopup>(SkillPopup::PRACTICE_TEMPLATE);
        Step();
        return popup;
    }
};

TEST_F(DeckSkills, PracticeRowsFollowTheSlotsAndAnEmptyTeamShowsTheNothingText) {
    auto* popup = MakePopup();
    popup->Create(Team({0, 0, 0, 0, 0}), DeckType::PRACTICE);
    EXPECT_TRUE(popup->nothingSkillText->ActiveSelf());
    EXPECT_TRUE(popup->infoList.empty());

    // Card 4's skill 9 has no row: it lists nothing.
    popup->Create(Team({3, 0, 2, 4, 0}), DeckType::PRACTICE);
    EXPECT_FALSE(popup->nothingSkillText->ActiveSelf());
    // Cards 3 and 2 keep their slot order instead of being sorted by id. The size is asserted
    // first because the lines below index the list.
    ASSERT_EQ(popup->infoList.size(), 2u);
    EXPECT_EQ(popup->infoList[0].card.id, 3);
    EXPECT_EQ(popup->infoList[0].skillName, "集中");
    EXPECT_EQ(popup->infoList[1].card.id, 2);
    EXPECT_EQ(popup->infoList[1].skillName, "応援");
}

TEST_F(DeckSkills, RehearsalSkillCountsTheLeaderAndEachCharactersLowestRarity) {
    auto* popup = MakePopup();
    popup->Create(Team({1, 2, 3, 4, 0}), DeckType::REHEARSAL);
    ASSERT_EQ(popup->infoRehearsalInfoList.size(), 1u);
    const auto& info = popup->infoRehearsalInfoList[0];
    EXPECT_EQ(info.skillName, "三人の絆");
    // 10 for the rarity-3 leader, 5 for ハル's rarity 2, 1 for ミナト's rarity-1 card (not the 3).
    EXPECT_EQ(info.effectText, "心が<color=red>16</color><color=red>%UP</color>");
    EXPECT_EQ(info.conditionText, "ハルとミナトを同じチームに編成する");
    EXPECT_FALSE(popup->nothingSkillText->ActiveSelf());

    // ハル's card missing: the leader's character has no skill for ミナト alone.
    popup->Create(Team({1, 0, 3, 4, 0}), DeckType::REHEARSAL);
    // The popup still held the skill from the first Create, so this one must empty the list and
    // hide the icon frame too.
    EXPECT_TRUE(popup->infoRehearsalInfoList.empty());
    EXPECT_TRUE(popup->nothingSkillText->ActiveSelf());
    EXPECT_FALSE(popup->iconFrame->ActiveSelf());
}

TEST_F(DeckSkills, ReusedRowsKeepOneIcon) {
    auto* popup = MakePopup();
    // Repeating Create on one popup makes it go over rows it already has; a row that added an icon
    // without removing the old one would hold three by the end.
    for (int i = 0; i < 3; ++i) {
        popup->Create(Team({1, 2, 3, 4, 0}), DeckType::PRACTICE);
        Step();
    }
    int rows = 0;
    for (auto* row : popup->GetGameObject()->GetComponentsInChildren<Components::SkillView>(false)) {
        if (!row->active) continue;
        ++rows;
        EXPECT_EQ(row->iconTransform->GetGameObject()->GetComponentsInChildren<Icon>(true).size(), 1u);
    }
    // Keeps the test from passing without having looked at a single filled row.
    EXPECT_GE(rows, 2);
}

// The last two digits name the lesson character and the digit before them the partner. 10021105
// splits into 10021, 1 and 05: partner 1, lesson character 5. Reading from the end also copes with
// the seven-digit 1021112, which gives partner 1 and lesson character 12.
TEST(SynchroTalkPopup, TalksAreThePartnersByTheDigitsBeforeTheLessonCharacter) {
    using Components::SynchroTalkPopup;
    using Components::SynchroTalkPopupItem;
    struct Case {
        int talkId;
        int partnerIndex;
        bool partners;
    };
    for (const Case& c : {Case{10021105, 1, true}, Case{10021105, 2, false},
                          // "1002" "2" "10" at the front would pass for partner 2 without the anchor.
                          Case{10022105, 2, false}, Case{10022105, 1, true},
                          // "00" names no lesson character.
                          Case{10021100, 1, false}, Case{1021112, 1, true}}) {
        SCOPED_TRACE(c.talkId);
        EXPECT_EQ(SynchroTalkPopup::IsPartnersTalk(c.talkId, c.partnerIndex), c.partners);
    }
    EXPECT_EQ(SynchroTalkPopupItem::LessonCharaId(10021105), 5);
    EXPECT_EQ(SynchroTalkPopupItem::LessonCharaId(10021112), 12);
}

// Sets up stage 1002 with partners 2 and 3 and a user with records of two talks, both with partner
// 2. The stage's titles and the user's records are separate lists: the title gets a row listed,
// the record decides whether it is unlocked.
class SynchroTalks : public StatusWidgets {
protected:
    void SetUp() override {
        StatusWidgets::SetUp();
        PopupTemplates::Register();
        // The open list outlives a test, and one test counts its entries, so it must start empty.
        PopupTab::ResetOpenList();
        master.Put<DTO::DTOChara>("chara", {{.id = 2, .name = "ハル"}, {.id = 3, .name = "ミナト"}});
        stage.questType = Zelvin::Game::EnumList::QuestType::MAIN;
        stage.stageId = 1002;
        DTO::DTOQuestMain row{};
        row.id = 1002;
        row.charaId1 = 2;
        row.charaId2 = 3;
        stage.SetMaster(row);
        // By the digit before the lesson number, the first two titles belong to partner 1
        // (character 2) and the third to partner 2 (character 3).
        stage.talkTitleMasterList = {{.id = 1, .talkId = 10021103, .title = "ハルとレッスン3"},
                                     {.id = 2, .talkId = 10021105, .title = "ハルとレッスン5"},
                                     {.id = 3, .talkId = 10021203, .title = "ミナトとレッスン3"}};
        user = std::make_shared<User>();
        user->Quest = std::make_shared<User::UserQuest>();
        user->Quest->Main = std::make_shared<User::UserQuestMain>();
        auto seen = [](int lesson, int partner, const char* normal, const char* synchro) {
            auto talk = std::make_shared<User::UserQuestMainTalk>();
            talk->masterId = 1002;
            talk->charaId1 = lesson;
            talk->charaId2 = partner;
            talk->normalViewedAt = std::string(normal);
            talk->synchronizeViewedAt = std::string(synchro);
            return talk;
        };
        // Lesson 3 with ハル seen in its synchro form; lesson 5 only in its normal form.
        user->Quest->Main->Talk = {seen(3, 2, "2031-01-01 00:00:00", "2031-01-01 00:00:00"),
                                   seen(5, 2, "2031-01-01 00:00:00", "")};
    }
    void TearDown() override {
        PopupTab::ResetOpenList();
        StatusWidgets::TearDown();
    }
    Logic::Stage stage;
    std::shared_ptr<User> user;
};

TEST_F(SynchroTalks, RowsOfOnePartnerLockedUntilSeenInSynchro) {
    auto* body = Make<Components::SynchroTalkPopup>(Components::SynchroTalkPopup::TEMPLATE);
    body->Initialize(1, 2, stage, user);
    Step();
    ASSERT_EQ(body->_talkTitleMasterList.size(), 2u);
    // Keyed by title, so the check does not depend on row order. An extra row with another title
    // would still show up as a map entry.
    std::map<std::string, bool> locked;
    for (auto* row : body->GetGameObject()->GetComponentsInChildren<Components::SynchroTalkPopupItem>(false))
        if (row->active) locked[row->_title->GetText()] = row->_lock->ActiveSelf();
    EXPECT_EQ(locked, (std::map<std::string, bool>{{"ハルとレッスン3", false}, {"ハルとレッスン5", true}}));
}

TEST_F(SynchroTalks, DetailPopupHasATabPerPartner) {
    auto* go = GameObject::CreateUI("Strip", canvas->GetTransform());
    auto* strip = go->AddComponent<Components::SyncroTalk>();
    // SetData comes first, because the popup is built from the stage and user it hands over.
    strip->SetData(stage, user);
    strip->ShowSynchroPopup();
    Step();
    ASSERT_EQ(PopupTab::popupTabList().size(), 1u);
    auto* popup = PopupTab::popupTabList().back().Get();
    ASSERT_NE(popup, nullptr);
    // The tab not in front may be inactive, so the search takes in inactive objects as well.
    auto bodies = popup->GetGameObject()->GetComponentsInChildren<Components::SynchroTalkPopup>(true);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]->_partnerId, 2);
    EXPECT_EQ(bodies[0]->_talkTitleMasterList.size(), 2u);
    EXPECT_EQ(bodies[1]->_partnerId, 3);
    EXPECT_EQ(bodies[1]->_talkTitleMasterList.size(), 1u);
}

TEST_F(StatusWidgets, TeamPickerCountsFiveTeamsWhenTheConstantIsNoNumber) {
    using Components::CommonDeckSelectScroller::CommonDeckSelectScroller;
    // The value is a kanji numeral that does not parse as an integer, so the picker falls back to
    // 5 teams.
    master.Put<DTO::DTOConstant>("constant", {{.id = 1, .name = "DECK_MAX", .value = "五"}});
    auto* picker =
        GameObject::CreateUI("Picker", canvas->GetTransform())->AddComponent<CommonDeckSelectScroller>();
    picker->Initialize(false);
    EXPECT_EQ(picker->_maxDeckNum, 5);
    // A team number past the pages lands on the last page.
    picker->SetData(Zelvin::Game::EnumList::DeckType::PRACTICE, 9);
    EXPECT_EQ(picker->currentDeck().deckNo, 5);
}

// Supplies the built-in character table as a CSV resource under master/chara, which the pager
// reads instead of the master fixture's chara rows.
class ProfilePager : public StatusWidgets {
protected:
    void SetUp() override {
        StatusWidgets::SetUp();
        PopupTemplates::Register();
        Popup::ResetOpenList();
        // Out of id order on purpose: the pager sorts.
        const std::string csv =
            "id,name,nickName,teamId,kana,roma,birthday,blood,levelUpperLimit,description\n"
            "7,七瀬,七,1,ななせ,Nanase,1月1日,A,50,説明\n"
            "2,陽斗,陽,1,はると,Haruto,1月1日,A,50,説明\n"
            "4,湊,湊,1,みなと,Minato,1月1日,A,50,説明\n";
        Resources::Register("master/chara", std::make_shared<TextAsset>(
                                                "chara", std::vector<std::uint8_t>(csv.begin(), csv.end())));
    }
    void TearDown() override {
        Popup::ResetOpenList();
        Resources::Reset();
        StatusWidgets::TearDown();
    }
    Components::GallanProfileController* Pager(int currentId) {
        auto* pager =
            Make<Components::GallanProfileController>(Components::GallanProfileController::TEMPLATE);
        pager->Initialize(currentId);
        return pager;
    }
};

TEST_F(ProfilePager, StartsOnTheGivenOrFirstCharacterAndWrapsBothWays) {
    struct Case {
        int currentId;
        int shown;
        int next;
        int previous;
    };
    // Sorted, the ids are 2, 4, 7. Starting from 7, Next wraps to 2, the first Prev goes back to 7
    // and the second reaches 4, which is the value in the last column. Id 0 starts on the first
    // character, 2.
    for (const Case& c : {Case{0, 2, 4, 7}, Case{7, 7, 2, 4}, Case{4, 4, 7, 2},
                          // An id the built-in table lacks starts on the first character.
                          Case{99, 2, 4, 7}}) {
        SCOPED_TRACE(c.currentId);
        auto* pager = Pager(c.currentId);
        EXPECT_EQ(pager->_currentChara.id, c.shown);
        pager->Next();
        EXPECT_EQ(pager->_currentChara.id, c.next);
        pager->Prev();
        pager->Prev();
        EXPECT_EQ(pager->_currentChara.id, c.previous);
        Object::Destroy(pager->GetGameObject());
        Step();
    }
    EXPECT_EQ(Components::GallanProfileController::PicturePaths(4)[3],
              "components/gallan_profile/Textures/detail_profile/4");
}

TEST_F(ProfilePager, ConfirmingTheFavouriteHandsTheShownIdOnceAndCancelNothing) {
    auto* pager = Pager(4);
    std::vector<int> chosen;
    pager->selectCallback = [&chosen](int id) { chosen.push_back(id); };
    pager->SelectGallan();
    Step();
    ASSERT_EQ(Popup::popupList().size(), 1u);
    // Button 0 is the cancel and button 1 the confirm. The second that runs after a click lets the
    // popup finish closing before the list is checked.
    Popup::popupList().back()->OnClickButton(0);
    RunFor(1.0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(Popup::popupList().empty());
    // The pager moves from 4 to 7, so the id handed over must be the one on show when confirming,
    // not the one it was opened with.
    pager->Next();
    pager->SelectGallan();
    Step();
    ASSERT_EQ(Popup::popupList().size(), 1u);
    Popup::popupList().back()->OnClickButton(1);
    RunFor(1.0);
    EXPECT_EQ(chosen, std::vector<int>{7});
    EXPECT_TRUE(Popup::popupList().empty());
}

}  // namespace
