/*
 * Runs AssetBundleLoader against bundles that sit in the download cache under their hash and are
 * listed by name in an in-memory catalogue. The helpers save the bytes to the cache, add a row and
 * parse the table again; only then can a name be loaded. Fixture and loader share one catalogue
 * object, so rows added after set-up are found. The cases follow a container from its first load
 * through asset lookup and failed loads to its release.
 */
#include "net/assets/DownloadAssetLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/AssetBundleBuilder.h"
#include "Assets/Sprite.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "BuildConfig/BundleScramble.h"
#include "HeadlessApp.h"
#include "content/ContentHashes.h"
#include "net/assets/AssetLoaders.h"
#include "net/assets/DownloadAssetFileUtil.h"

namespace {

using namespace Zelvin::Networking::DownloadAsset;
using Zelvin::Networking::AssetBundle::AssetBundleLoader;

class BundleLoaderTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        csv = std::make_shared<AssetBundleCSV>();
        loader.UpdateContainer(csv);
    }
    void TearDown() override {
        // The loader lets go of its bundles while the headless app is still up, so this comes
        // before the base class tears it down.
        loader.DestroyBundleAll(true);
        HeadlessApp::TearDown();
    }

    // Stores a bundle as the content host stores it (scrambled with the build's key) and lists it.
    std::string StoreBundle(const std::string& name, const std::string& text, bool scramble = true) {
        Engine::AssetBundleBuilder builder(name);
        builder.AddText("note", text);
        auto bytes = builder.Build().Value();
        // Scrambling changes the bytes in place before Store sees them, so the hash and size in
        // the row describe the scrambled form. Passing false leaves a bundle that is present in
        // the cache but cannot be opened.
        if (scramble)
            Tools::ScrambleBundle(bytes, BuildConfig::BUNDLE_SCRAMBLE_KEY,
                                  BuildConfig::BUNDLE_SCRAMBLE_LENGTH);
        return Store(name, bytes, "assetBundle");
    }
    std::string StoreRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        return Store(name, bytes, "raw");
    }
    std::string Store(const std::string& name, const std::vector<std::uint8_t>& bytes,
                      const std::string& kind) {
        // The hash is made from name and bytes together. A caller that knows both can compute it
        // again, as the failure test does to delete the file of raw/missing.
        const std::string hash = Tools::AcceptanceHash(name, bytes);
        EXPECT_TRUE(DownloadAssetFileUtil::SaveCache(hash, bytes).Ok());
        // The rows pile up under the header and the whole table is parsed after each addition, so
        // earlier bundles stay listed. The first call in a test gives a row such as
        // 1,initial/a,(hash),assetBundle,(size).
        rows += std::to_string(++id) + "," + name + "," + hash + "," + kind + "," +
                std::to_string(bytes.size()) + "\n";
        csv->Parse(rows);
        return hash;
    }
    ContainerPtr Load(const std::string& name, ErrorType expected = ErrorType::None) {
        // Starts as Unknown so that a load which leaves the code untouched fails the comparison,
        // even when None is expected.
        ErrorType error = ErrorType::Unknown;
        auto container = loader.Load(name, error);
        EXPECT_EQ(error, expected) << name;
        return container;
    }

    std::shared_ptr<AssetBundleCSV> csv;
    AssetBundleLoader loader;
    std::string rows = "id,name,hash,bundleType,size\n";
    int id = 0;
};

TEST_F(BundleLoaderTest, OneContainerPerNameAndItsAssetsThroughTheAssetLoader) {
    StoreBundle("initial/a", "hello");
    auto first = Load("initial/a");
    ASSERT_TRUE(first);
    // Compares pointers: the second load must return the very same container, not an equal one.
    EXPECT_EQ(Load("initial/a"), first);
    auto bundle = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(first);
    ASSERT_TRUE(bundle);
    AssetBundleAssetLoader assets("initial/a", bundle);
    LoadBundleData data(std::make_shared<AssetBundleAssetLoader>(assets));
    ASSERT_TRUE(data.assetBundleLoader());
    EXPECT_FALSE(data.rawDataLoader());
    auto note = data.assetBundleLoader()->LoadAsset<Engine::TextAsset>("note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Text(), "hello");
    // Without a name the lookup goes by type alone, and the bundle's one text asset is the answer.
    EXPECT_EQ(data.assetBundleLoader()->LoadAsset<Engine::TextAsset>()->Text(), "hello");
    EXPECT_FALSE(data.assetBundleLoader()->LoadAsset<Engine::TextAsset>("absent"));
}

// A card picture's bundle: the texture first, then the sprite cut from it under the same name.
TEST_F(BundleLoaderTest, ASpriteNamedLikeItsTextureLoadsAsTheSprite) {
    Engine::AssetBundleBuilder builder("partial/textures/card/m/1001");
    Engine::Texture2D texture(8, 12);
    // The sprite refers to its texture by this index, so the texture has to be added first. The
    // sprite's rectangle covers the full 8 by 12 picture.
    const auto index = builder.AddTexture("1001", texture);
    builder.AddSprite("1001", index, {0.0f, 0.0f, 8.0f, 12.0f}, {0.5f, 0.5f}, 100.0f);
    auto bytes = builder.Build().Value();
    Tools::ScrambleBundle(bytes, BuildConfig::BUNDLE_SCRAMBLE_KEY, BuildConfig::BUNDLE_SCRAMBLE_LENGTH);
    Store("partial/textures/card/m/1001", bytes, "assetBundle");
    auto bundle = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(Load("partial/textures/card/m/1001"));
    ASSERT_TRUE(bundle);
    AssetBundleAssetLoader assets("partial/textures/card/m/1001", bundle);
    // Asking by type alone must pass over the texture, although it comes first in the bundle. The
    // two named lookups below then show that 1001 answers for both types.
    auto first = assets.LoadAsset<Engine::Sprite>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Texture()->Width(), 8);
    EXPECT_TRUE(assets.LoadAsset<Engine::Sprite>("1001"));
    EXPECT_TRUE(assets.LoadAsset<Engine::Texture2D>("1001"));
}

