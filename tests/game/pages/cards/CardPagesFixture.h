#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Assets/AssetBundle.h"
#include "Core/GameObject.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Scroller/Scroller.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadManager.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardListController.h"
#include "pages/cards/CardListTemplate.h"
#include "pages/cards/DeckController.h"
#include "scene/params/CardParam.h"
#include "ui/tips/DownloadProgress.h"
#include "ui/tips/TipsController.h"

namespace CardPagesTest {

// A page of the card section on the test canvas, for the dev content's "cards" player: this device
// registers as that player and the login's User is the one the pages read.
class CardPagesFixture : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        ASSERT_TRUE(api.SetNewPlayerState(PlayerState()).Ok());
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({"カード係", "", ""});
        ASSERT_TRUE(Wait(*entry));
        bool done = false;
        Manager().CreateSessionCreateRequest().Value()->Send(
            [&](const API::SessionCreateResponse& response) {
                LocalData::User = response.User;
                done = true;
            },
            [&](auto&, const auto&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_TRUE(LocalData::User);
        if (PlayerState() == "cards") {
            ASSERT_EQ(LocalData::User->Card.size(), 41u);
        }
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    }

    // The dev content's player state this device registers as.
    [[nodiscard]] virtual std::string PlayerState() const { return "cards"; }

    using CardParam = SceneChangeParam::CardParam;

    // The card list page under the canvas, loaded, its tips closed.
    Page::CardTop::CardListController* OpenList(std::shared_ptr<CardParam> param = nullptr) {
        auto* page = Open<Page::CardTop::CardListController>("cardlist", std::move(param));
        if (page) SettleOpened(*page);
        return page;
    }
    // A page just opened: loaded, the picture download's overlay gone, the tips that come with
    // it closed.
    void SettleOpened(Zelvin::Game::Scene::ISceneRoot& page) {
        EXPECT_TRUE(StepUntil([&] { return page.isLoadingFinish(); }));
        // The picture download's overlay goes after its short delay.
        EXPECT_TRUE(StepUntil(
            [] {
                auto* overlay = AC::DownloadProgressOverlay();
                return !overlay || !overlay->GetGameObject()->ActiveSelf();
            },
            300));
        // The tips come over a page once per installation.
        if (StepUntil([] { return Engine::FindObjectOfType<Components::TipsController>() != nullptr; }, 60)) {
            Step(30);
            tipsShown = TapLabel("閉じる");
            Step(30);
        }
    }
    // The shown cell of the list's `index`-th card.
    static Page::CardTop::CardItem* Cell(Page::CardTop::CardListController& page, int index) {
        for (auto* cell : page.scroller->GetGameObject()->GetComponentsInChildren<Page::CardTop::CardItem>())
            if (cell->active && cell->dataIndex == index) return cell;
        return nullptr;
    }

    // The built dev content's bundles from the loopback server (see PageTest).
    void ServeBuiltBundles() { ServeBundlesFrom(BUILT_CONTENT); }

    [[nodiscard]] static std::shared_ptr<Card> HeldCard(int id) {
        for (const auto& card : LocalData::User->Card)
            if (card && card->id == id) return card;
        return nullptr;
    }
    // Some active text on the screen reads `text` (a toast, a label).
    [[nodiscard]] static bool TextShown(const std::string& text) {
        for (auto* shown : Engine::FindObjectsOfType<Engine::Text>())
            if (shown->GetText() == text && shown->GetGameObject()->ActiveInHierarchy()) return true;
        return false;
    }

    // What the card list hands the team editor back as it leaves: `card` picked for slot `slot`
    // of the editor's current team; the editor shows again.
    static void HandBackTo(Page::CardTop::DeckController& page, int slot, const std::shared_ptr<Card>& card) {
        auto param = std::make_shared<CardParam>();
        param->Deck = page.CurrentDeck();
        param->DeckList = page.deckList;
        param->UserDeckList = page.userDeckList;
        param->DeckType = page.deckType;
        param->IsDeckEdit = true;
        param->SelectCard = {slot, std::make_shared<Card>()};
        param->TargetCard = {0, card};
        param->ExchageMode = CardParam::ExchageType::NONE;
        page.SettingParam(param);
        page.OnInAnimationBegin({"deck", &page});
    }
    // A held card whose master is not in `team`.
    [[nodiscard]] static std::shared_ptr<Card> NewMaster(const Deck& team) {
        std::set<int> masters;
        for (const auto& card : team.CardList())
            if (card) masters.insert(card->masterId);
        for (const auto& card : LocalData::User->Card)
            if (card && !masters.count(card->masterId)) return card;
        return nullptr;
    }

    TestSupport::BuiltContentMasterData content{BUILT_CONTENT};
    bool tipsShown = false;
};

}  // namespace CardPagesTest
