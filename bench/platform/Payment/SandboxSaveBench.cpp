/*
 * Times one purchase in the payment sandbox, beside a direct durable write of the account file's
 * bytes and an empty frame. Fixture writes an account with a long history to disk, opens it
 * through the SDK and steps frames to let callbacks arrive. The purchase loop then fetches an
 * order untimed and times only its submission. Each benchmark has its own Fixture, which deletes
 * its folder at the end.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Core/Application.h"
#include "Payment/SandboxPaymentSdk.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform::Payment;

constexpr int HISTORY_ROWS = 1000;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A headless app over a fresh data root, and a sandbox whose one account has 1,000 history rows.
struct Fixture {
    // The process id keeps runs side by side apart; the constructor still clears the folder, as
    // ids come round again.
    fs::path root = fs::temp_directory_path() / ("sandbox-bench-" + std::to_string(::getpid()));
    std::unique_ptr<SandboxPaymentSdk> sdk;
    fs::path accountFile;

    Fixture() {
        fs::remove_all(root);
        Engine::Application::SetHeadless(true);
        Engine::Application::SetDataRoot((root / "device").string());
        SandboxSettings settings;
        settings.folder = (root / "sandbox").string();
        Product pack;
        pack.storeProductId = "gem";
        pack.displayName = "ダイヤ 60個";
        pack.price = 120;
        pack.paid = 60;
        pack.total = 60;
        settings.products = {pack};
        fs::create_directories(fs::path(settings.folder) / "accounts");
        accountFile = fs::path(settings.folder) / "accounts" / "bench.json";
        std::ofstream account(accountFile);
        account << R"({"id":"bench","paid":60000,"free":0,"history":[)";
        // The comma goes before every row but the first, which keeps the array valid JSON.
        for (int i = 0; i < HISTORY_ROWS; ++i)
            account
                << (i ? "," : "")
                << R"({"dateTime":"2026-06-15 12:00:00","reason":"購入: ダイヤ 60個","paid":60,"free":0})";
        account << R"(],"birth":"1990-01-01"})";
        // Flushes the text to the file before the SDK is created and signs in to this account.
        account.close();
        sdk = std::make_unique<SandboxPaymentSdk>(settings);
        sdk->Initialize("app", "secret", {});
        sdk->Authorize(R"({"playerId":"bench"})", {}, {});
        Drain();
    }
    ~Fixture() {
        // The SDK goes while the application is still up, and the folder only after both.
        sdk.reset();
        Engine::Application::Shutdown();
        fs::remove_all(root);
    }
    // NextOrder reads its result straight after this, so the callback has to arrive within these
    // two frames.
    static void Drain() {
        for (int i = 0; i < 2; ++i)
            Engine::Application::Step();
    }
    Order NextOrder() {
        std::optional<Order> order;
        sdk->QueryOrder("gem", [&](Order o) { order = o; }, {});
        Drain();
        return *order;
    }
};

// The purchase's own work on the main thread: read the account, credit it, append the history
// row and write the whole state durably.
void BM_SandboxPurchaseSave(benchmark::State& state) {
    // Only SubmitPayment is timed; the order query and the frames after it run with the timer
    // paused. Each purchase adds a history row, so the file grows during the run and the bytes
    // counter shows its final size.
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        Order order = fixture.NextOrder();
        state.ResumeTiming();
        fixture.sdk->SubmitPayment(order, {}, {});
        state.PauseTiming();
        Fixture::Drain();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(fixture.accountFile));
}
BENCHMARK(BM_SandboxPurchaseSave)->Unit(benchmark::kMillisecond)->Iterations(100);

// The anchor: the same bytes written, synced and renamed into place directly.
void BM_BareWriteSyncRename(benchmark::State& state) {
    Fixture fixture;
    // Read before any purchase, so the anchor writes the history at its starting length.
    const std::string bytes = ReadAll(fixture.accountFile);
    const std::string temporary = fixture.accountFile.string() + ".bare";
    const std::string target = fixture.accountFile.string() + ".copy";
    for (auto _ : state) {
        // The temporary file sits in the target's own folder, so the rename stays within one file
        // system and replaces the target in one step. Syncing before the rename gets the content
        // to disk ahead of the name.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), target.c_str());
        // The rename changes the folder, not the file, so the folder needs its own fsync to make
        // the new name durable.
        const int dir = ::open(fixture.accountFile.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareWriteSyncRename)->Unit(benchmark::kMillisecond)->Iterations(100);

// A second anchor: one empty headless frame.
void BM_EmptyFrame(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state)
        Engine::Application::Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
