// The talent raise from the card detail over the dev server, as the dev content's "growth" player:
// card 1 (★3, talent 1) with copies at talents 2 and 0, a quest-locked and a team copy, and
// exactly the two roses its next step costs; card 6 without roses; card 7 at the highest talent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardPagesFixture.h"
#include "Core/GameObject.h"
#include "UI/Toggle.h"
#include "net/api/APIManager.h"
#include "pages/cards/CardDetailController.h"
#include "pages/cards/CardTalentConfirmPopup.h"
#include "pages/cards/CardTalentPopup.h"
#include "pages/cards/IconFrame.h"
#include "pages/cards/TalentAnimationSample.h"
#include "pages/cards/TalentRules.h"
#include "ui/PopupTab.h"
#include "ui/cards/InnerPopup.h"

namespace {

using namespace Page::CardTop;
using CardParam = SceneChangeParam::CardParam;
using LockType = Zelvin::Game::EnumList::LockType;

TEST(TalentRules, TheRaisePipsLightFromTheOldTalentAndStopAtTheLast) {
    struct Case {
        int before, up;
        std::array<bool, 4> shown, added;
    } const cases[] = {
        {0, 1, {false, false, false, false}, {true, false, false, false}},
        {1, 3, {true, false, false, false}, {false, true, true, true}},
        // Two steps from talent 3: only the last pip is left to light.
        {3, 2, {true, true, true, false}, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.up));
        const auto pips = RaisePips(c.before, c.up);
        EXPECT_EQ(pips.before, c.shown);
        EXPECT_EQ(pips.added, c.added);
    }
}

TEST(TalentRules, TheRoseCostSaysWhatIsSpentOrWhatIsShort) {
    const auto exact = RoseCostOf("バラ", 2, 2);
    EXPECT_TRUE(exact.enough);
    EXPECT_EQ(exact.info, "バラを<color=#dc5d8b>2個</color>を使って王子開花しますか？");
    EXPECT_EQ(exact.costText, "0<color=#dc5d8b>(-2)</color>");
    const auto shortOne = RoseCostOf("バラ", 1, 2);
    EXPECT_FALSE(shortOne.enough);
    EXPECT_EQ(shortOne.info, "バラが足りません");
}

TEST(TalentRules, ATeamOrQuestLockSaysTheCardIsInATeam) {
    EXPECT_EQ(MaterialLockMessage(LockType::SELF),
              "カードが保護されているため、\n素材にすることができません");
    for (const auto lock : {LockType::DECK, LockType::QUEST})
        EXPECT_EQ(MaterialLockMessage(lock), "編成されているため、\n素材にすることができません");
}

class TalentRaiseTest : public CardPagesTest::CardPagesFixture {
protected:
    std::string PlayerState() const override { return "growth"; }

    CardDetailController* OpenDetail(int cardId) {
        auto param = std::make_shared<CardParam>();
        param->PageType = CardParam::ViewType::DETAIL;
        param->Card = HeldCard(cardId);
        auto* page = Open<CardDetailController>("carddetail", param);
        if (!page) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
        Step(10);
        return page;
    }
    // The talent popup of the detail, opened by its button.
    CardTalentPopup* OpenTalent() {
        if (!TapLabel("王子開花")) return nullptr;
        Step(40);
        return Engine::FindObjectOfType<CardTalentPopup>();
    }
    static IconFrame* CellOf(int cardId) {
        for (auto* cell : Engine::FindObjectsOfType<IconFrame>())
            if (cell->active && cell->data && cell->data->card && cell->data->card->id == cardId) return cell;
        return nullptr;
    }
    bool TapCell(int cardId) {
        auto* cell = CellOf(cardId);
        if (!cell) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(cell->GetGameObject())) return false;
        sim.Run();
        Step(5);
        return true;
    }
    // The tab popup's OK, tapped through the input path.
    bool TapTalentOk(CardTalentPopup& popup) {
        if (!popup.okButton) return false;
        Engine::InputSimulator sim;
        if (!sim.Tap(popup.okButton->GetGameObject())) return false;
        sim.Run();
        Step(40);
        return true;
    }
    static bool OkEnabled(const CardTalentPopup& popup) {
        return popup.okButton && popup.okButton->IsEnable();
    }
    std::vector<nlohmann::json> Posts(const std::string& endpoint) const {
        std::vector<nlohmann::json> posts;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(nlohmann::json::parse(call.post));
        return posts;
    }
    // Opens the raise with card 3 (talent 0) as material, up to the animation.
    TalentAnimationSample* RaiseWithCard3() {
        auto* popup = OpenTalent();
        if (!popup || !TapCell(3) || !TapTalentOk(*popup)) return nullptr;
        if (!TestSupport::TapButton("OK")) return nullptr;
        StepUntil([] { return Engine::FindObjectOfType<TalentAnimationSample>() != nullptr; }, 120);
        return Engine::FindObjectOfType<TalentAnimationSample>();
    }
};

