/*
 * Prepares the purchase page for its tests and gives them the means to work it and read it back.
 * SetUp answers every step of a plain purchase by default, so a test changes only the answers it
 * is about. The input helpers let the app run on after a tap, while the reading helpers return an
 * empty result when there is nothing to read, which lets tests poll them. A test can trade the
 * scripted SDK for the sandbox, after which the scripted pointer must not be used.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeBundles.h"
#include "FakePaymentSdk.h"
#include "HeadlessApp.h"
#include "MasterDataFixture.h"
#include "Notifications/InstallAttribution.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "pages/purchase/PurchaseController.h"
#include "pages/purchase/PurchaseItem.h"
#include "pages/purchase/PurchaseState.h"

namespace PurchaseTest {

using Platform::Payment::AgeRecord;
using Platform::Payment::BalanceRecord;
using Platform::Payment::Order;
using Platform::Payment::Product;
using Platform::Payment::PurchaseAlertRecord;
using TestSupport::ScriptedAnswer;

// The purchase page over a scripted payment SDK, the dev content's master tables on the client.
class PurchasePageTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        master = std::make_unique<TestSupport::BuiltContentMasterData>(BUILT_CONTENT);
        auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
        // Taken before ownership moves to Install; the fixture keeps only this pointer for setting
        // answers and reading calls.
        sdk = fake.get();
        Platform::Payment::PaymentSdk::Install(std::move(fake));
        SetTime(NOW);
        // Together these defaults describe an age 3 player with no unfinished payment, no alert
        // and no caution, whose balance of 130 is 100 paid and 30 free.
        sdk->SetDefault("IsTransactionUnfinished", ScriptedAnswer::Value(false));
        sdk->SetDefault("Balance", ScriptedAnswer::Value(BalanceRecord{130, 100, 30}));
        sdk->SetDefault("ProductList", ScriptedAnswer::Value(Products()));
        sdk->SetDefault("VerifyAge", ScriptedAnswer::Value(AgeRecord{3}));
        sdk->SetDefault("PurchaseAlert", ScriptedAnswer::Value(PurchaseAlertRecord{false}));
        sdk->SetDefault("QueryOrder",
                        ScriptedAnswer::Value(Order{"order-1", "jp.dev.diamond.310", 610, false}));
        sdk->SetDefault("SubmitPayment", ScriptedAnswer::Done());
    }
    void TearDown() override {
        // The clocks, the installed SDK and the purchase state are reset here so that the next
        // test does not start with them, and this happens before the base fixture goes down.
        ResetClocks();
        Platform::Payment::PaymentSdk::Reset();
        Page::Purchase::PurchaseState::Dispose();
        master.reset();
        PageTest::TearDown();
    }

    static constexpr const char* NOW = "2026-12-20 12:00:00";

    // As the SDK lists them: out of priority order, two of equal priority.
    static std::vector<Product> Products() {
        // The total is the paid part plus the free part, as in 1650 = 1500 + 150, and the last
        // number is the priority. The limited pack is the one with a count and an end time.
        return {{"jp.dev.diamond.1650", "ダイヤ 1650個", 3060, 1650, 1500, 150, true, 0, "", 3},
                {"jp.dev.diamond.310", "ダイヤ 310個", 610, 310, 300, 10, true, 0, "", 2},
                {"jp.dev.diamond.limited", "限定パック 1000個", 980, 1000, 500, 500, false, 1,
                 "2026-12-23 18:00:00", 2},
                {"jp.dev.diamond.60", "ダイヤ 60個", 120, 60, 60, 0, true, 0, "", 1}};
    }

    // The page opened and its rows built.
    Page::Purchase::PurchaseController* OpenPage() {
        auto* page = Open<Page::Purchase::PurchaseController>("purchase");
        if (!page) return nullptr;
        // Fits only lists as long as Products(). A test with another number of products has to
        // open the page and wait for its own count.
        EXPECT_TRUE(StepUntil([&] { return Rows(page).size() == Products().size(); })) << TopTitle();
        Step(30);
        return page;
    }
    static std::vector<Page::Purchase::PurchaseItem*> Rows(Page::Purchase::PurchaseController* page) {
        std::vector<Page::Purchase::PurchaseItem*> rows;
        // A null page or a page without content gives an empty list, so this can be polled while
        // the page is still being built.
        auto* content = page && page->_content ? page->_content->GetTransform() : nullptr;
        for (int i = 0; content && i < content->ChildCount(); ++i) {
            auto* child = content->GetChild(i)->GetGameObject();
            // Rows on their way out can still hang under the content after the list is rebuilt.
            // Counting them would give too many rows and shift the indexes.
            if (child->IsDestroyPending()) continue;
            if (auto* row = child->GetComponent<Page::Purchase::PurchaseItem>()) rows.push_back(row);
        }
        return rows;
    }
    bool TapRow(Page::Purchase::PurchaseController* page, std::size_t index) {
        auto rows = Rows(page);
        // An index past the end is reported as a failed tap.
        if (index >= rows.size()) return false;
        if (!TestSupport::TapWhenReachable(rows[index]->GetGameObject())) return false;
        Step(30);
        return true;
    }
    bool Press(const std::string& label) {
        if (!TestSupport::PressButton(label)) return false;
        // Gives the popup time to close and the next one to open. A check that must happen in
        // between needs TestSupport::PressButton and its own steps.
        Step(40);
        return true;
    }
    static std::string TopTitle() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? std::string() : popups.back().title;
    }
    static TestSupport::SeenPopup Top() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? TestSupport::SeenPopup{} : popups.back();
    }
    // The lines of the attribution log.
    static std::vector<std::string> Attributions() {
        // If the log does not exist yet the stream fails to open, the loop does not run and the
        // result is empty.
        std::ifstream in(Platform::Notifications::InstallAttribution::LogFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The SDK operations of the purchase flow, in order.
    std::vector<std::string> FlowCalls() const {
        // Other operations, such as ProductList, are left out; repeats are kept, so a second
        // Balance read would show.
        static const std::vector<std::string> FLOW{"VerifyAge", "PurchaseAlert", "QueryOrder",
                                                   "SubmitPayment", "Balance"};
        std::vector<std::string> calls;
        for (const auto& op : sdk->Operations())
            if (std::find(FLOW.begin(), FLOW.end(), op) != FLOW.end()) calls.push_back(op);
        return calls;
    }

    // The payment sandbox in place of the scripted SDK, confirming payments with the dev server's
    // receipt route on loopback; the player authorised and registered as born on `birth`.
    // Null when the sandbox did not answer.
    Platform::Payment::SandboxPaymentSdk* UseSandbox(const std::string& birth = "1990-01-01") {
        static constexpr const char* APP_SECRET = "purchase-app-secret";
        // The server and the sandbox are given the same value, here and in Initialize below.
        api.SetOrbixAppSecret(APP_SECRET);
        if (!api.LoadPlatformProducts(std::string(DEV_PLATFORM_CONTENT) + "/products.json")) return nullptr;
        Platform::Payment::SandboxSettings settings;
        settings.folder = sandboxFolder.String();
        if (!settings.LoadContent(DEV_PLATFORM_CONTENT)) return nullptr;
        settings.gameServerUrl = server.BaseUrl() + "/api/platform";
        auto made = std::make_unique<Platform::Payment::SandboxPaymentSdk>(settings);
        auto* sandbox = made.get();
        Platform::Payment::PaymentSdk::Install(std::move(made));
        // The scripted SDK is no longer the installed one, so its pointer is dropped.
        sdk = nullptr;
        sandbox->Initialize("purchase-app", APP_SECRET, {});
        // Either flag ends the wait early. If neither is set within 600 steps the result is null
        // as well.
        bool ready = false, failed = false;
        sandbox->Authorize(
            "{\"playerId\":\"" + playerId + "\"}",
            [&] {
                // Runs inside the success callback because the age can be registered only for an
                // authorised player.
                sandbox->RegisterAge(
                    false, birth, [&] { ready = true; }, [&](int, std::string) { failed = true; });
            },
            [&](int, std::string) { failed = true; });
        StepUntil([&] { return ready || failed; }, 600);
        return ready ? sandbox : nullptr;
    }

    std::unique_ptr<TestSupport::BuiltContentMasterData> master;
    TestSupport::FakePaymentSdk* sdk = nullptr;
    TestSupport::TempDir sandboxFolder;
};

}  // namespace PurchaseTest