TEST_F(BundleLoaderTest, FailuresGiveTheirCodesAndStoreNothing) {
    StoreBundle("initial/unscrambled", "x", false);
    const std::string gone = StoreBundle("initial/gone", "x");
    // Only the cached file goes; the catalogue row stays. The expected code therefore comes from
    // the cache lookup and not from an unknown name.
    ASSERT_TRUE(DownloadAssetFileUtil::DeleteCache(gone).Ok());
    StoreRaw("raw/missing", {1});
    (void)DownloadAssetFileUtil::DeleteCache(Tools::AcceptanceHash("raw/missing", {1}));
    struct Case {
        std::string name;
        ErrorType error;
    };
    const std::vector<Case> cases = {
        {"initial/unscrambled", ErrorType::LoadFailedBundle},
        {"initial/gone", ErrorType::NotExistsBundleInCache},
        {"raw/missing", ErrorType::NotExistsBundleInCache},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Load(c.name, c.error)) << c.name;
        // A failed load must leave no entry behind under that name.
        EXPECT_FALSE(loader.IsLoadedBundle(c.name)) << c.name;
    }
}

TEST_F(BundleLoaderTest, AutoReleaseTakesFlaggedContainersAndRenewalUnloads) {
    StoreBundle("initial/flagged", "a");
    StoreBundle("initial/kept", "b");
    StoreRaw("raw/movie/m", {9, 8, 7});
    auto flagged = Load("initial/flagged");
    auto kept = Load("initial/kept");
    auto raw = Load("raw/movie/m");
    ASSERT_TRUE(flagged && kept && raw);
    // Raw containers start out exempt from auto release, which is why this one survives the sweep
    // below without a call to DontAutoRelease.
    EXPECT_FALSE(raw->isAutoRelease());
    RawBundleAssetLoader rawLoader("raw/movie/m", std::dynamic_pointer_cast<LoadedRawBundleContainer>(raw));
    EXPECT_EQ(rawLoader.type(), BundleType::raw);
    EXPECT_EQ(rawLoader.bytes, (Zelvin::Bytes{9, 8, 7}));
    // A temporary loader is enough, because the exemption has to outlive it: the sweep below still
    // spares the container.
    AssetBundleAssetLoader("initial/kept", std::dynamic_pointer_cast<LoadedAssetBundleContainer>(kept))
        .DontAutoRelease();
    loader.AutoRelease(false);
    // The container is dropped although the test still holds a pointer to it, so outside
    // references do not keep a bundle loaded.
    EXPECT_FALSE(loader.IsLoadedBundle("initial/flagged"));
    EXPECT_TRUE(loader.IsLoadedBundle("initial/kept"));
    EXPECT_TRUE(loader.IsLoadedBundle("raw/movie/m"));
    // A renewed download of a loaded bundle unloads it; one already current leaves it.
    loader.DownloadBundlePostProcess(DownloadBundleInfo("initial/kept", BundleType::assetBundle), false);
    EXPECT_TRUE(loader.IsLoadedBundle("initial/kept"));
    loader.DownloadBundlePostProcess(DownloadBundleInfo("initial/kept", BundleType::assetBundle), true);
    EXPECT_FALSE(loader.IsLoadedBundle("initial/kept"));
    // Unloading leaves the cached file alone, so the same name loads again.
    EXPECT_TRUE(Load("initial/kept"));
    loader.DestroyBundleAll(true);
    EXPECT_FALSE(loader.IsLoadedBundle("raw/movie/m"));
}

}  // namespace
