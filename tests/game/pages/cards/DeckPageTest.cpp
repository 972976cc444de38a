// The team editor page over the dev server, as the dev content's "cards" player: taps go through
// the input path, requests to the server.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "CardPagesFixture.h"
#include "Core/GameObject.h"
#include "OpenPopups.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/DeckController.h"
#include "pages/cards/DeckItem.h"
#include "pages/cards/DeckTransitionStopper.h"
#include "pages/cards/TeamNamePopup.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/TabButton.h"
#include "ui/tips/TipsController.h"

namespace {

using Page::CardTop::DeckController;
using Page::CardTop::DeckItem;
using CardParam = SceneChangeParam::CardParam;
using DeckType = Zelvin::Game::EnumList::DeckType;

// Opens the whole page, unlike a bare editor component, and looks at what the player would see:
// labels, tabs, slots, popups and the requests sent.
class DeckPageTest : public CardPagesTest::CardPagesFixture {
protected:
    // Without a param the page chooses its own start, the main practice team. Returns null if the
    // page did not open, so tests assert on the result first.
    DeckController* OpenEditor(std::shared_ptr<CardParam> param = nullptr) {
        auto* page = Open<DeckController>("deck", std::move(param));
        if (!page) return nullptr;
        // The navigator's in-animation of the first showing.
        page->OnInAnimationBegin({"deck", page});
        SettleOpened(*page);
        Step(10);
        return page;
    }
    // The shown page of team `deckNo`.
    static DeckItem* TeamPage(DeckController& page, int deckNo) {
        // Inactive items are skipped even if their number matches. The result is null when the
        // team has no active page in the list, so callers check it before use.
        for (auto* item : page.scroller->GetGameObject()->GetComponentsInChildren<DeckItem>())
            if (item->active && item->deckNo == deckNo) return item;
        return nullptr;
    }
    // masterId is the kind: 1 practice, 2 rehearsal, 3 favourites. The lookup reads LocalData
    // anew, so a call after a request sees the merged team.
    static std::shared_ptr<Deck> Saved(int deckNo, int masterId) {
        for (const auto& deck : LocalData::User->Deck)
            if (deck && deck->deckNo == deckNo && deck->masterId == masterId) return deck;
        return nullptr;
    }
    static bool Shown(const Engine::Object* object) {
        // The cast gives null for a null object or one that is no component, and both count as not
        // shown. ActiveInHierarchy also turns false when a parent is switched off, which
        // ActiveSelf would miss.
        const auto* component = dynamic_cast<const Engine::Component*>(object);
        return component && component->GetGameObject()->ActiveInHierarchy();
    }
    // The card list's pick for slot `slot` of the current team, handed back, and the editor's
    // frames after it.
    void HandBack(DeckController& page, int slot, const std::shared_ptr<Card>& card) {
        HandBackTo(page, slot, card);
        Step(10);
    }
};

TEST_F(DeckPageTest, OpensOnTheMainPracticeTeamWithItsCardsInTheSlots) {
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->deckType, DeckType::PRACTICE);
    EXPECT_EQ(page->currentDeckNo, 1);
    EXPECT_EQ(page->TeamNameLabel->GetText(), "メイン");
    // The tabs stand in the order of the kinds, so a kind's tab is at its DeckType value minus
    // one.
    ASSERT_EQ(page->tabList.size(), 3u);
    EXPECT_TRUE(page->tabList[0]->IsSelected());
    EXPECT_FALSE(page->tabList[1]->IsSelected());
    auto* team = TeamPage(*page, 1);
    ASSERT_TRUE(team);
    // Slots 1-3 hold the saved cards, 4 and 5 are empty holders.
    ASSERT_EQ(team->cards.size(), 3u);
    // The saved team holds cards 1, 2 and 3 in that order, so the expected id is the index plus
    // one. The list has entries for filled slots only, hence its size of three.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(team->cards[slot]->CardID(), slot + 1);
    // Only a fragment is looked for, because the full text also holds the stat values.
    EXPECT_NE(page->PwDetailPoint->GetText().find("心 </color>"), std::string::npos);
    EXPECT_TRUE(Shown(page->SkillButton.Get()));
    EXPECT_EQ(page->SkillButton->GetGameObject()->GetComponentInChildren<Engine::Text>()->GetText(),
              "練習特技");
    EXPECT_FALSE(Shown(page->LabelingImage.Get()));
    // The number images are indexed by team number minus one, and only the current team's image is
    // on.
    EXPECT_TRUE(page->deckNoImgList[0]->ActiveSelf());
    EXPECT_FALSE(page->deckNoImgList[1]->ActiveSelf());
    Shot("deck_practice");
}