TEST_F(TalentRaiseTest, ADuplicateWorthThreeStepsFillsTheTalentAndShadesTheOthers) {
    auto* page = OpenDetail(1);
    ASSERT_TRUE(page);
    auto* popup = OpenTalent();
    ASSERT_TRUE(popup);
    // The four copies of its master, not the card itself.
    ASSERT_EQ(popup->iconList.size(), 4u);
    EXPECT_FALSE(OkEnabled(*popup));
    ASSERT_TRUE(TapCell(2));
    EXPECT_EQ(popup->upTalent, 3);
    EXPECT_TRUE(popup->isMax);
    EXPECT_EQ(popup->NextTalent->GetText(), "<color=#7dc7cb>4</color>/4");
    const auto card = HeldCard(1);
    EXPECT_EQ(popup->NextMaxLevel->GetText(),
              "<color=#7dc7cb>" + std::to_string(card->MaxLevel()) + "</color>");
    EXPECT_EQ(popup->CurrentTalent->GetText(), "1/4");
    EXPECT_TRUE(OkEnabled(*popup));
    EXPECT_TRUE(popup->NothingMore->ActiveSelf());
    // The unlocked copy left is shaded and takes no tap.
    auto* other = CellOf(3);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->Mask->ActiveSelf());
    EXPECT_FALSE(other->toggle->Interactable());
    Shot("talent_popup_cards");

    // Released, the count is back and OK is off again.
    ASSERT_TRUE(TapCell(2));
    EXPECT_EQ(popup->upTalent, 0);
    EXPECT_FALSE(OkEnabled(*popup));
    EXPECT_TRUE(other->toggle->Interactable());
}

TEST_F(TalentRaiseTest, ALockedCopyShowsWhyAndStaysUnchosen) {
    ASSERT_TRUE(OpenDetail(1));
    auto* popup = OpenTalent();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(TapCell(4));
    Step(30);
    auto popups = TestSupport::OpenPopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().text, "編成されているため、\n素材にすることができません");
    EXPECT_EQ(popup->upTalent, 0);
    EXPECT_FALSE(CellOf(4)->toggle->IsOn());
}

TEST_F(TalentRaiseTest, TheItemTabCostsTheRowAtTheTalentAndASwitchClearsTheChoice) {
    ASSERT_TRUE(OpenDetail(1));
    auto* popup = OpenTalent();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(TapCell(3));
    EXPECT_EQ(popup->upTalent, 1);
    ASSERT_TRUE(TapLabel("アイテムを使う"));
    Step(20);
    EXPECT_EQ(popup->type, TalentType::ITEM);
    EXPECT_EQ(popup->upTalent, 1);
    // Talent 1 costs the second row: 2, exactly what is held.
    EXPECT_EQ(popup->upCount, 2);
    EXPECT_TRUE(OkEnabled(*popup));
    EXPECT_EQ(popup->CostItemCount->GetText(), "0<color=#dc5d8b>(-2)</color>");
    Shot("talent_popup_items");
    ASSERT_TRUE(TapLabel("カードを使う"));
    Step(20);
    EXPECT_EQ(popup->upTalent, 0);
    EXPECT_FALSE(OkEnabled(*popup));
    for (const auto& data : popup->iconList)
        EXPECT_FALSE(data->isOn);
}

TEST_F(TalentRaiseTest, TooFewRosesOrNoCopiesLeaveOkOff) {
    // Card 6 (★2) has no copy and none of its roses; talent 0 costs the first row.
    ASSERT_TRUE(OpenDetail(6));
    auto* popup = OpenTalent();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->NothingMore->ActiveSelf());
    EXPECT_EQ(popup->NothingMore->GetComponentInChildren<Engine::Text>()->GetText(),
              "選択できるカードがありません");
    ASSERT_TRUE(TapLabel("アイテムを使う"));
    Step(20);
    EXPECT_EQ(popup->upCount, 1);
    EXPECT_EQ(popup->TitleContentText->GetText(), RoseItemOf(HeldCard(6)->Master()).name + "が足りません");
    EXPECT_FALSE(OkEnabled(*popup));
}

TEST_F(TalentRaiseTest, ACardAtTheHighestTalentGetsOnlyTheNotice) {
    ASSERT_TRUE(OpenDetail(7));
    ASSERT_TRUE(TapLabel("王子開花"));
    Step(30);
    EXPECT_EQ(Engine::FindObjectOfType<CardTalentPopup>(), nullptr);
    auto popups = TestSupport::OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "これ以上、王子開花できません");
}

