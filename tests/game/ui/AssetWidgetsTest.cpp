/*
 * Checks the icon widget, the names and images IconMaker picks for each asset type, and the popups
 * that show assets. The fixture puts a small set of master data in place, registers the popup
 * templates and sets a global user, all before a widget is made. The widgets load sprites and open
 * popups through a fake facade, which records each request as a short text such as sprite:1:4_5.
 * Tests therefore read the last recorded call for the image, and the widget's own parts for texts
 * and visibility.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Templates.h"
#include "FakeWidgetFacade.h"
#include "MasterDataFixture.h"
#include "UI/InputSimulator.h"
#include "UiFixture.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOBundleAsset.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTOCardSeries.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCurrency.h"
#include "masterdata/records/DTOItem.h"
#include "masterdata/records/DTOMemoryMovieChara.h"
#include "masterdata/records/DTOMemoryMovieCommon.h"
#include "masterdata/records/DTOMemoryVoice.h"
#include "masterdata/records/DTOStoryEventMaster.h"
#include "masterdata/records/DTOTicket.h"
#include "masterdata/records/DTOTrophy.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/icon/Icon.h"
#include "ui/icon/IconMaker.h"
#include "ui/popup/AssetPopups.h"

using namespace Engine;
using AssetType = Zelvin::Game::EnumList::AssetType;

namespace {

// The widgets and IconMaker take the asset type as a plain int, and a scoped enum does not convert
// by itself.
int A(AssetType type) {
    return static_cast<int>(type);
}

// A small master world: one row or two per table the icon rules read.
class AssetWidgets : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        master = std::make_unique<TestSupport::MasterDataFixture>();
        // The description holds a backslash and an n as two characters, as master data writes a
        // line break. The expected text below has a real one, so the test covers the replacement.
        master->Put<DTO::DTOCurrency>("currency",
                                      {{.id = 1, .name = "ダイヤ", .description = "有償\\n無償"}});
        master->Put<DTO::DTOCard>("card", {{.id = 120001, .seriesId = 3, .charaId = 7}});
        master->Put<DTO::DTOCardSeries>("card/series", {{.id = 3, .name = "夏祭り"}});
        master->Put<DTO::DTOChara>("chara", {{.id = 7, .name = "レオン"}});
        master->Put<DTO::DTOItem>("item", {{.id = 5, .name = "AP回復薬", .description = "APを回復 5"}});
        master->Put<DTO::DTOTicket>("ticket", {{.id = 2, .name = "レアチケット", .rarity = 4}});
        master->Put<DTO::DTOTrophy>("trophy", {{.id = 9, .rarity = 3, .name = "称号"}});
        // The character number is part of the table's path and of the id: in 801201 the digits
        // after the first two are 12. In the same way voice 93401 belongs to table 34.
        master->Put<DTO::DTOMemoryMovieChara>("memory/movie/chara/12",
                                              {{.id = 801201, .title = "キャラ動画"}});
        master->Put<DTO::DTOMemoryMovieCommon>("memory/movie/common", {{.id = 800001, .title = "共通動画"}});
        master->Put<DTO::DTOMemoryVoice>("memory/voice/34", {{.id = 93401, .title = "ボイス"}});
        // The row is in the table of event 2, so its name can only be found when that event id is
        // passed along.
        master->Put<DTO::DTOStoryEventMaster>("story/event/master/2", {{.id = 3, .name = "イベント話"}});
        master->Put<DTO::DTOBundleAsset>("bundle/asset", {{.id = 4, .type = "セット", .name = "中身の説明"}});
        Components::RegisterAssetPopupTemplates();
        LocalData::User = std::make_shared<User>();
        // A time here means that the tutorial is over. Long taps open nothing while it is empty.
        LocalData::User->tutorialAt = "2030-01-01 00:00:00";
    }
    void TearDown() override {
        // The user is global and would otherwise stay set for the tests that follow.
        LocalData::User.reset();
        master.reset();
        UiTest::Fixture::TearDown();
    }
    Icon* MakeIcon() { return InstantiateAs<Icon>(Icon::TEMPLATE, canvas->GetTransform()); }

    std::unique_ptr<TestSupport::MasterDataFixture> master;
    UiTest::FakeWidgetFacade facade;
};

// The usual name is type and reference, which also serves for a type without a rule, as in 77_5.
// Tickets and trophies take their rarity from the master data: trophy 9 has rarity 3 and gives
// 1000 + 3. A missing row counts as rarity 0. Story and movie images do not depend on the
// reference.
TEST_F(AssetWidgets, ImageNamesByAssetType) {
    struct Case {
        AssetType type;
        int ref;
        const char* name;
    };
    for (const Case& c :
         {Case{AssetType::ITEM, 5, "4_5"}, Case{AssetType::CARD, 120001, "2_120001"},
          Case{AssetType::StoryLove, 7, "101_101001"}, Case{AssetType::StoryEvent, 3, "101_101001"},
          Case{AssetType::Voice, 93401, "9_9001"}, Case{AssetType::Movie, 1, "8_8001"},
          Case{AssetType::TICKET, 2, "gacha_ticket_rare_4"},
          Case{AssetType::TICKET, 99, "gacha_ticket_rare_0"}, Case{AssetType::Trophy, 9, "10_1003"},
          Case{AssetType::Trophy, 99, "10_1000"}, Case{static_cast<AssetType>(77), 5, "77_5"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IconMaker::GetImageName(A(c.type), c.ref), c.name);
    }
}

TEST_F(AssetWidgets, NamesAndDescriptionsByAssetType) {
    struct Case {
        AssetType type;
        int ref;
        int eventId;
        const char* name;
        const char* description;
    };
    // The card's name joins two lookups: card 120001 leads to series 3 and character 7, which give
    // [夏祭り]レオン. Movie 800001 has 00 as its character digits and is looked up in the common table.
    // Missing rows and types without a rule give empty texts, not an error.
    const Case cases[] = {
        {AssetType::CURRENCY, 1, 0, "ダイヤ", "有償\n無償"},
        {AssetType::CARD, 120001, 0, "[夏祭り]レオン", ""},
        {AssetType::ITEM, 5, 0, "AP回復薬", "APを回復 5"},
        {AssetType::TICKET, 2, 0, "レアチケット", ""},
        {AssetType::Movie, 801201, 0, "キャラ動画", IconMaker::MOVIE_DESCRIPTION},
        {AssetType::Movie, 800001, 0, "共通動画", IconMaker::MOVIE_DESCRIPTION},
        {AssetType::Voice, 93401, 0, "ボイス", IconMaker::VOICE_DESCRIPTION},
        {AssetType::Voice, 90001, 0, "", IconMaker::VOICE_DESCRIPTION},
        {AssetType::StoryEvent, 3, 0, "", IconMaker::STORY_EVENT_DESCRIPTION},
        {AssetType::StoryEvent, 3, 2, "イベント話", IconMaker::STORY_EVENT_DESCRIPTION},
        {AssetType::BundleAsset, 4, 0, "セット", "中身の説明"},
        {AssetType::ITEM, 404, 0, "", ""},
        {AssetType::Costume, 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(A(c.type)) + "/" + std::to_string(c.ref));
        EXPECT_EQ(IconMaker::GetItemName(A(c.type), c.ref, c.eventId), c.name);
        // The expected text goes through the same line break replacement, so the constants are
        // compared in the form the player sees.
        EXPECT_EQ(IconMaker::GetItemDescription(A(c.type), c.ref), AC::ReplaceNewlineCode(c.description));
    }
}

TEST_F(AssetWidgets, ShortMovieAndVoiceIdsReadNoCharacter) {
    // Ids too short for the character digits fall back to the common table or an empty name.
    for (int id : {0, 7, 81, 801, -5}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(IconMaker::CharaNumberIn(id, 2), 0);
        EXPECT_EQ(IconMaker::GetItemName(A(AssetType::Movie), id, 0), "");
        EXPECT_EQ(IconMaker::GetItemName(A(AssetType::Voice), id, 0), "");
    }
    EXPECT_EQ(IconMaker::CharaNumberIn(801201, 2), 12);
}

TEST_F(AssetWidgets, IconFormsTouchOnlyTheirParts) {
    auto* icon = MakeIcon();
    Step();
    // The third argument is the count and the fourth the talent, shown as ×3 and +2.
    icon->Create(A(AssetType::ITEM), 5, 3, 2, 0);
    EXPECT_EQ(facade.calls.back(), "sprite:1:4_5");
    EXPECT_TRUE(icon->count->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->count->GetText(), "×3");
    EXPECT_EQ(icon->talent->GetText(), "+2");
    // No count hides it; talent 0 leaves the talent text alone.
    icon->Create(A(AssetType::ITEM), 5, 0, 0, 0);
    EXPECT_FALSE(icon->count->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->talent->GetText(), "+2");
    // The asset form of a card loads the small card image under its own name.
    icon->Create(A(AssetType::CARD), 120001, 0, 0, 0);
    EXPECT_EQ(facade.calls.back(), "sprite:3:120001");

    // In this form the caller chooses the kind of sprite, so the same 4_5 is asked for as kind 2
    // and not 1. The count comes from the reward.
    icon->Create(Zelvin::Game::EnumList::SpriteType::Item,
                 Logic::Reward{.assetId = 4, .referenceId = 5, .assetNumber = 12});
    EXPECT_EQ(facade.calls.back(), "sprite:2:4_5");
    EXPECT_EQ(icon->count->GetText(), "×12");

    Card card;
    card.masterId = 120001;
    card.talent = 0;
    // The card's own image id wins over its master id, so the sprite asked for ends in _a.
    card.SetCardImageId("120001_a");
    card.cardLockList = {Zelvin::Game::EnumList::LockType::DECK, Zelvin::Game::EnumList::LockType::SELF};
    icon->Create(card, false, true, false);
    EXPECT_EQ(facade.calls.back(), "sprite:3:120001_a");
    EXPECT_EQ(icon->assetId, A(AssetType::CARD));
    // The card form hides a talent of 0, unlike the asset form above, which leaves the old text
    // standing.
    EXPECT_FALSE(icon->talent->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(icon->level->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(icon->cardLock->ActiveSelf());
    EXPECT_TRUE(icon->newIcon->ActiveSelf());
    // The lock list is the same as before; only the flags differ, and they are enough to hide the
    // lock.
    icon->Create(card, true, false, false);
    EXPECT_FALSE(icon->cardLock->ActiveSelf());

    icon->CreateDummy();
    EXPECT_EQ(facade.calls.back(), "dummy:3");
    // A dummy clears the asset id, so the icon no longer counts as the card it showed before.
    EXPECT_EQ(icon->assetId, 0);
}

TEST_F(AssetWidgets, LongTapOpensTheDetailOutsideTheTutorial) {
    auto* icon = MakeIcon();
    icon->GetTransform()->AsRect()->SetAnchoredPosition({0.0f, 0.0f});
    Step();
    icon->Create(A(AssetType::ITEM), 5, 0, 0, 3);
    icon->SetShowDetailPopupByLongTap(true);
    // Turning the long tap on also takes away the button's press animation.
    EXPECT_EQ(icon->Clickable()->animationParam, ButtonBase::animationList::none);
    InputSimulator sim;
    sim.Tap(icon->GetGameObject(), 50);
    sim.Run();
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(facade.calls.empty());
    EXPECT_EQ(facade.calls.back(), "detail:4:5:3");

    // Cards go to their own popup; types without a detail popup open nothing.
    facade.calls.clear();
    // Only the type is changed by hand. The reference stays 5 from the earlier Create, which is
    // why the card popup is asked for 5.
    icon->assetId = A(AssetType::CARD);
    icon->ShowDetailPopup();
    icon->assetId = A(AssetType::Costume);
    icon->ShowDetailPopup();
    EXPECT_EQ(facade.calls, (std::vector<std::string>{"card:5"}));

    facade.calls.clear();
    icon->assetId = A(AssetType::ITEM);
    LocalData::User->tutorialAt = "";
    sim.Tap(icon->GetGameObject(), 50);
    sim.Run();
    EXPECT_TRUE(facade.calls.empty());

    icon->SetShowDetailPopupByLongTap(false);
    // Turning the option off has to remove the listener as well, or the next time it is turned on
    // would add a second one.
    EXPECT_EQ(icon->Clickable()->onLongTap.ListenerCount(), 0);
}

TEST_F(AssetWidgets, DetailPopupOfAMovie) {
    auto* go = Instantiate(Components::AssetDetailPopup::TEMPLATE, canvas->GetTransform());
    auto* popup = go->GetComponent<Components::AssetDetailPopup>();
    popup->Initialize(A(AssetType::Movie), 801201, 0);
    EXPECT_EQ(popup->_nameText->GetText(), "キャラ動画");
    EXPECT_EQ(popup->_descriptionText->GetText(), AC::ReplaceNewlineCode(IconMaker::MOVIE_DESCRIPTION));
    ASSERT_NE(popup->ShownIcon(), nullptr);
    // A movie has no count to show, so the icon inside the popup must hide that part.
    EXPECT_FALSE(popup->ShownIcon()->count->GetGameObject()->ActiveSelf());
    EXPECT_EQ(facade.calls.back(), "sprite:1:8_8001");
}

TEST_F(AssetWidgets, ReceivePopupNotesAndRecycledCells) {
    using Components::ReceiveAssetPopup;
    auto* go = Instantiate(ReceiveAssetPopup::TEMPLATE, canvas->GetTransform());
    auto* popup = go->GetComponent<ReceiveAssetPopup>();
    Step();
    std::vector<Logic::Reward> rewards;
    for (int i = 0; i < 30; ++i)
        rewards.push_back({.assetId = 4, .referenceId = 5, .assetNumber = i + 1});
    popup->Create(rewards, "以下を受け取りました",
                  ReceiveAssetPopup::AlertTextType::EXIST_POSSESSION_LIMIT_ITEM);
    Step(2);
    EXPECT_EQ(popup->_receiveText->GetText(), "以下を受け取りました");
    EXPECT_TRUE(popup->_alertText->GetGameObject()->ActiveSelf());
    EXPECT_NE(popup->_alertText->GetText().find('\n'), std::string::npos);
    auto* scroller = popup->_scroller.Get();
    const auto shown = scroller->ActiveCellViews();
    ASSERT_FALSE(shown.empty());
    // The scroller keeps views only for the cells in sight, so 30 rewards must not lead to 30 of
    // them.
    EXPECT_LT(shown.size(), 6u);
    auto* first = dynamic_cast<Components::ReceiveAssetListItem*>(shown.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_nameText->GetText(), "AP回復薬");
    EXPECT_EQ(first->_numText->GetText(), "1");
    EXPECT_TRUE(first->_icon->ShowDetailPopupByLongTap());
    // Scrolling to the end refills recycled cells with the last rewards.
    scroller->SetNormalizedScrollPosition(1.0f);
    Step();
    auto* last = dynamic_cast<Components::ReceiveAssetListItem*>(scroller->ActiveCellViews().back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->_numText->GetText(), "30");

    auto* plain =
        Instantiate(ReceiveAssetPopup::TEMPLATE, canvas->GetTransform())->GetComponent<ReceiveAssetPopup>();
    // An empty list and an empty text are accepted, and without an alert type the note is hidden,
    // not shown blank.
    plain->Create({}, "", ReceiveAssetPopup::AlertTextType::NONE);
    EXPECT_FALSE(plain->_alertText->GetGameObject()->ActiveSelf());
}

TEST_F(AssetWidgets, UnlockConditionMarks) {
    auto* go = Instantiate(Components::UnlockConditionConfirmPopup::TEMPLATE, canvas->GetTransform());
    auto* popup = go->GetComponent<Components::UnlockConditionConfirmPopup>();
    // Each flag belongs to the condition before it. One is met and the other is not, so swapped
    // marks or a mark shared by both would be noticed.
    popup->SetData("条件", "ステージクリア", true, "レベル10", false);
    EXPECT_EQ(popup->_achievedCheck1->GetSprite(), popup->_achievedSprite);
    EXPECT_EQ(popup->_achievedCheck2->GetSprite(), popup->_notAchievedSprite);
    EXPECT_EQ(popup->_condition2->GetText(), "レベル10");
}

}  // namespace
