// The potential board over the dev server, as the dev content's "growth" player: card 7 (★3, the
// highest talent) has its first block open up to its voice reward cell, exactly the three charms
// and the 200 diamonds that cell costs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Animation/Animator.h"
#include "CardPagesFixture.h"
#include "Core/GameObject.h"
#include "model/BitFlgMng.h"
#include "pages/cards/PotentialBlockMng.h"
#include "pages/cards/PotentialController.h"
#include "pages/cards/PotentialDiaCostPopup.h"
#include "pages/cards/PotentialItemObj.h"
#include "pages/cards/PotentialOpenPopup.h"
#include "pages/cards/PotentialPopUpAnimation.h"
#include "pages/cards/PotentialRules.h"
#include "pages/cards/RewardPlayPopup.h"
#include "scene/params/PotentialParam.h"
#include "scene/params/StoryParam.h"
#include "ui/ButtonBase.h"

namespace {

using namespace Page::CardTop;
using Logic::PotentialPiece;

// Depth and position count from 1 and the id runs on through the blocks: with five cells to a
// block, block 2 position 1 gets 5 * 1 + 1 = 6. The id selects the cell's bit in the flags, so a
// wrong one would point at another cell.
PotentialPiece Piece(int depth, int position) {
    PotentialPiece cell;
    cell.depth = depth;
    cell.position = position;
    cell.id = CELLS_PER_BLOCK * (depth - 1) + position;
    return cell;
}

// Joins the bits of the given cells into a flagPotential value; the five cells of block 1 together
// make 31. It needs 64 bits, as eight blocks reach cell 40. Inside the fixture below the name Open
// means the inherited page opener, so only the rule tests use this one.
std::int64_t Open(std::initializer_list<int> ids) {
    std::int64_t flags = 0;
    for (const int id : ids)
        flags |= BitFlgMng::GetTargetBit(id);
    return flags;
}

// The cases fit one limit: the deepest unlocked block is rarity + talent + 1. Rarity 1 with talent
// 0 reaches block 2, and with talent 1 block 3. Rarity 3 needs talent 4 to reach block 8, as
// talent 3 ends at block 7.
TEST(PotentialRules, TheTalentUnlocksOneMoreBlockPerStep) {
    struct Case {
        int rarity, talent, depth;
        bool locked;
    } const cases[] = {{1, 0, 2, false}, {1, 0, 3, true}, {1, 0, 6, true}, {1, 1, 3, false}, {1, 1, 4, true},
                       {3, 0, 4, false}, {3, 0, 5, true}, {3, 3, 8, true}, {3, 4, 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rarity " + std::to_string(c.rarity) + " talent " + std::to_string(c.talent) +
                     " block " + std::to_string(c.depth));
        EXPECT_EQ(IsBlockLocked(c.rarity, c.talent, c.depth), c.locked);
    }
}

// Each block forks after its first cell: 1, 2, 3 leads on to the next block, while 1, 4, 5 ends at
// the reward. The flags in each case open just enough cells to tell the two branches apart.
TEST(PotentialRules, ACellOpensAfterItsPredecessorNeverAfterTheRewardCell) {
    struct Case {
        const char* why;
        int depth, position;
        std::int64_t flags;
        bool reachable;
    } const cases[] = {
        {"the first cell", 1, 1, 0, true},
        {"1 then 2", 1, 2, Open({1}), true},
        {"2 waits for 1", 1, 2, 0, false},
        {"1 then 4", 1, 4, Open({1}), true},
        {"2 then 3", 1, 3, Open({1, 2}), true},
        {"3 needs 2, not 1", 1, 3, Open({1}), false},
        {"4 then the reward", 1, 5, Open({1, 4}), true},
        {"the reward waits for 4", 1, 5, Open({1, 2, 3}), false},
        {"3 opens the next block", 2, 1, Open({1, 2, 3}), true},
        {"the reward cell opens nothing", 2, 1, Open({1, 4, 5}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only the predecessor's bit counts here. Whether the block is locked by rarity and talent
        // is a separate question, which the next test combines with this one.
        EXPECT_EQ(IsReachable(Piece(c.depth, c.position), c.flags), c.reachable);
    }
}

TEST(PotentialRules, TheFirstRefusalFoundIsTheOneShown) {
    auto locked = Piece(6, 1);
    // The lock is a mark on the cell that is set beforehand; OpenRefusals receives no rarity or
    // talent to work it out from.
    locked.isLock = true;
    const auto reasons = OpenRefusals(locked, 0);
    // With no cell open, block 6 also lacks its predecessor, so both reasons apply. Their order
    // matters, because the lock has to come first to be the text shown.
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons.front(), "王子開花が必要です");
    EXPECT_TRUE(OpenRefusals(Piece(1, 1), 0).empty());
    EXPECT_EQ(OpenRefusals(Piece(1, 2), 0), std::vector<std::string>{"前の特訓が完了していません"});
    // The arguments are the charms owned and those needed. Owning exactly the needed number is
    // enough and stays white; one fewer turns the number red.
    EXPECT_EQ(OwnedCharmText(3, 3), "所持 : <color=white>3</color>");
    EXPECT_EQ(OwnedCharmText(2, 3), "所持 : <color=red>2</color>");
}

// Works with a player whose cards 7 and 9 share a master: 7 has a partly opened board, 9 a closed
// one. The helpers mix taps on the real interface with a look at the recorded requests.
class PotentialBoardTest : public CardPagesTest::CardPagesFixture {
protected:
    std::string PlayerState() const override { return "growth"; }

    PotentialController* OpenBoard(int cardId) {
        auto param = std::make_shared<SceneChangeParam::PotentialParam>();
        param->card = HeldCard(cardId);
        auto* page = Open<PotentialController>("potential", param);
        if (!page) return nullptr;
        // An ASSERT cannot be used in a function that returns a value, so a load that does not
        // finish marks the test as failed and the page is still returned.
        EXPECT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
        Step(60);
        return page;
    }
    PotentialBlockMng* Block(PotentialController& page, int depth) {
        // Depth counts from 1. A block the board does not have gives null instead of reading past
        // the list.
        if (depth < 1 || depth > static_cast<int>(page.blockMngList.size())) return nullptr;
        return page.blockMngList[static_cast<std::size_t>(depth - 1)].Get();
    }
    // Returns false if the block is missing or the tap finds no target. The position is not
    // checked and has to be one of the block's cells, counted from 1. The default of 40 frames
    // gives a popup time to open; pass fewer to look soon after the tap.
    bool TapCell(PotentialController& page, int depth, int position, int frames = 40) {
        auto* block = Block(page, depth);
        if (!block) return false;
        auto* button = block->MassList[static_cast<std::size_t>(position - 1)].Get();
        Engine::InputSimulator sim;
        if (!sim.Tap(button->GetGameObject())) return false;
        sim.Run();
        Step(frames);
        return true;
    }
    // Adds no frames after the tap, unlike TapCell, so callers step on their own when they need a
    // popup or an animation to move on.
    static bool TapObject(Engine::GameObject* object) {
        Engine::InputSimulator sim;
        if (!object || !sim.Tap(object)) return false;
        sim.Run();
        return true;
    }
    std::vector<nlohmann::json> Posts(const std::string& endpoint) const {
        std::vector<nlohmann::json> posts;
        // Keeps the order of the calls, so index 0 is the oldest one still recorded. Tests clear
        // the calls first if they want to read or count a certain request.
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) posts.push_back(nlohmann::json::parse(call.post));
        return posts;
    }
    static std::vector<std::string> Texts(Engine::GameObject& root) {
        std::vector<std::string> texts;
        // Hidden texts are left out, so a test cannot succeed on a message that the player does
        // not see.
        for (auto* text : root.GetComponentsInChildren<Engine::Text>())
            if (text->GetGameObject()->ActiveInHierarchy()) texts.push_back(text->GetText());
        return texts;
    }
    // Card 7 one cell before the reward of block `depth`, with `diamonds`: the reward cell opened
    // with them and its animation tapped away, up to the reward play popup.
    PotentialController* UpToRewardPlay(int depth, int diamonds) {
        std::int64_t flags = 0;
        // Stops one short of the block's last cell: for depth 2 it opens cells 1 to 9 and leaves
        // 10, the reward cell. All earlier blocks are fully open, so the path to the reward is
        // complete.
        for (int id = 1; id < CELLS_PER_BLOCK * depth; ++id)
            flags |= BitFlgMng::GetTargetBit(id);
        // The same flags and diamonds go to the server and to the local data. The server decides
        // on the opening from its own state, while the page shows the local one, so changing just
        // one side would make them disagree.
        api.EditGameState(playerId, [flags, diamonds](Tools::DevGameState& state) {
            state.user["Currency"][0]["free"] = diamonds;
            // An entry without an id reads as 0 and so cannot be taken for card 7.
            for (auto& card : state.user["Card"])
                if (card.value("id", 0) == 7) card["flagPotential"] = flags;
        });
        for (auto& currency : LocalData::User->Currency)
            if (currency) currency->free = diamonds;
        HeldCard(7)->flagPotential = flags;
        // Comes after the flags are set and before the board opens, so that the card is loaded
        // from the new flags.
        HeldCard(7)->Load(true);
        auto* page = OpenBoard(7);
        // From here on each step that fails returns null, so the single assert in the calling test
        // covers the whole chain.
        if (!page || !TapCell(*page, depth, REWARD_POSITION)) return nullptr;
        auto* popup = Engine::FindObjectOfType<PotentialOpenPopup>();
        if (!popup || !TapObject(popup->diaButton->GetGameObject())) return nullptr;
        Step(40);
        if (!TestSupport::TapButton("ダイヤで特訓")) return nullptr;
        // The animation appears only after the server has answered, so the wait is for the object
        // and not for a fixed time.
        if (!StepUntil([&] { return page->rewardAnimation.Get() != nullptr; }, 300)) return nullptr;
        Step(20);
        // Both taps go to the same image: the first ends the animation but leaves it on screen,
        // the second closes it.
        auto* image = page->rewardAnimation->RewardImage->GetGameObject();
        if (!TapObject(image)) return nullptr;
        Step(40);
        if (!TapObject(image)) return nullptr;
        if (!StepUntil([] { return Engine::FindObjectOfType<RewardPlayPopup>() != nullptr; }, 300))
            return nullptr;
        Step(40);
        return page;
    }
    // Compares whole strings, so colour tags and punctuation must match too.
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(PotentialBoardTest, TheBoardShowsItsBlocksStatsRateAndRewards) {
    auto* page = OpenBoard(7);
    ASSERT_TRUE(page);
    // ★3: eight blocks.
    EXPECT_EQ(page->blockMngList.size(), 8u);
    const auto card = HeldCard(7);
    // The expected rate comes from the same function applied to the held card, so this checks what
    // the page displays and not how the rate is worked out.
    EXPECT_EQ(page->PotentialOpenRateText->GetText(),
              "解放率：" + std::to_string(BitFlgMng::GetPotentialOpenRate(*card)) + "%");
    EXPECT_EQ(page->MentalText->GetText(), "<color=#ffdf5f>心  </color>" + std::to_string(card->Mentality()));
    EXPECT_TRUE(page->RewardButtonParts->ActiveSelf());
    EXPECT_EQ(page->RewardInfoPosition->ChildCount(), 3);
    Shot("potential_board");
}

TEST_F(PotentialBoardTest, ACellPopupShowsTheRewardTheCharmsAndWhyNot) {
    auto* page = OpenBoard(7);
    ASSERT_TRUE(page);
    // The fifth cell of block 1 is the reward cell. Its predecessor is already open, so the popup
    // offers it without a refusal.
    ASSERT_TRUE(TapCell(*page, 1, 5));
    auto* popup = Engine::FindObjectOfType<PotentialOpenPopup>();
    ASSERT_TRUE(popup);
    const auto texts = Texts(*popup->GetGameObject());
    EXPECT_TRUE(Has(texts, "報酬ももらえます！"));
    EXPECT_TRUE(Has(texts, "所持 : <color=white>3</color>"));
    EXPECT_TRUE(popup->okButton->IsEnable());
    EXPECT_FALSE(popup->JewelWarningText->ActiveSelf());
    EXPECT_TRUE(Has(texts, "200ダイヤで解放"));
    Shot("potential_cell_popup");

    // The diamonds: exactly the price, none left after.
    ASSERT_TRUE(TapObject(popup->diaButton->GetGameObject()));
    Step(40);
    auto* dia = Engine::FindObjectOfType<PotentialDiaCostPopup>();
    ASSERT_TRUE(dia);
    // The player has exactly the price: 200 - 200 = 0, and the purchase must still be offered.
    EXPECT_EQ(dia->CostDiaNum->GetText(), "200");
    EXPECT_EQ(dia->AfterDiaNum->GetText(), "0");
    EXPECT_EQ(dia->WarningText->GetText(), "ダイヤで特訓しますか？\n※無償ダイヤから消費されます");
    Shot("potential_dia_popup");
    // The diamond popup lies over the cell popup, so it takes two cancels to get back to a board
    // that can be tapped.
    ASSERT_TRUE(TestSupport::TapButton("キャンセル"));
    Step(40);
    ASSERT_TRUE(TestSupport::TapButton("キャンセル"));
    Step(40);

    // Block 2's second cell waits for its first.
    ASSERT_TRUE(TapCell(*page, 2, 2));
    // The first cell popup has been closed by now, so the one found here belongs to the refused
    // cell.
    auto* refused = Engine::FindObjectOfType<PotentialOpenPopup>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->WarningText->GetText(), "前の特訓が完了していません");
    // On a refusal the diamond button disappears, while the charm button stays visible but
    // disabled.
    EXPECT_FALSE(refused->diaButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(refused->okButton->IsEnable());
    Shot("potential_cell_refused");
}

TEST_F(PotentialBoardTest, AnOpenCellOnlySaysSo) {
    auto* page = OpenBoard(7);
    ASSERT_TRUE(page);
    // The strip starts where the board has got to: dragged back to its first cell.
    Engine::InputSimulator sim;
    // Moves the strip 400 points to the right, as the first cell has to be on screen before a tap
    // can hit it.
    ASSERT_TRUE(sim.Drag(page->ScrollParts.Get(), {400.0f, 0.0f}, 10));
    sim.Run();
    Step(60);
    // Only five frames, to look for the short message soon after the tap.
    ASSERT_TRUE(TapCell(*page, 1, 1, 5));
    EXPECT_EQ(Engine::FindObjectOfType<PotentialOpenPopup>(), nullptr);
    EXPECT_TRUE(TextShown("特訓済みです"));
}

TEST_F(PotentialBoardTest, TheRewardCellGrantsTheVoiceAnimatesAndOffersItsReplay) {
    auto* page = OpenBoard(7);
    ASSERT_TRUE(page);
    ASSERT_TRUE(TapCell(*page, 1, 5));
    // Drops the calls made while the board was opening, so that index 0 below is the request of
    // this tap.
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("チャームで特訓"));
    ASSERT_TRUE(StepUntil([&] { return !Posts("card/potential").empty(); }, 120));
    EXPECT_EQ(Posts("card/potential")[0],
              (nlohmann::json{{"userCardId", 7}, {"depth", 1}, {"position", 5}, {"useDiamond", false}}));
    ASSERT_TRUE(StepUntil([&] { return page->rewardAnimation.Get() != nullptr; }, 300));
    // Checked again once the answer has led to the animation: one tap must not send the opening
    // twice.
    EXPECT_EQ(Posts("card/potential").size(), 1u);
    // The voice is the player's now, not yet viewed.
    ASSERT_TRUE(LocalData::User->FindMemoryVoice(103001));
    // Cells 1 to 4 make 1 + 2 + 4 + 8 = 15, and the reward cell adds 16. The held card and the
    // page's card are both checked, since either could be left behind.
    EXPECT_EQ(HeldCard(7)->flagPotential, 31);
    EXPECT_EQ(page->card->flagPotential, 31);
    Step(20);
    Shot("potential_reward_animation");
    auto* animation = page->rewardAnimation.Get();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->RewardComment->GetText(),
              "ボイス<color=yellow>「ごあいさつ」</color>\nを獲得しました");
    // The first tap ends the animation, the second closes it.
    auto* area = animation->RewardImage->GetGameObject();
    ASSERT_TRUE(TapObject(area));
    Step(40);
    // The animation must survive the first tap; if it closed here, the second tap would have
    // nothing to hit.
    EXPECT_TRUE(page->rewardAnimation.Get());
    ASSERT_TRUE(TapObject(area));
    Step(5);
    EXPECT_TRUE(page->isRewardPopupClosed);
    ASSERT_TRUE(StepUntil([] { return Engine::FindObjectOfType<RewardPlayPopup>() != nullptr; }, 300));
    Step(40);
    auto popups = TestSupport::OpenPopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().title, "ボイス再生");
    auto* play = Engine::FindObjectOfType<RewardPlayPopup>();
    EXPECT_EQ(play->TitleText->GetText(), "獲得したボイスを再生しますか？");
    Shot("potential_reward_play_popup");
    // Cleared again, so the view request found below can only come from the replay button.
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("再生する"));
    ASSERT_TRUE(StepUntil([&] { return !Posts("memory/voice/view").empty(); }, 120));
    EXPECT_EQ(Posts("memory/voice/view")[0]["masterId"], 103001);
    // The reward row shows it earned; the rate counts the fifth cell.
    EXPECT_EQ(page->PotentialOpenRateText->GetText(),
              "解放率：" + std::to_string(BitFlgMng::GetPotentialOpenRate(*page->card)) + "%");
}

