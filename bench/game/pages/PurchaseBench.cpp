#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchRoad.h"
#include "HeadlessApp.h"
#include "Notifications/InstallAttribution.h"
#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "PurchasePageTest.h"
#include "Render/RenderSystem.h"
#include "UI/InputSimulator.h"
#include "model/LocalData.h"
#include "pages/purchase/PurchaseController.h"

namespace {

using Page::Purchase::PurchaseController;
using PagesBench::Frames;
constexpr int FRAME_LIMIT = 600;

// The purchase page over the payment sandbox, which confirms each payment with the dev server's
// receipt route on loopback and reads the balance from its ledger.
class Road : public PagesBench::Road<PurchaseTest::PurchasePageTest> {
public:
    using PagesBench::Road<PurchaseTest::PurchasePageTest>::Open;
    using PurchasePageTest::Open;
    using PurchasePageTest::TopTitle;
    bool Prepare() { return UseSandbox() != nullptr; }
    PurchaseController* OpenListed() {
        auto* page = Open<PurchaseController>("purchase");
        for (int i = 0; i < FRAME_LIMIT && page && Rows(page).size() < 5; ++i)
            Frame();
        for (int i = 0; i < 30; ++i)
            Frame();
        return page && !Rows(page).empty() ? page : nullptr;
    }
    static bool Completed() { return Top().text == "ダイヤを購入しました"; }
    // Taps the 310 row and waits for the confirmation.
    bool Confirm(PurchaseController* page) {
        if (!TestSupport::TapWhenReachable(Rows(page)[1]->GetGameObject())) return false;
        for (int i = 0; i < FRAME_LIMIT && TopTitle() != "ダイヤ購入確認"; ++i)
            Frame();
        for (int i = 0; i < 40; ++i)
            Frame();
        return TopTitle() == "ダイヤ購入確認";
    }
    static std::uintmax_t RevenueLog() {
        std::error_code error;
        const auto size =
            std::filesystem::file_size(Platform::Notifications::InstallAttribution::LogFile(), error);
        return error ? 0 : size;
    }
};

using OpenRoad = PagesBench::OpenRoad<Road>;

void BM_PurchaseEmptyFrameAnchor(benchmark::State& state) {
    OpenRoad road;
    PagesBench::MeasureEmptyFrames(state, *road);
}
BENCHMARK(BM_PurchaseEmptyFrameAnchor)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The second anchor: the purchase page listed and idle, the same frames drawn without a purchase.
void BM_PurchasePageIdleFrames(benchmark::State& state) {
    OpenRoad road;
    if (!road->Prepare()) return PagesBench::Skip(state, "the sandbox did not authorise");
    if (!road->OpenListed()) return PagesBench::Skip(state, "the purchase page did not list the products");
    Frames frames;
    for (auto _ : state)
        frames.Measure(*road);
    frames.Report(state);
}
BENCHMARK(BM_PurchasePageIdleFrames)->Iterations(300)->Unit(benchmark::kMicrosecond);

// From the confirmation's OK to the completion notice, every frame measured: the frame of the tap
// (the order's durable writes), the frames until the server has confirmed the receipt (the revenue
// event follows at once), then those until the balance has come.
void BM_PurchaseFromOkToCompletion(benchmark::State& state) {
    OpenRoad road;
    if (!road->Prepare()) return PagesBench::Skip(state, "the sandbox did not authorise");
    auto* page = road->OpenListed();
    if (!page) return PagesBench::Skip(state, "the purchase page did not list the products");
    // 0: the logic alone, nothing drawn; 1: every frame drawn to the headless screen as well.
    if (state.range(0) == 0) Engine::RenderSystem::Detach();
    for (auto _ : state) {
        if (!road->Confirm(page)) {
            state.SkipWithError("no confirmation");
            break;
        }
        const auto& list = Popup::popupList();
        auto* ok = list.back()->buttonList[1].Get();
        Engine::InputSimulator sim;
        if (!sim.Tap(ok->GetGameObject())) {
            state.SkipWithError("the OK button has no place");
            break;
        }
        const auto revenueBefore = Road::RevenueLog();
        Frames all, tapAndWrite, receipt, balance;
        bool submitted = false, confirmed = false;
        auto add = [](Frames& into, const Frames& one) {
            into.count += one.count;
            if (one.heaviest > into.heaviest) into.heaviestCpu = one.heaviestCpu;
            into.heaviest = std::max(into.heaviest, one.heaviest);
            into.total += one.total;
            into.over += one.over;
        };
        for (int i = 0; i < FRAME_LIMIT && !Road::Completed(); ++i) {
            Frames one;
            one.Measure(*road);
            add(all, one);
            // The frame in which the tap lands writes the order durably and sends the receipt.
            add(!submitted ? tapAndWrite : !confirmed ? receipt : balance, one);
            submitted = submitted || page->Submitting();
            confirmed = confirmed || (submitted && Road::RevenueLog() != revenueBefore);
        }
        if (!Road::Completed()) {
            state.SkipWithError("no completion notice");
            break;
        }
        all.Report(state);
        state.counters["tap_and_write_frames"] = tapAndWrite.count;
        state.counters["tap_and_write_heaviest_ms"] = tapAndWrite.heaviest;
        state.counters["tap_and_write_heaviest_cpu_ms"] = tapAndWrite.heaviestCpu;
        state.counters["receipt_frames"] = receipt.count;
        state.counters["receipt_heaviest_ms"] = receipt.heaviest;
        state.counters["receipt_heaviest_cpu_ms"] = receipt.heaviestCpu;
        state.counters["balance_frames"] = balance.count;
        state.counters["balance_heaviest_ms"] = balance.heaviest;
        state.counters["balance_heaviest_cpu_ms"] = balance.heaviestCpu;
        state.counters["paid_after"] = LocalData::User ? LocalData::User->PaidDiamond() : -1;
    }
}
BENCHMARK(BM_PurchaseFromOkToCompletion)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