TEST_F(DeckPageTest, ArrowsWrapByTheKindsCountAndTabsSwitchTheKind) {
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    // The count is read from the page, so the test follows the content. With fewer than two teams
    // a wrap could not be told from standing still.
    const int teams = static_cast<int>(page->deckList.size());
    ASSERT_GE(teams, 2);
    ASSERT_TRUE(TapLabel("◀"));
    // The list scrolls to the target, so the team number changes some frames after the tap.
    ASSERT_TRUE(StepUntil([&] { return page->currentDeckNo == teams; }, 120));
    EXPECT_EQ(page->TeamNameLabel->GetText(), "チーム" + std::to_string(teams));
    EXPECT_TRUE(page->deckNoImgList[teams - 1]->ActiveSelf());
    ASSERT_TRUE(TapLabel("▶"));
    ASSERT_TRUE(StepUntil([&] { return page->currentDeckNo == 1; }, 120));

    ASSERT_TRUE(TapLabel("推し"));
    Step(5);
    // Favourites have no arrows and no endless scrolling, and the skill button of the practice
    // kind is hidden as well.
    EXPECT_EQ(page->deckType, DeckType::FAVERITE);
    EXPECT_TRUE(page->tabList[2]->IsSelected());
    EXPECT_FALSE(Shown(page->PrvButton.Get()));
    EXPECT_FALSE(Shown(page->FwdButton.Get()));
    EXPECT_FALSE(Shown(page->FavoriteButton.Get()));
    EXPECT_FALSE(page->DeckNoFullImage->ActiveSelf());
    EXPECT_FALSE(page->scroller->loop);
    EXPECT_FALSE(Shown(page->SkillButton.Get()));

    ASSERT_TRUE(TapLabel("リハーサル"));
    Step(5);
    // Coming from favourites, looping has to be switched on again here and the label image has to
    // appear, so each tab must set the whole state and not rely on the one before.
    EXPECT_EQ(page->deckType, DeckType::REHEARSAL);
    EXPECT_TRUE(page->scroller->loop);
    EXPECT_TRUE(Shown(page->LabelingImage.Get()));
    EXPECT_FALSE(Shown(page->SkillButton.Get()));
    auto* team = TeamPage(*page, 1);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->cards.size(), 2u);
    // The leader of a rehearsal team is marked.
    EXPECT_TRUE(team->mainCardImage->ActiveSelf());
}