TEST_F(PotentialBoardTest, AStatCellCountsTheStatsUpOnceAndAFailedOpenLeavesTheCellClosed) {
    // Card 9, the same master with a closed board: its first cell (美, 100 diamonds).
    auto* page = OpenBoard(9);
    ASSERT_TRUE(page);
    // The cells are grouped by depth counted from 1, while the cells within a block are indexed
    // from 0: at(1)[0] is block 1, position 1.
    const auto first = (*page->card->potentialMassList).at(1)[0];
    // Confirms the price in the content before the test relies on paying for this cell with
    // diamonds.
    ASSERT_EQ(first.massPrice.price, 100);

    // Refused once: the cell stays closed, nothing animates, the other cells still open popups.
    server.InjectFault(Tools::DevFault::WithStatus("*/card/potential", 500));
    // Walks the whole way from the cell to the confirming button. It returns false at the first
    // step that is missing, so the failed open cannot be confused with a popup that did not
    // appear.
    const auto openByDiamonds = [&] {
        if (!TapCell(*page, 1, 1)) return false;
        auto* popup = Engine::FindObjectOfType<PotentialOpenPopup>();
        if (!popup || !TapObject(popup->diaButton->GetGameObject())) return false;
        Step(40);
        return TestSupport::TapButton("ダイヤで特訓");
    };
    ASSERT_TRUE(openByDiamonds());
    // A refused open has no animation to wait for, so a fixed time passes before the checks that
    // nothing has changed.
    Step(120);
    EXPECT_FALSE(BitFlgMng::Is(1, page->card->flagPotential));
    EXPECT_EQ(page->OpensAnimated(), 0);
    EXPECT_TRUE(Block(*page, 1)->IsOpening(1));
    Shot("potential_open_failed");
}

