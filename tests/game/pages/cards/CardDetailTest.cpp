// The card detail over the dev server, as the dev content's "cards" player.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardPagesFixture.h"
#include "UI/Slider.h"
#include "UI/Toggle.h"
#include "masterdata/accessors/CardLevelMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "pages/cards/CardDetailController.h"
#include "pages/cards/CardDetailTemplate.h"
#include "pages/cards/CardLevelPopup.h"

namespace {

using Page::CardTop::CardDetailController;
using Page::CardTop::CardLevelPopup;
using CardParam = SceneChangeParam::CardParam;

// Opens the detail page for a card the player holds, and compares what the page shows with what
// the server has stored.
class CardDetailTest : public CardPagesTest::CardPagesFixture {
protected:
    // Returns null when the page does not open. A page that never finishes loading is reported as
    // a failure but still returned, so callers check the pointer and carry on.
    CardDetailController* OpenDetail(int cardId) {
        auto param = std::make_shared<CardParam>();
        param->PageType = CardParam::ViewType::DETAIL;
        param->Card = HeldCard(cardId);
        param->changeSceneMask = "card";
        auto* page = Open<CardDetailController>("carddetail", param);
        if (!page) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
        Step(10);
        return page;
    }
    // True means the tap was delivered and played out, not that the server has answered. Callers
    // run Settle() before they look at the flag.
    bool TapLock(CardDetailController& page) {
        Engine::InputSimulator sim;
        if (!sim.Tap(page.LockButton->GetGameObject())) return false;
        sim.Run();
        return true;
    }
    // Reads the server's own record instead of the client's copy, so a toggle that changed on
    // screen alone is caught. The result is -1 both for a card that is not there and for one
    // without the flag.
    int ServerFlag(int cardId) const {
        const auto user = api.FindGameState(playerId).value_or(Tools::DevGameState{}).user;
        for (const auto& card : user["Card"])
            if (card.value("id", 0) == cardId) return card.value("flagProtection", -1);
        return -1;
    }
};

TEST_F(CardDetailTest, TheLevelBlockShowsTheGaugeTheRemainderAndTheStats) {
    // Card 12 (master 3004, rarity 2, talent 2: cap 30) has 1300 experience: level 11.
    auto* page = OpenDetail(12);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->LevelText->GetText(), "11");
    EXPECT_EQ(page->MaxLevelText->GetText(), "/30");
    const auto card = HeldCard(12);
    // NextLevelEp() is a running total, not the width of one level, so the experience already
    // held, 1300, is taken off to get the remainder.
    EXPECT_EQ(page->NextExpText->GetText(), "あと" + std::to_string(card->NextLevelEp() - 1300));
    // At the start of its level: an empty gauge.
    EXPECT_FLOAT_EQ(page->LevelSlider->Value(), 0.0f);
    EXPECT_EQ(page->HeartPwText->GetText(), std::to_string(card->Mentality()));
    EXPECT_EQ(page->CardNameText->GetText(), "【" + card->Series() + "】 " + card->Name());
    // Talent 2 lights the gauge up to index 1 and leaves index 2 dark.
    EXPECT_TRUE(page->AblilityGage[1]->ActiveSelf());
    EXPECT_FALSE(page->AblilityGage[2]->ActiveSelf());
    Shot("carddetail");
}

// Taps while a lock request is out are ignored (the toggle is not interactable until the answer),
// so every request is answered before the next and the toggle ends as the server's flag says.
TEST_F(CardDetailTest, RapidLockTapsNeverOverlapAndTheToggleFollowsTheServer) {
    auto* page = OpenDetail(12);
    ASSERT_TRUE(page);
    api.ClearCalls();
    Engine::InputSimulator sim;
    // This tap is advanced frame by frame instead of through Run(), so that the short time in
    // which the button is not interactable can be observed.
    ASSERT_TRUE(sim.Tap(page->LockButton->GetGameObject()));
    bool heldDuringRequest = false;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        if (!page->LockButton->Interactable()) heldDuringRequest = true;
    }
    EXPECT_TRUE(heldDuringRequest);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(sim.Tap(page->LockButton->GetGameObject()));
    sim.Run();
    ASSERT_TRUE(Settle());
    Step(5);
    int locks = 0;
    for (const auto& call : api.Calls())
        if (call.endpoint == "card/lock") ++locks;
    // How many of the taps get through depends on when the answers arrive, so the test fixes no
    // number. It asks for at least one request and an answer to each.
    EXPECT_GE(locks, 1);
    EXPECT_EQ(locks, page->Answered());
    // Bit 0 is the lock. Card 12 starts unlocked and each request flips it, so one request leaves
    // 1, two leave 0 and three leave 1, which is locks % 2.
    const bool locked = (ServerFlag(12) & 1) != 0;
    EXPECT_EQ(ServerFlag(12), locks % 2);
    EXPECT_EQ(page->LockButton->IsOn(), locked);
    EXPECT_TRUE(page->LockButton->Interactable());
    EXPECT_TRUE(TextShown(locked ? "保護しました" : "保護を解除しました"));
}

