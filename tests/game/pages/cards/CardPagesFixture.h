#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace CardPagesTest {

// A page of the card section on the test canvas, for the dev content's "cards" player: this device
// registers as that player and the login's User is the one the pages read.
class CardPagesFixture : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        ASSERT_TRUE(api.SetNewPlayerState("cards").Ok());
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
        ASSERT_EQ(LocalData::User->Card.size(), 41u);
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    }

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

    TestSupport::BuiltContentMasterData content{BUILT_CONTENT};
};

}  // namespace CardPagesTest
