/*
 * Checks the team editor's rules on hand-made decks first, then a live editor component that saves
 * through the page fixture. The rule tests call static functions of the controller and its popups
 * directly, so they need no scene; those that read master rows get them from a fixture. The live
 * tests all follow one path: DeckChangedProc alters the working team in place, then
 * EditedCurrentDeck marks the edit as pending and sends it if the team may be saved. Until a save
 * or a discard ends that edit, the working team and the one in LocalData::User differ, and the
 * transition stopper holds page changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CardPagesFixture.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "masterdata/records/DTOCard.h"
#include "masterdata/records/DTODeck.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/cards/DeckController.h"
#include "pages/cards/DeckTransitionStopper.h"
#include "pages/cards/SelectLabelingPopup.h"
#include "pages/cards/TeamNamePopup.h"

namespace {

using Page::CardTop::DeckController;
using Page::CardTop::SelectLabelingPopup;
using Page::CardTop::TeamNamePopup;
using CardParam = SceneChangeParam::CardParam;
using Recommend = DeckController::RecommendedDeckEnum;

// Fills only the five slots of an empty deck, where 0 means an empty slot. Tests that depend on
// deckNo or masterId set them afterwards.
Deck Team(std::array<int, 5> ids) {
    Deck deck = Deck::Empty();
    deck.userCardId1 = ids[0];
    deck.userCardId2 = ids[1];
    deck.userCardId3 = ids[2];
    deck.userCardId4 = ids[3];
    deck.userCardId5 = ids[4];
    return deck;
}

// Slot edits look only at the id, so masterId may stay 0 there. The recommendation tests must pass
// it, as attribute, rarity and base stats come from the master row. Held(0) is a real card object
// with id 0, not a null pointer.
std::shared_ptr<Card> Held(int id, int masterId = 0) {
    auto card = std::make_shared<Card>();
    card->id = id;
    card->masterId = masterId;
    return card;
}

class DeckEditor : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // upperLimit decides how many teams GetTypeDeck builds for a kind: 5, 5 and 3 here,
        // whatever the user has saved.
        master.Put<DTO::DTODeck>("deck", {{.id = 1, .name = "練習", .upperLimit = 5},
                                          {.id = 2, .name = "リハーサル", .upperLimit = 5},
                                          {.id = 3, .name = "推し", .upperLimit = 3}});
    }
    TestSupport::MasterDataFixture master;
};

// The user has saved just team 2 of kinds 1 and 2. The other places up to upperLimit have to be
// filled with empty teams that carry a generated name.
TEST_F(DeckEditor, WorkingTeamsCopyTheSavedOnesAndNameTheOthers) {
    User user;
    auto saved = std::make_shared<Deck>(Team({1, 2, 3, 4, 5}));
    // Team numbers count from 1 while the lists count from 0, so this team is expected at index 1.
    saved->deckNo = 2;
    saved->masterId = 1;
    saved->id = 77;
    saved->name = std::string("本気");
    saved->attribute = 2;
    // Copied after the fields are set, so name, id and attribute 2 are the same in both. Only
    // masterId differs, which leaves the kind as the sole cause of the different labels checked
    // below.
    auto rehearsal = std::make_shared<Deck>(*saved);
    rehearsal->masterId = 2;
    user.Deck = {saved, rehearsal};
    // The result is indexed by the kind's master id (1 to 3), then by team number minus one.
    auto decks = DeckController::GetTypeDeck(&user);
    ASSERT_EQ(decks[1].size(), 5u);
    ASSERT_EQ(decks[2].size(), 5u);
    ASSERT_EQ(decks[3].size(), 3u);
    EXPECT_EQ(decks[1][0]->name, std::string("チーム1"));
    EXPECT_EQ(decks[1][0]->CardIdList(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(decks[1][1]->name, std::string("本気"));
    EXPECT_EQ(decks[1][1]->id, 77);
    EXPECT_EQ(decks[1][1]->userCardId5, 5);
    // Only rehearsal teams keep a label.
    EXPECT_EQ(decks[1][1]->attribute, 0);
    EXPECT_EQ(decks[2][1]->attribute, 2);
    // A team that was not saved still gets its number and kind: index 2 of kind 3 gives deckNo 3
    // and masterId 3.
    EXPECT_EQ(decks[3][2]->deckNo, 3);
    EXPECT_EQ(decks[3][2]->masterId, 3);
    // Team 1 is labelled as the main team here, although its generated name above is チーム1; from 2
    // on the label uses the number.
    EXPECT_EQ(DeckController::TeamNameLabelText(1), "メイン");
    EXPECT_EQ(DeckController::TeamNameLabelText(4), "チーム4");
}

TEST(DeckEditorRules, SlotEditsReplaceSwapOrMove) {
    using Mode = CardParam::ExchageType;
    struct Case {
        const char* name;
        Mode mode;
        int slot;
        int selectedId;  // the card in the edited slot, 0 for an empty one
        int pickedId;
        std::array<int, 5> before;
        std::array<int, 5> after;
    };
    // Swap: 13 is picked for slot 1 but already sits in slot 3, so 11 goes there. Move: 12 leaves
    // slot 2 for the empty slot 5, and the 0 takes its old place. Slots count from 1, so 0 and 6
    // lie just outside the range and must change nothing.
    const std::vector<Case> cases{
        {"replace", Mode::NONE, 2, 12, 99, {11, 12, 13, 0, 0}, {11, 99, 13, 0, 0}},
        {"swap", Mode::EXC, 1, 11, 13, {11, 12, 13, 0, 0}, {13, 12, 11, 0, 0}},
        {"move into an empty slot", Mode::EXC, 5, 0, 12, {11, 12, 13, 0, 0}, {11, 0, 13, 0, 12}},
        {"the same card", Mode::SELF, 3, 13, 13, {11, 12, 13, 0, 0}, {11, 12, 13, 0, 0}},
        {"slot 0", Mode::NONE, 0, 0, 99, {11, 12, 13, 0, 0}, {11, 12, 13, 0, 0}},
        {"slot 6", Mode::EXC, 6, 0, 12, {11, 12, 13, 0, 0}, {11, 12, 13, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Deck deck = Team(c.before);
        // Edits the deck in place. Both pairs carry the number of the edited slot; the slot the
        // picked card comes from has to be found in the deck itself.
        DeckController::DeckChangedProc(deck, c.mode, {c.slot, Held(c.selectedId)},
                                        {c.slot, Held(c.pickedId)});
        EXPECT_EQ(deck.CardIdList(), c.after);
    }
}

TEST(DeckEditorRules, ArrowsWrapByTheKindsCount) {
    struct Case {
        int deckNo;
        bool back;
        int teams;
        int target;
    };
    // Team 1 going back gives 10 of 10 but 5 of 5, so the wrap must follow the count passed in and
    // not a fixed number.
    for (const Case& c : {Case{1, true, 10, 10}, Case{10, false, 10, 1}, Case{3, false, 10, 4},
                          Case{1, true, 5, 5}, Case{5, false, 5, 1}, Case{2, true, 5, 1}}) {
        SCOPED_TRACE(std::to_string(c.deckNo) + (c.back ? " back" : " on") + " of " +
                     std::to_string(c.teams));
        EXPECT_EQ(DeckController::ArrowTarget(c.deckNo, c.back, c.teams), c.target);
    }
}

// The limit counts UTF-16 units, not bytes or characters: a kana is one unit though three bytes in
// UTF-8, and a character outside the basic plane is a pair of two units.
TEST(DeckEditorRules, NamesAreCleanedAndCutToEightUnits) {
    struct Case {
        const char* typed;
        const char* sent;
    };
    // Ten kana keep the first eight. Six digits and a pair make 6 + 2 = 8 and just fit. A line
    // break inside the name is removed, along with the blanks at both ends.
    for (const Case& c : {Case{"   ", ""}, Case{"  チーム\n花  ", "チーム花"},
                          Case{"あいうえおかきくけこ", "あいうえおかき\xE3\x81\x8F"},
                          // A pair at the cut is dropped whole: 7 units and a pair would make 9.
                          Case{"1234567\xF0\x9F\x8C\xB8", "1234567"},
                          Case{"123456\xF0\x9F\x8C\xB8", "123456\xF0\x9F\x8C\xB8"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TeamNamePopup::CleanName(c.typed), c.sent);
    }
}

TEST(DeckEditorRules, LabelTextsNameTheAttributeInItsColour) {
    // Attribute 2 selects both the character 美 and its colour, and the two texts must use the same
    // colour.
    const auto [first, second] = SelectLabelingPopup::ContentTexts(2);
    EXPECT_EQ(first, "このチームを<color=#ff7495>「美」</color>にラベリングしますか？");
    EXPECT_EQ(
        second,
        "ラベリングすると<color=#ff7495>美属性</color>のステージにて自動的に\nこのチームが選択されます");
    EXPECT_EQ(SelectLabelingPopup::ContentTexts(0).first, "");
}

// Builds on the deck rows of DeckEditor; each test puts in its own card rows, because the ranking
// depends on them.
class RecommendedTeam : public DeckEditor {
protected:
    // Card id = master id + copy; each master's attribute, rarity and three stats.
    void Masters(const std::vector<DTO::DTOCard>& rows) { master.Put<DTO::DTOCard>("card", rows); }
    // Keeps the order of the cards, so the comparisons also check the ranking. Null entries are
    // not expected.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Card>>& cards) {
        std::vector<int> ids;
        for (const auto& card : cards)
            ids.push_back(card->id);
        return ids;
    }
};

TEST_F(RecommendedTeam, FiveMastersOfTheAttributeNeedNoTopUp) {
    Masters({{.id = 1, .attribute = 1, .rarity = 1, .baseParam1 = 10},
             {.id = 2, .attribute = 1, .rarity = 1, .baseParam1 = 50},
             {.id = 3, .attribute = 1, .rarity = 1, .baseParam1 = 30},
             {.id = 4, .attribute = 1, .rarity = 1, .baseParam1 = 40},
             {.id = 5, .attribute = 1, .rarity = 1, .baseParam1 = 20},
             {.id = 6, .attribute = 2, .rarity = 3, .baseParam1 = 99}});
    std::vector<std::shared_ptr<Card>> cards{Held(10, 1), Held(20, 2), Held(30, 3),
                                             Held(40, 4), Held(50, 5), Held(60, 6)};
    // Sorted by baseParam1 from high to low: 50, 40, 30, 20, 10 belong to cards 20, 40, 30, 50,
    // 10. Card 60 has the highest value and rarity, but its attribute differs and five matching
    // masters already fill the team.
    EXPECT_EQ(Ids(DeckController::MakeRecomendedDeck(cards, Recommend::Mentality, Recommend::Mentality)),
              (std::vector<int>{20, 40, 30, 50, 10}));
}

TEST_F(RecommendedTeam, FourOrFewerAreToppedUpAndSortedTogether) {
    Masters({{.id = 1, .attribute = 1, .rarity = 1, .baseParam1 = 10},
             {.id = 2, .attribute = 2, .rarity = 1, .baseParam1 = 50},
             {.id = 3, .attribute = 3, .rarity = 3, .baseParam1 = 30}});
    // Only card 10 has the wanted attribute, so the other two are top-ups. The final sort covers
    // all three together: 50, 30, 10. With too few cards the result is simply shorter, not padded.
    std::vector<std::shared_ptr<Card>> cards{Held(10, 1), Held(20, 2), Held(30, 3)};
    // 3 joins before 2 (rarity), then the mentality order puts 2 first: other attributes lead.
    EXPECT_EQ(Ids(DeckController::MakeRecomendedDeck(cards, Recommend::Mentality, Recommend::Mentality)),
              (std::vector<int>{20, 30, 10}));
}

TEST_F(RecommendedTeam, OfTwoCopiesTheFirstCandidateWins) {
    Masters(
        {{.id = 1, .attribute = 1, .rarity = 1, .baseParam1 = 10}, {.id = 2, .attribute = 1, .rarity = 1}});
    // Both copies belong to master 1 and a team takes one card per master, so three candidates
    // give a team of two.
    auto weak = Held(11, 1);
    auto strong = Held(12, 1);
    // The base stat of the copies is equal, so this bonus is all that ranks one above the other.
    strong->potentialParam1 = 30;
    // Under an attribute the stronger copy comes first; under total power the earlier card does.
    EXPECT_EQ(Ids(DeckController::MakeRecomendedDeck({weak, strong, Held(20, 2)}, Recommend::Mentality,
                                                     Recommend::Vitality)),
              (std::vector<int>{12, 20}));
    EXPECT_EQ(Ids(DeckController::MakeRecomendedDeck({weak, strong, Held(20, 2)}, Recommend::GallanPw,
                                                     Recommend::Vitality)),
              (std::vector<int>{11, 20}));
    Deck deck = Team({1, 2, 3, 4, 5});
    // Writes from slot 1 on and stops at the end of the list: two cards replace 1 and 2, while 3,
    // 4 and 5 stay.
    DeckController::WriteRecommended(deck, {weak, Held(20, 2)});
    EXPECT_EQ(deck.CardIdList(), (std::array<int, 5>{11, 20, 3, 4, 5}));
}

// Covers the return from the card list: SettingParam delivers the pick, TakeHandBack takes it over
// and ApplyHandBack changes the team.
TEST_F(DeckEditor, AHandBackIsAppliedOnce) {
    auto* go = Engine::GameObject::Create("Deck");
    auto* editor = go->AddComponent<DeckController>();
    auto team = std::make_shared<Deck>(Team({11, 12, 13, 0, 0}));
    team->deckNo = 1;
    team->masterId = 1;
    auto param = std::make_shared<CardParam>();
    param->Deck = team;
    // The same shared deck goes in as the edited team and as the list entry, so the test can read
    // the result through its own pointer.
    param->DeckList = {team};
    param->DeckType = Zelvin::Game::EnumList::DeckType::PRACTICE;
    param->IsDeckEdit = true;
    param->ExchageMode = CardParam::ExchageType::EXC;
    param->SelectCard = {1, Held(11)};
    param->TargetCard = {1, Held(13)};
    editor->SettingParam(param);
    editor->TakeHandBack();
    editor->ApplyHandBack();
    EXPECT_EQ(team->CardIdList(), (std::array<int, 5>{13, 12, 11, 0, 0}));
    // Shown again with nothing handed back (team 1 still pending): the swap stays.
    editor->SettingParam(nullptr);
    editor->TakeHandBack();
    editor->ApplyHandBack();
    EXPECT_EQ(team->CardIdList(), (std::array<int, 5>{13, 12, 11, 0, 0}));
}

// Sets up the editor's state by hand instead of opening the page, so a test can drive one edit and
// its save step by step.
class DeckSave : public CardPagesTest::CardPagesFixture {
protected:
    // Also sets the stopper member, which is null until this has run; call it first in each test.
    DeckController* MakeEditor() {
        auto* go = Engine::GameObject::CreateUI("Deck", canvas->GetTransform());
        auto* editor = go->AddComponent<DeckController>();
        stopper = go->AddComponent<Page::CardTop::DeckTransitionStopper>();
        editor->SetStopper(stopper);
        editor->deckType = DeckController::DeckType::PRACTICE;
        editor->currentDeckNo = 1;
        // A separate Deck object is made from the saved team, so edits do not reach LocalData
        // before the server has accepted them.
        editor->deckList = {
            std::make_shared<Deck>(DeckController::SavedOrEmpty(LocalData::User.get(), 1, 1))};
        // Both lists share the same deck pointers, so an edit made through one is seen through the
        // other. Index 1 is the practice kind.
        editor->userDeckList[1] = editor->deckList;
        return editor;
    }
    // Held cards whose masters the team lacks, each master once.
    std::vector<std::shared_ptr<Card>> Newcomers(const Deck& team, std::size_t count) {
        std::set<int> masters;
        for (const auto& card : team.CardList())
            if (card) masters.insert(card->masterId);
        std::vector<std::shared_ptr<Card>> found;
        // insert().second is false for a master already in the team or already taken. The size
        // check comes first, so no further masters are added once enough are found. The result can
        // be shorter than asked, and callers check its size.
        for (const auto& card : LocalData::User->Card)
            if (found.size() < count && card && masters.insert(card->masterId).second) found.push_back(card);
        return found;
    }
    // Looks the team up in LocalData at each call, so it shows what has been saved and not the
    // editor's working copy.
    static std::shared_ptr<Deck> SavedTeam1() {
        for (const auto& deck : LocalData::User->Deck)
            if (deck && deck->masterId == 1 && deck->deckNo == 1) return deck;
        return nullptr;
    }
    Page::CardTop::DeckTransitionStopper* stopper = nullptr;
};

TEST_F(DeckSave, TheMainTeamIsSentOnlyWhenFullAndTheEditClearsOnlyOnceSaved) {
    auto* editor = MakeEditor();
    auto team = editor->CurrentDeck();
    ASSERT_TRUE(team);
    // The slot numbers below rely on this start: slots 4 and 5 are free, so the first added card
    // makes four and the second makes five.
    ASSERT_EQ(team->CardIdList(), (std::array<int, 5>{1, 2, 3, 0, 0}));
    const auto added = Newcomers(*team, 2);
    ASSERT_EQ(added.size(), 2u);

    // Here an empty slot is given as a null card, where the rule table uses a card with id 0.
    DeckController::DeckChangedProc(*team, CardParam::ExchageType::NONE, {4, nullptr}, {4, added[0]});
    editor->EditedCurrentDeck();
    Step(5);
    // Four cards: not sent, still pending, the stopper still holding changes.
    EXPECT_FALSE(editor->IsSaving());
    EXPECT_TRUE(editor->IsEditDeck);
    EXPECT_TRUE(stopper->isStopEnable());
    EXPECT_EQ(SavedTeam1()->userCardId4, 0);

    DeckController::DeckChangedProc(*team, CardParam::ExchageType::NONE, {5, nullptr}, {5, added[1]});
    editor->EditedCurrentDeck();
    EXPECT_TRUE(editor->IsSaving());
    // The end of saving alone does not tell success from failure; the cleared edit flag and the
    // saved team do.
    ASSERT_TRUE(StepUntil([&] { return !editor->IsSaving(); }, 600));
    EXPECT_FALSE(editor->IsEditDeck);
    EXPECT_FALSE(stopper->isStopEnable());
    EXPECT_EQ(SavedTeam1()->CardIdList(), (std::array<int, 5>{1, 2, 3, added[0]->id, added[1]->id}));
    // The server marks the new members as team cards.
    for (const auto& card : LocalData::User->Card) {
        if (card && card->id == added[1]->id) {
            // Tests a single bit, so other protection bits may be set as well: 3 passes, since 3 &
            // 2 is 2.
            EXPECT_NE(card->flagProtection & 2, 0);
        }
    }
}

TEST_F(DeckSave, DiscardRestoresTheSavedTeamAndAPickPassesTheStopper) {
    auto* editor = MakeEditor();
    auto team = editor->CurrentDeck();
    const auto added = Newcomers(*team, 1);
    ASSERT_EQ(added.size(), 1u);
    DeckController::DeckChangedProc(*team, CardParam::ExchageType::NONE, {4, nullptr}, {4, added[0]});
    // Leaves a four-card main team, which is not sent, so the edit stays pending for the rest of
    // the test.
    editor->EditedCurrentDeck();
    Step(2);
    // Going to the card list for the next pick is never held.
    stopper->OnTransitionSceneRequest({"cardlist", nullptr});
    EXPECT_FALSE(stopper->isStopEnable());
    // Letting the card list through has switched the stopper off, so it has to be armed again
    // before the next request can be held.
    stopper->Arm();
    // Any other page is held and the question comes.
    stopper->OnTransitionSceneRequest({"home", nullptr});
    EXPECT_TRUE(stopper->isChangeHeld);
    Step(30);
    ASSERT_TRUE(TapLabel("破棄する"));
    Step(30);
    EXPECT_FALSE(editor->IsEditDeck);
    EXPECT_FALSE(stopper->isStopEnable());
    // The pointer was taken before the discard, so this also shows that the slots are restored in
    // the same deck object.
    EXPECT_EQ(team->CardIdList(), (std::array<int, 5>{1, 2, 3, 0, 0}));
}

}  // namespace
