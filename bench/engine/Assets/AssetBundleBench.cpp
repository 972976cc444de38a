/*
 * Times opening an in-memory bundle of 200 small text assets, loading each one by name and
 * unloading the bundle, once by full path and once by short name. Both benchmarks build the bundle
 * bytes and the name list before the timed loop, so that work stays out of the figures. The names
 * given to the builder and the names looked up must keep matching, since each load result is
 * dereferenced at once.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/TextAsset.h"

namespace {

constexpr int ASSETS = 200;

std::vector<std::uint8_t> BundleOfSmallAssets() {
    Engine::AssetBundleBuilder builder("partial/bench/small");
    // Sizes run from 100 to 149 bytes and repeat every 50 items, so the payloads add up to 24,900
    // bytes; item 60, for example, is 110 copies of 'i'.
    for (int i = 0; i < ASSETS; ++i)
        builder.AddText("Assets/AssetBundle/partial/bench/item_" + std::to_string(i) + ".bytes",
                        std::string(100 + i % 50, static_cast<char>('a' + i % 26)));
    return builder.Build().Value();
}

// Opens the bundle, loads every asset by name, then closes it with its objects.
void BM_LoadFromMemoryAndLoad200Assets(benchmark::State& state) {
    const auto bytes = BundleOfSmallAssets();
    std::vector<std::string> names;
    for (int i = 0; i < ASSETS; ++i)
        names.push_back("Assets/AssetBundle/partial/bench/item_" + std::to_string(i) + ".bytes");
    for (auto _ : state) {
        auto bundle = Engine::AssetBundle::LoadFromMemory(bytes);
        if (!bundle) {
            state.SkipWithError("not a bundle");
            break;
        }
        std::size_t total = 0;
        for (const auto& name : names)
            total += bundle->LoadAsset<Engine::TextAsset>(name)->Bytes().size();
        benchmark::DoNotOptimize(total);
        // Part of the timed pass, so the figure covers a full open, load and unload cycle.
        bundle->Unload(true);
    }
    state.counters["bundle bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadFromMemoryAndLoad200Assets)->Unit(benchmark::kMicrosecond);

// The same by short name, the form screens use.
void BM_LoadFromMemoryAndLoad200AssetsByShortName(benchmark::State& state) {
    const auto bytes = BundleOfSmallAssets();
    std::vector<std::string> names;
    for (int i = 0; i < ASSETS; ++i)
        names.push_back("item_" + std::to_string(i));
    for (auto _ : state) {
        auto bundle = Engine::AssetBundle::LoadFromMemory(bytes);
        std::size_t total = 0;
        for (const auto& name : names)
            total += bundle->LoadAsset<Engine::TextAsset>(name)->Bytes().size();
        benchmark::DoNotOptimize(total);
        bundle->Unload(true);
    }
}
BENCHMARK(BM_LoadFromMemoryAndLoad200AssetsByShortName)->Unit(benchmark::kMicrosecond);

}  // namespace