TEST_F(DeckPageTest, RenameSendsTheCleanedNameAndLabelSendsTheChosenAttribute) {
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("名前変更"));
    Step(30);
    auto* rename = Engine::FindObjectOfType<Page::CardTop::TeamNamePopup>();
    ASSERT_TRUE(rename);
    // Two leading blanks, ten kana and a line break: cleaning leaves the ten kana and the cut
    // keeps the first eight, as expected below.
    rename->_userNameInput->SetText("  あいうえおかきくけこ\n");
    Step(2);
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    // Waits for the finished rename and not just for the request, since the checks below read data
    // merged from the answer.
    ASSERT_TRUE(StepUntil([&] { return page->RenamesDone() == 1; }, 600));
    EXPECT_EQ(Count("deck/name"), 1);
    ASSERT_TRUE(Saved(1, 1));
    // Saved team, shown text and working copy are checked one by one: the page holds its own copy
    // of the team, which would keep the old name if only LocalData were updated.
    EXPECT_EQ(Saved(1, 1)->name.value_or(""), "あいうえおかきく");
    EXPECT_EQ(page->TeamNameText->GetText(), "あいうえおかきく");
    EXPECT_EQ(page->CurrentDeck()->name.value_or(""), "あいうえおかきく");
    Step(120);

    ASSERT_TRUE(TapLabel("リハーサル"));
    Step(5);
    ASSERT_TRUE(TapLabel("ラベル"));
    Step(30);
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_EQ(TestSupport::OpenPopups()[0].title, "ラベリング設定");
    // Choosing an attribute only changes the text in the popup; the label is sent after OK.
    ASSERT_TRUE(TapLabel("美"));
    Step(5);
    EXPECT_TRUE(TextShown("このチームを<color=#ff7495>「美」</color>にラベリングしますか？"));
    Shot("deck_label_popup");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return page->LabelsDone() == 1; }, 600));
    ASSERT_TRUE(Saved(1, 2));
    EXPECT_EQ(Saved(1, 2)->attribute, 2);
    EXPECT_EQ(page->CurrentDeck()->attribute, 2);
    // The sprites are indexed by the attribute value itself, without subtracting one, so 美 with
    // value 2 uses entry 2.
    EXPECT_EQ(page->LabelingImage->GetSprite(), page->LabelingSpriteList[2]);
    Step(120);
    Shot("deck_rehearsal_labelled");
}

TEST_F(DeckPageTest, TheAutomaticTeamFillsTheMainTeamAndSavesIt) {
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("おまかせ編成"));
    Step(30);
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_EQ(TestSupport::OpenPopups()[0].title, "おまかせ編成");
    Shot("deck_recommended_popup");
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    // Both flags are needed: a refused save is not saving either, but it leaves the edit pending.
    ASSERT_TRUE(StepUntil([&] { return !page->IsEditDeck && !page->IsSaving(); }, 600));
    EXPECT_EQ(Count("deck/edit"), 1);
    auto saved = Saved(1, 1);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsFullMember());
    // A set drops duplicates, so five entries mean that all five members come from different
    // masters.
    std::set<int> masters;
    for (const auto& card : saved->CardList())
        masters.insert(card->masterId);
    EXPECT_EQ(masters.size(), 5u);
    auto* team = TeamPage(*page, 1);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->cards.size(), 5u);
}

TEST_F(DeckPageTest, APendingMainTeamAsksBeforeMovingAndDiscardRestoresIt) {
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    auto* stopper = page->GetGameObject()->GetComponent<Page::CardTop::DeckTransitionStopper>();
    ASSERT_TRUE(stopper);
    auto added = NewMaster(*page->CurrentDeck());
    ASSERT_TRUE(added);
    // Slots 1 to 3 are taken, so this makes four cards: one short of what the main team needs to
    // be sent.
    HandBack(*page, 4, added);
    // Four cards: the toast, nothing sent, the edit pending and the stopper armed.
    EXPECT_TRUE(TextShown(DeckController::MAIN_TEAM_NOT_FULL));
    EXPECT_EQ(Count("deck/edit"), 0);
    EXPECT_TRUE(page->IsEditDeck);
    EXPECT_TRUE(stopper->isStopEnable());
    ASSERT_TRUE(TeamPage(*page, 1));
    EXPECT_EQ(TeamPage(*page, 1)->cards.size(), 4u);
    // Shown again without a pick: the edit is not applied a second time.
    page->SettingParam(nullptr);
    // Repeats the second showing by hand, in the same order as the first: the param, then the
    // start of the in-animation.
    page->OnInAnimationBegin({"deck", page});
    Step(10);
    EXPECT_EQ(page->CurrentDeck()->CardIdList(), (std::array<int, 5>{1, 2, 3, added->id, 0}));
    Step(150);

    ASSERT_TRUE(TapLabel("▶"));
    Step(30);
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_EQ(TestSupport::OpenPopups()[0].title, "確認");
    // The tap on the arrow is held back: the page stays on team 1 until the question is answered.
    EXPECT_EQ(page->currentDeckNo, 1);
    Shot("deck_save_question");
    ASSERT_TRUE(TestSupport::TapButton("破棄する"));
    // Discarding also carries out the move that was waiting, so the page arrives at team 2 without
    // another tap.
    ASSERT_TRUE(StepUntil([&] { return page->currentDeckNo == 2; }, 120));
    EXPECT_FALSE(page->IsEditDeck);
    EXPECT_FALSE(stopper->isStopEnable());
    // Read from the list of the kind, because CurrentDeck() now refers to team 2.
    EXPECT_EQ(page->userDeckList[1][0]->CardIdList(), (std::array<int, 5>{1, 2, 3, 0, 0}));
}

