// The bundle reader on any bytes (a downloaded bundle): open it, list its asset names, load every
// asset by name as each type, read the manifest it may hold, then unload it with its objects.
// FUZZ_WRITE_SEEDS=<dir> writes a bundle of every asset kind there as a seed and exits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/AssetBundleManifest.h"
#include "Assets/AudioClip.h"
#include "Assets/Font.h"
#include "Assets/Material.h"
#include "Assets/SkeletonData.h"
#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"

namespace {

// Reads the raw bytes to the end without skipping whitespace. A file that cannot be opened gives
// an empty vector, not an error.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The folder dir must already exist, because opening an output stream does not create it. The
// picture and sound are looked up below source.
void WriteSeeds(const std::string& dir, const std::string& source) {
    Engine::AssetBundleBuilder builder("seed/all");
    builder.AddText("readme", "text asset");
    builder.AddBytes("blob", {0, 1, 2, 3});
    // The texture goes in first because the sprite needs the value AddTexture returns.
    const auto texture =
        builder.AddTexture("tex", ReadFile(source + "/tests/data/engine/Assets/orientation-2x2.png"));
    builder.AddSprite("sprite", texture, Engine::Rect{0, 0, 2, 2}, Engine::Vector2{0.5f, 0.5f});
    builder.AddTemplate("prefab", "Popup");
    builder.AddAudioClip("tone", ReadFile(source + "/tests/data/engine/Audio/tone_half_second.ogg"), "ogg");
    builder.AddSkeletonData("skel", {'{', '}'});
    builder.AddMaterial("mat", {{"_Alpha", 0.5f}});
    builder.AddFont("font");
    // In the first entry the second dependency list repeats the direct one and adds what is
    // reached through it. The name seed/deeper has no entry of its own, so the seed also covers a
    // dependency the manifest does not describe.
    builder.AddManifest(
        "AssetBundleManifest",
        {{"seed/all", "abc", {"seed/dep"}, {"seed/dep", "seed/deeper"}}, {"seed/dep", "def", {}, {}}});
    auto bytes = builder.Build();
    // Stops loudly if the build fails, so that a seed run cannot end with exit code 0 and no
    // bundle.
    if (!bytes) std::abort();
    std::ofstream(dir + "/all.bundle", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.Value().data()),
               static_cast<std::streamsize>(bytes.Value().size()));
    // A second seed in the manifest's text form, since the fuzz target also hands its input
    // directly to the manifest parser. Here a depends on b and b on c, so a lists b as direct and
    // both b and c in full.
    std::ofstream(dir + "/manifest.json") << Engine::AssetBundleManifest::ToJson(
        {{"a", "h1", {"b"}, {"b", "c"}}, {"b", "h2", {"c"}, {"c"}}, {"c", "", {}, {}}});
}

// Asks for every name as T whatever kind of asset it is, so mismatched requests are exercised as
// well. The results are dropped, as the loading itself is what is tested.
template <class T>
void LoadEach(Engine::AssetBundle& bundle, const std::vector<std::string>& names) {
    for (const auto& name : names)
        (void)bundle.LoadAsset<T>(name);
    (void)bundle.LoadAllAssets<T>();
}

}  // namespace

// libFuzzer calls this once before the first input. With FUZZ_WRITE_SEEDS set the process ends
// here and no fuzzing takes place; without FUZZ_SOURCE_DIR the sources are sought from the current
// directory.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("FUZZ_WRITE_SEEDS")) {
        WriteSeeds(dir, std::getenv("FUZZ_SOURCE_DIR") ? std::getenv("FUZZ_SOURCE_DIR") : ".");
        std::exit(0);
    }
    return 0;
}

// No byte selects a reader: each input is tried as manifest text and then as a bundle, and failing
// as the first does not stop the second.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The manifest's own text form, as it is stored inside its bundle.
    if (auto manifest = Engine::AssetBundleManifest::FromJson(
            "m", std::string_view(reinterpret_cast<const char*>(data), size))) {
        for (const auto& name : manifest->GetAllAssetBundles()) {
            (void)manifest->GetAllDependencies(name);
            (void)manifest->GetDirectDependencies(name);
            (void)manifest->GetAssetBundleHash(name);
        }
    }

    // The bundle gets its own copy of the bytes, as libFuzzer's buffer is read-only and belongs to
    // the current call.
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(data, data + size));
    if (!bundle) return 0;
    const auto names = bundle->GetAllAssetNames();
    for (const auto& name : names)
        (void)bundle->Contains(name);
    // The same open bundle passes through nine types, so a bundle with 10 names sees 90 loads by
    // name and 9 loads of everything.
    LoadEach<Engine::Asset>(*bundle, names);
    LoadEach<Engine::TextAsset>(*bundle, names);
    LoadEach<Engine::Texture2D>(*bundle, names);
    LoadEach<Engine::Sprite>(*bundle, names);
    LoadEach<Engine::TemplateAsset>(*bundle, names);
    LoadEach<Engine::AudioClip>(*bundle, names);
    LoadEach<Engine::SkeletonData>(*bundle, names);
    LoadEach<Engine::Material>(*bundle, names);
    LoadEach<Engine::Font>(*bundle, names);
    // Asked for by type without a name, so the manifest need not carry a particular one.
    if (auto manifest = bundle->LoadAsset<Engine::AssetBundleManifest>()) {
        for (const auto& name : manifest->GetAllAssetBundles())
            (void)manifest->GetAllDependencies(name);
    }
    // Comes last because the loaded objects go with the bundle; the manifest must not be used
    // after it.
    bundle->Unload(true);
    return 0;
}