TEST_F(PotentialBoardTest, AStatCellOpenCountsUpToTheMergedCardWithTheGainAddedOnce) {
    auto* page = OpenBoard(9);
    ASSERT_TRUE(page);
    const auto first = (*page->card->potentialMassList).at(1)[0];
    // Stat and gain are read before the cell is opened, because opening changes the card and the
    // old value would be lost.
    const int beauty = page->card->Beauty();
    const int gain = static_cast<int>(first.param2);
    api.ClearCalls();
    ASSERT_TRUE(TapCell(*page, 1, 1));
    auto* popup = Engine::FindObjectOfType<PotentialOpenPopup>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(TapObject(popup->diaButton->GetGameObject()));
    Step(40);
    ASSERT_TRUE(TestSupport::TapButton("ダイヤで特訓"));
    // Waits until the page has counted one animated opening, which the failed open in the test
    // above must not reach.
    ASSERT_TRUE(StepUntil([&] { return page->OpensAnimated() == 1; }, 300));
    // The other payment: the charm button in the reward test sends false for the same field.
    EXPECT_EQ(Posts("card/potential")[0]["useDiamond"], true);
    Step(10);
    Shot("potential_open_countup");
    // Lets the numbers finish counting up; before that the text may still show a value in between.
    Step(60);
    // The page's card and the merged one agree: the gain counted once.
    EXPECT_EQ(page->card->Beauty(), beauty + gain);
    EXPECT_EQ(HeldCard(9)->Beauty(), page->card->Beauty());
    EXPECT_EQ(page->BeautyText->GetText(), "<color=#ff7495>美  </color>" + std::to_string(beauty + gain));
    // 200 diamonds less the cell's price of 100: the local balance has to follow the purchase.
    EXPECT_EQ(LocalData::User->FreeDiamond(), 100);
}