TEST_F(DeckPageTest, OpenedOnAGivenTeamShowsItsKindAndTeam) {
    struct Case {
        DeckType type;
        int deckNo;
        const char* label;
    };
    // Covers each kind once with a different team number, so a page that ignored the kind or the
    // number would fail in at least one case.
    for (const Case& c : {Case{DeckType::REHEARSAL, 2, "チーム2"}, Case{DeckType::FAVERITE, 3, "チーム3"},
                          Case{DeckType::PRACTICE, 1, "メイン"}}) {
        SCOPED_TRACE(c.label);
        auto param = std::make_shared<CardParam>();
        param->PageType = CardParam::ViewType::DECK;
        param->DeckType = c.type;
        // SavedOrEmpty gives a deck with this number and kind even if the player has not saved
        // that team.
        param->Deck = std::make_shared<Deck>(
            DeckController::SavedOrEmpty(LocalData::User.get(), c.deckNo, static_cast<int>(c.type)));
        auto* page = OpenEditor(param);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->deckType, c.type);
        EXPECT_EQ(page->currentDeckNo, c.deckNo);
        EXPECT_EQ(page->TeamNameLabel->GetText(), c.label);
        EXPECT_TRUE(page->tabList[static_cast<int>(c.type) - 1]->IsSelected());
        // The list shows that team's page.
        EXPECT_TRUE(TeamPage(*page, c.deckNo));
        EXPECT_EQ(page->scroller->GetCellViewAtDataIndex(c.deckNo - 1) != nullptr, true);
        // Removed at once, so the next round's lookups cannot meet the page of this one.
        Engine::Object::DestroyImmediate(page->GetGameObject());
    }
}

TEST_F(DeckPageTest, TheUnfinishedGamesTeamIsMaskedAndCannotBeRenamedOrFilled) {
    auto progress = std::make_shared<User::UserQuestMainProgress>();
    progress->questTypeId = static_cast<int>(Zelvin::Game::EnumList::QuestType::MAIN);
    progress->masterId = 2;
    progress->deckNo = 2;
    // The player's state may come without quest data, and the insert below needs the object.
    if (!LocalData::User->Quest) LocalData::User->Quest = std::make_shared<User::UserQuest>();
    LocalData::User->Quest->Progress.insert(LocalData::User->Quest->Progress.begin(), progress);
    // Checks the precondition on the model, before the page is opened: if this fails, the progress
    // entry is at fault and not the page.
    ASSERT_TRUE(LocalData::User->IsInUseDeck(2, DeckType::PRACTICE));
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    // Team 1 is not in use, so the button must start enabled; the change after the move then shows
    // that the lock applies to a single team.
    EXPECT_TRUE(page->FavoriteButton->IsEnable());
    ASSERT_TRUE(TapLabel("▶"));
    ASSERT_TRUE(StepUntil([&] { return page->currentDeckNo == 2; }, 120));
    Step(5);
    EXPECT_FALSE(page->FavoriteButton->IsEnable());
    EXPECT_FALSE(page->TeamEdit->IsEnable());
    auto* team = TeamPage(*page, 2);
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->questDeckMask->ActiveSelf());
    // Team 1 may have no active page by now, and then the check passes; it fails only if its page
    // is there and masked.
    EXPECT_FALSE(TeamPage(*page, 1) && TeamPage(*page, 1)->questDeckMask->ActiveSelf());
    // A tap on the disabled rename opens nothing.
    ASSERT_TRUE(TapLabel("名前変更"));
    // Waits as long as the tests that expect a popup do, so finding none here means that none was
    // opened.
    Step(30);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());
    Shot("deck_in_use");
}