TEST_F(TalentRaiseTest, ARaiseSendsBeforeTheAnimationAndTwoTapsCloseIt) {
    auto* page = OpenDetail(1);
    ASSERT_TRUE(page);
    auto* popup = OpenTalent();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(TapCell(3));
    ASSERT_TRUE(TapTalentOk(*popup));
    auto* confirm = Engine::FindObjectOfType<CardTalentConfirmPopup>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->TitleText->GetText(),
              "本当に下記カードを素材にしますか？\n(素材にしたカードは失くなります)");
    // The cards to be spent sit in the card frame.
    auto* frame = Engine::FindObjectOfType<Components::InnerPopup>();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->popupType);
    EXPECT_EQ(frame->popup.Get(), confirm->GetGameObject());
    EXPECT_TRUE(frame->cardFramePopup->ActiveSelf());
    EXPECT_FALSE(frame->cardNormlPopup->ActiveSelf());
    Shot("talent_confirm");
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(StepUntil([] { return Engine::FindObjectOfType<TalentAnimationSample>() != nullptr; }, 120));
    auto* animation = Engine::FindObjectOfType<TalentAnimationSample>();
    ASSERT_EQ(animation->NextAddTalentImage.size(), 4u);
    // The request was sent no later than the animation's first step (the loopback server may
    // not have read it yet).
    const auto& apiManager = Zelvin::Game::APIManager::Instance();
    EXPECT_TRUE(apiManager.RequestCount() + apiManager.RunningCount() > 0 || page->Answered() == 1);
    // A first raise's before picture is the normal one; the raise lights pip 1 only.
    EXPECT_TRUE(animation->NextAddTalentImage[1]->ActiveSelf());
    EXPECT_FALSE(animation->NextAddTalentImage[2]->ActiveSelf());
    EXPECT_FALSE(page->BasicCanvas->ActiveSelf());
    EXPECT_EQ(animation->num, 1);
    Step(30);
    Shot("talent_animation_playing");
    ASSERT_TRUE(StepUntil([&] { return page->Answered() == 1; }, 300));
    ASSERT_EQ(Posts("card/talentByCard").size(), 1u);
    EXPECT_EQ(Posts("card/talentByCard")[0]["spendUserCardIdList"], nlohmann::json::array({3}));
    EXPECT_EQ(HeldCard(3), nullptr);
    ASSERT_TRUE(HeldCard(1));
    EXPECT_EQ(HeldCard(1)->talent, 2);
    EXPECT_EQ(page->MaxLevelText->GetText(), "/" + std::to_string(HeldCard(1)->CurrentLevelMax()));
    EXPECT_TRUE(page->AblilityGage[1]->ActiveSelf());

    // The first tap skips to the end, the second closes.
    Engine::InputSimulator sim;
    ASSERT_TRUE(sim.Tap(animation->TouchScreen->GetGameObject()));
    sim.Run();
    Step(5);
    ASSERT_TRUE(Engine::FindObjectOfType<TalentAnimationSample>());
    EXPECT_FALSE(page->BasicCanvas->ActiveSelf());
    EXPECT_TRUE(animation->Finished());
    Step(70);
    ASSERT_TRUE(sim.Tap(animation->TouchScreen->GetGameObject()));
    sim.Run();
    Step(5);
    EXPECT_EQ(Engine::FindObjectOfType<TalentAnimationSample>(), nullptr);
    EXPECT_TRUE(page->BasicCanvas->ActiveSelf());
    EXPECT_FALSE(page->TalentAnimationCanvas->ActiveSelf());
}

TEST_F(TalentRaiseTest, AnItemRaiseSpendsTheRosesThroughTheWholeMerge) {
    ASSERT_TRUE(OpenDetail(1));
    auto* popup = OpenTalent();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(TapLabel("アイテムを使う"));
    Step(20);
    ASSERT_TRUE(TapTalentOk(*popup));
    auto* confirm = Engine::FindObjectOfType<CardTalentConfirmPopup>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->ItemCount->GetText(), confirm->item.name + "    2");
    // A rose item sits in the plain frame.
    auto* frame = Engine::FindObjectOfType<Components::InnerPopup>();
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->popupType);
    EXPECT_EQ(confirm->GetTransform()->Parent(), frame->cardNormlPopup->GetTransform());
    EXPECT_FALSE(frame->cardFramePopup->ActiveSelf());
    Shot("talent_confirm_item");
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return !Posts("card/talentByItem").empty(); }, 120));
    EXPECT_EQ(Posts("card/talentByItem")[0]["count"], 1);
    ASSERT_TRUE(StepUntil([&] { return HeldCard(1)->talent == 2; }, 300));
    EXPECT_EQ(LocalData::User->GetItemById(113, 0)->number, 0);
}

// The animation shows the raised talent on its own copy: a refused raise leaves the player's
// card, in memory and as saved, at its old talent.
TEST_F(TalentRaiseTest, AFailedRaiseNeverWritesTheTalentItShowed) {
    ASSERT_TRUE(OpenDetail(1));
    server.InjectFault(
        Tools::DevFault::WithStatus("*/card/talentByCard", 500, Tools::DevFault::EVERY_REQUEST));
    auto* animation = RaiseWithCard3();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->shownCard.talent, 2);
    Step(120);
    EXPECT_EQ(HeldCard(1)->talent, 1);
    (void)LocalData::Save();
    LocalData::Load();
    EXPECT_EQ(HeldCard(1)->talent, 1);
}

}  // namespace
