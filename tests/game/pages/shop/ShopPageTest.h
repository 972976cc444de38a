/*
 * Gives the shop tests one fixture in which the dev server and the running client start from the
 * same player and tables, with a fake payment SDK and popup bundles served from memory. SetUp
 * registers the bundles before it preloads the page components, and sets the clock last. A test
 * then calls SetPlayer, opens a page or popup, and reads the outcome from the open popups or from
 * the calls that the server and the SDK recorded. TearDown resets the clocks and the installed SDK
 * before the base cleans up, so nothing carries over into the next test.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets/TemplateAsset.h"
#include "FakeBundles.h"
#include "FakePaymentSdk.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Payment/PaymentSdk.h"
#include "UI/InputSimulator.h"
#include "app/AC.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/shop/ShopPopupTemplates.h"

namespace ShopTest {

using Json = nlohmann::ordered_json;

// Shop screens against the dev server, both sides reading the dev content's shop tables (items 1
// to 8, the medal ticket 1); the popup bodies come from their bundles as the client names them.
class ShopPageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
        // The raw pointer is taken before ownership moves to PaymentSdk, so that tests can still
        // script the fake and read its calls.
        sdk = fake.get();
        Platform::Payment::PaymentSdk::Install(std::move(fake));
        bundles.immediate = true;
        for (const auto& [bundle, body] : BODIES)
            bundles.bundles[bundle] = {std::make_shared<Engine::TemplateAsset>("body", std::string(body))};
        // The badge and icon bundle the home screen preloads.
        bundles.bundles["initial/components/page"] = {
            std::make_shared<Engine::TemplateAsset>("Icon", "Icon"),
            std::make_shared<Engine::TemplateAsset>("Badge", "Badge")};
        // Has to follow the bundle entries above, since the icon and badge are loaded from them.
        AC::PreloadPageComponents({});
        SetTime(NOW);
    }
    void TearDown() override {
        ResetClocks();
        Platform::Payment::PaymentSdk::Reset();
        master.reset();
        PageTest::TearDown();
    }

    // Seven hours after the daily 05:00 reset. A purchase dated 2026-12-19 06:00 is therefore from
    // before today's reset, while one dated 2026-12-20 10:00 is from after it.
    static constexpr const char* NOW = "2026-12-20 12:00:00";
    static constexpr const char* COMPLETE_BUNDLE = "initial/components/popup/shopitemcompletepopup";
    // The popup bundles as the dev content holds them.
    static constexpr std::pair<const char*, std::string_view> BODIES[] = {
        {"initial/components/popup/shopitempurchasepopup", Page::Shop::PURCHASE_POPUP_TEMPLATE},
        {COMPLETE_BUNDLE, Page::Shop::COMPLETE_POPUP_TEMPLATE},
        {"initial/components/popup/shopitemdetailpopup", Page::Shop::DETAIL_POPUP_TEMPLATE}};

    // The same diamonds, items and purchases on the server and in the running player.
    void SetPlayer(int paid, int free, Json items = Json::array(), Json shop = Json::array(),
                   int training = 0, Json exchange = Json::object()) {
        // The server's state is edited first and the client's player is then parsed from it, so
        // the two start equal. A test that needs them to differ edits the server after this call.
        api.EditGameState(playerId, [&](Tools::DevGameState& state) {
            state.user["Currency"] =
                Json::array({{{"id", 1}, {"masterId", 1}, {"paid", paid}, {"free", free}}});
            state.user["Item"] = items;
            state.user["Shop"] = shop;
            state.user["training"] = training;
            state.user["card"] = 200;
            state.user["nominateCharaId"] = 1;
            state.user["Exchange"] = exchange;
        });
        auto user = ::User::FromJson(api.FindGameState(playerId)->user.dump());
        // A fatal failure here leaves only SetPlayer; the test itself goes on.
        ASSERT_TRUE(user.Ok());
        // Set on the client's copy only; the server's state does not get this value.
        user.Value()->tutorialAt = std::string("2031-01-01 00:00:00");
        LocalData::User = user.Value();
    }
    // The row's id is the item's id, so a list should hold one row per item.
    static Json ItemRow(int masterId, int number) {
        return {{"id", masterId}, {"masterId", masterId}, {"number", number}, {"eventId", 0}};
    }
    // Medals(0) still holds a ticket row, with the number 0, which is not the same as an empty
    // Exchange.
    static Json Medals(int number, Json traded = Json::array()) {
        return {{"Ticket", Json::array({{{"id", 1}, {"masterId", 1}, {"number", number}}})},
                {"Detail", traded}};
    }
    // A past purchase of `quantity` units. `at` decides whether it still counts against a daily
    // limit.
    static Json ShopRow(int itemId, int quantity, const std::string& at) {
        return {{"id", itemId},
                {"masterId", 3},
                {"referenceId", itemId},
                {"quantity", quantity},
                {"quantityTotal", quantity},
                {"updatedAt", at}};
    }

    bool TapObject(const Engine::GameObject* object) { return TestSupport::TapWhenReachable(object); }
    // Counts requests by exact endpoint, whatever the answer was: a refused purchase counts as 1
    // too.
    int Count(const std::string& endpoint) const {
        int n = 0;
        for (const auto& call : api.Calls())
            n += call.endpoint == endpoint;
        return n;
    }
    // The latest post wins. Without a call the result is null, and a post that does not parse
    // gives a discarded value and no exception.
    Json LastPost(const std::string& endpoint) const {
        Json post;
        for (const auto& call : api.Calls())
            if (call.endpoint == endpoint) post = Json::parse(call.post, nullptr, false);
        return post;
    }
    // The last open popup is the topmost. No popup gives an empty string.
    std::string TopTitle() const {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().title;
    }
    int SdkCalls(const std::string& operation) const {
        int n = 0;
        for (const auto& op : sdk->Operations())
            n += op == operation;
        return n;
    }

    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
    UiTest::FakeBundles bundles;
    // Not owned. Valid from SetUp until TearDown resets the installed SDK.
    TestSupport::FakePaymentSdk* sdk = nullptr;
};

}  // namespace ShopTest