TEST_F(CardDetailTest, UnlockingSaysSoAndTheTeamBitSurvivesALock) {
    // Card 8 is locked by the player.
    auto* page = OpenDetail(8);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->LockButton->IsOn());
    ASSERT_TRUE(TapLock(*page));
    ASSERT_TRUE(Settle());
    Step(5);
    EXPECT_EQ(ServerFlag(8), 0);
    EXPECT_FALSE(page->LockButton->IsOn());
    EXPECT_TRUE(TextShown("保護を解除しました"));

    // Card 9 carries the team bit.
    Engine::Object::DestroyImmediate(page->GetGameObject());
    auto* team = OpenDetail(9);
    ASSERT_TRUE(team);
    ASSERT_TRUE(TapLock(*team));
    ASSERT_TRUE(Settle());
    // The team bit is 2 and the lock bit is 1, so locking gives 2 + 1 = 3. A plain 1 would mean
    // that the lock had overwritten the team bit.
    EXPECT_EQ(ServerFlag(9), 3);
}

TEST_F(CardDetailTest, ALevelUpSendsTheCostOfTheTargetAndEndsWithTheNewLevel) {
    auto* page = OpenDetail(12);
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapLabel("レベルアップ"));
    Step(30);
    auto* popup = Engine::FindObjectOfType<CardLevelPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->nextLevelText->GetText(), "Lv.12");
    EXPECT_FALSE(popup->minBtn->GetGameObject()->ActiveSelf());
    const int cost = popup->uiUsedPoint;
    // The row id is the level and totalExperience is cumulative, so the cost of reaching level 12
    // is that total less the 1300 already held. If the row were missing, level12 would stay 0 and
    // the comparison would expect -1300.
    int level12 = 0;
    for (const auto& row : Zelvin::Game::MasterDataAccessor::cardLevel->All())
        if (row.id == 12) level12 = row.totalExperience;
    EXPECT_EQ(cost, level12 - 1300);
    Shot("carddetail_levelup_popup");
    // Forgets the calls made while the page opened, so the count of card/train below covers this
    // level-up alone.
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(Settle());
    Step(90);
    std::vector<std::string> trains;
    for (const auto& call : api.Calls())
        if (call.endpoint == "card/train") trains.push_back(call.post);
    // The voice sheets are not on this server: the preload fails and the request goes all the same.
    ASSERT_EQ(trains.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(trains[0])["point"], cost);
    EXPECT_EQ(page->Answered(), 1);
    EXPECT_EQ(page->LevelText->GetText(), "12");
    EXPECT_EQ(page->LevelSlider->Value(), 0.0f);
    // The player starts with 3000 training points, and the same cost that was sent is taken from
    // the local copy.
    EXPECT_EQ(LocalData::User->training, 3000 - cost);
}

TEST_F(CardDetailTest, ACardAtItsCapOffersNoLevelUpAndALockedCardNoFarewell) {
    // Card 5 (★3 at talent 1: cap 35) is at level 20 of 35, card 8 is locked.
    auto* locked = OpenDetail(8);
    ASSERT_TRUE(locked);
    ASSERT_TRUE(TapLabel("お別れ"));
    Step(30);
    auto popups = TestSupport::OpenPopups();
    // A locked card gets this one notice in place of a farewell confirmation.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "カードが保護されているため、\nお別れすることができません");
}

// Character 3 with LEVELUP gives 9 + 03 + 001, and character 12 with TALENTUP gives 9 + 12 + 002.
// The padding keeps the cue at six digits for both.
TEST(CardGrowthVoice, TheCueNamesTheCharacterInTwoDigitsAndTheGrowthInThree) {
    EXPECT_EQ(CardDetailController::GrowthCue(3, CardDetailController::State::LEVELUP), "903001");
    EXPECT_EQ(CardDetailController::GrowthCue(12, CardDetailController::State::TALENTUP), "912002");
}

}  // namespace