// The replay of a card story reports the view and adds the story page over the board, to come
// back to it.
TEST_F(PotentialBoardTest, ACardStoryReplayReportsTheViewAndOpensTheStoryOverTheBoard) {
    ASSERT_TRUE(UpToRewardPlay(3, 600));
    // The story already belongs to the player when the replay is offered; the button only plays it
    // and reports the view.
    ASSERT_TRUE(LocalData::User->FindMemoryStory(30035));
    EXPECT_EQ(TestSupport::OpenPopups().back().title, "カードストーリー再生");
    // Removes the request that opened the cell, so the count of view reports starts from zero.
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("再生する"));
    ASSERT_TRUE(StepUntil([] { return ChangedTo() == "story"; }, 300));
    ASSERT_EQ(Posts("memory/story/view").size(), 1u);
    EXPECT_EQ(Posts("memory/story/view")[0], (nlohmann::json{{"masterId", 30035}, {"storyTypeId", 3}}));
    // Reads the params of the requested page change, which tell the story page what to play and
    // which page it was called from.
    auto story = ChangedWith<SceneChangeParam::StoryParam>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->storyId, 30035);
    EXPECT_EQ(story->charaId, 3);
    EXPECT_EQ(story->type, SceneChangeParam::StoryParam::Type::CARD);
    EXPECT_EQ(story->fromScene, SceneChangeParam::StoryParam::FromScene::POTENTIAL);
    // The change was only to be inspected, so it is dropped before the test ends.
    AbortChange();
}

// A movie that cannot be fetched is not counted as watched: the view goes only once it plays.
TEST_F(PotentialBoardTest, AMovieThatCannotBeFetchedIsNotReportedAsWatched) {
    ASSERT_TRUE(UpToRewardPlay(2, 400));
    // The reward is granted when the cell opens, so the movie is owned even if its file cannot be
    // loaded afterwards.
    ASSERT_TRUE(LocalData::User->FindMemoryMovie(100301));
    EXPECT_EQ(TestSupport::OpenPopups().back().title, "ムービー再生");
    api.ClearCalls();
    ASSERT_TRUE(TestSupport::TapButton("再生する"));
    // The expected result is that no request goes out, so there is nothing to wait for; 300 frames
    // leave time for the fetch to fail.
    Step(300);
    EXPECT_TRUE(Posts("memory/movie/view").empty());
}

}  // namespace