TEST_F(DeckPageTest, ASwipeWithAPendingEditAsksAndTheTextsFollowOnlyAfterTheAnswer) {
    auto* page = OpenEditor();
    ASSERT_TRUE(page);
    auto added = NewMaster(*page->CurrentDeck());
    ASSERT_TRUE(added);
    // Leaves slot 4 empty between filled ones; the team has four cards and is still not full.
    HandBack(*page, 5, added);
    Step(150);
    ASSERT_TRUE(page->IsEditDeck);
    // A swipe to the left by most of a page.
    Engine::InputSimulator sim;
    // The finger goes 600 points to the left over 20 frames, which brings the next team into view.
    sim.Drag({900.0f, 320.0f}, {300.0f, 320.0f}, 20);
    sim.Run();
    // The question comes once the list has come to rest on another team.
    ASSERT_TRUE(StepUntil([] { return !TestSupport::OpenPopups().empty(); }, 600));
    ASSERT_EQ(TestSupport::OpenPopups().size(), 1u);
    EXPECT_EQ(TestSupport::OpenPopups()[0].title, "確認");
    // The list already rests on another team, but number and label must still name the edited one;
    // they follow only when the answer allows the move.
    EXPECT_EQ(page->currentDeckNo, 1);
    EXPECT_EQ(page->TeamNameLabel->GetText(), "メイン");
    // Saving four cards is refused: the edit stays pending and the list goes back to its team.
    ASSERT_TRUE(TestSupport::TapButton("保存する"));
    // A refused save sends nothing, so there is no event to wait for and a fixed number of frames
    // has to do.
    Step(60);
    EXPECT_TRUE(page->IsEditDeck);
    EXPECT_EQ(page->currentDeckNo, 1);
    EXPECT_EQ(Count("deck/edit"), 0);
    // Data index 0 is team 1, so a cell there means the list has scrolled back to the edited team.
    EXPECT_EQ(page->scroller->GetCellViewAtDataIndex(0) != nullptr, true);
}

TEST_F(DeckPageTest, FailedPictureDownloadsStillEndLoadingWithPlaceholders) {
    ServeBuiltBundles();
    // Every picture and figure bundle is refused.
    server.InjectFault(Tools::DevFault::WithStatus("*/partial/*", 404, Tools::DevFault::EVERY_REQUEST));
    auto* page = Open<DeckController>("deck", nullptr);
    ASSERT_TRUE(page);
    page->OnInAnimationBegin({"deck", page});
    // The main check: refused downloads have to count as finished too, otherwise loading would not
    // end and the wait would run out.
    EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }, 3000));
    // Counts the requests that were really refused. With none, the test would pass without having
    // met a failed download.
    int refused = 0;
    for (const auto& request : server.Requests())
        if (!request.fault.empty() && request.path.find("/partial/") != std::string::npos) ++refused;
    EXPECT_GT(refused, 0);
    // No download error waits for an answer; the slots keep their placeholders.
    for (const auto& popup : TestSupport::OpenPopups())
        EXPECT_EQ(popup.title, "") << popup.text;
    auto* team = TeamPage(*page, 1);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->cards.size(), 3u);
}

}  // namespace
