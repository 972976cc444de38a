/*
 * Runs a BundleWarmer against a fake bundle loader that the fixture installs in place of a
 * download, and checks which bundles it asks for and which pictures it decodes. Names given to Add
 * reach the installed loader, which answers at once, keeps the answer for later or reports an
 * error, and Step is then called until it returns false. The bundles are built in memory, so their
 * loaded state can be read directly afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleBuilder.h"
#include "Assets/Texture2D.h"
#include "net/assets/AssetLoaders.h"
#include "net/assets/LoadedBundleContainers.h"
#include "ui/BundleWarmer.h"
#include "ui/FacadeBundles.h"

namespace {

using Engine::AssetBundle;
using Zelvin::Networking::DownloadAsset::AssetBundleAssetLoader;
using Zelvin::Networking::DownloadAsset::LoadedAssetBundleContainer;

std::vector<std::uint8_t> Png(int width, int height) {
    Engine::Texture2D texture(width, height);
    return texture.EncodeToPNG();
}

// The text asset goes in beside the pictures so that a test can tell decoding of textures from
// loading of the whole bundle. A texture and its sprite share the name pictureN, counted from 0.
std::shared_ptr<AssetBundle> Pictures(const std::string& name, int count) {
    Engine::AssetBundleBuilder builder(name);
    builder.AddText("notes", "not a picture");
    for (int i = 0; i < count; ++i) {
        const auto texture = builder.AddTexture("picture" + std::to_string(i), Png(8, 4));
        builder.AddSprite("picture" + std::to_string(i), texture, Engine::Rect{0, 0, 8, 4}, {0.5f, 0.5f});
    }
    return AssetBundle::LoadFromMemory(builder.Build().Value());
}

// Bundles at hand answer inside the load; "far" answers later, as a download would; the rest fail.
class BundleWarmerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _loader = FacadeBundles::InstalledLoader().Install(
            [this](const std::string& name, FacadeBundles::Finish onFinish, FacadeBundles::Error onError) {
                // Noted before the answer is chosen, so failed and delayed requests count as asked
                // too.
                asked.push_back(name);
                if (name == "far") {
                    // onFinish is copied into the closure, so it can run after the load call has
                    // returned, and more than once. far is read only when later is called.
                    later = [this, onFinish] { onFinish(Data(far)); };
                    return;
                }
                auto it = atHand.find(name);
                if (it == atHand.end()) {
                    onError("no bundle " + name);
                    return;
                }
                onFinish(Data(it->second));
            });
    }
    void TearDown() override { AssetBundle::UnloadAllAssetBundles(true); }

    static FacadeBundles::Data Data(const std::shared_ptr<AssetBundle>& bundle) {
        return FacadeBundles::Data(std::make_shared<AssetBundleAssetLoader>(
            bundle->Name(), std::make_shared<LoadedAssetBundleContainer>(bundle)));
    }
    // Steps until the warmer has nothing left; the number of steps.
    static int Drain(BundleWarmer& warmer) {
        int steps = 0;
        // A step that returns false is not counted, and the cap ends the loop if the warmer never
        // runs dry.
        while (warmer.Step() && steps < 10000)
            ++steps;
        return steps;
    }

    std::map<std::string, std::shared_ptr<AssetBundle>> atHand;
    std::shared_ptr<AssetBundle> far;
    std::function<void()> later;
    std::vector<std::string> asked;
    FacadeBundles::Loader::Token _loader;
};

TEST_F(BundleWarmerTest, EveryPictureOfTheBundlesAtHandIsMadeOnceInOrder) {
    atHand["a"] = Pictures("a", 2);
    atHand["b"] = Pictures("b", 1);
    BundleWarmer warmer;
    EXPECT_TRUE(warmer.Idle());
    EXPECT_FALSE(warmer.Step()) << "nothing to do";
    // Repeats within one call and across two, an unknown bundle and an empty name go in together;
    // of these only the unknown bundle adds a request of its own.
    warmer.Add({"a", "missing", "a"});
    warmer.Add({"b", "a", ""});
    EXPECT_FALSE(warmer.Idle());
    EXPECT_GE(Drain(warmer), 3) << "a step for each picture at least";
    EXPECT_EQ(warmer.Decoded(), 3);
    EXPECT_TRUE(warmer.Idle());
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "missing", "b"})) << "each bundle asked for once";
    for (const auto& [name, bundle] : atHand) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(bundle->IsAssetLoaded("picture0"));
        EXPECT_FALSE(bundle->IsAssetLoaded("notes"));
        EXPECT_FALSE(bundle->LoadNextTexture()) << "nothing left to decode";
    }
    // Added later, after all the others: only what is new.
    warmer.Add({"a", "b"});
    EXPECT_TRUE(warmer.Idle());
}

TEST_F(BundleWarmerTest, ABundleThatAnswersLaterIsPassedOverAndItsAnswerIgnored) {
    far = Pictures("far", 1);
    atHand["near"] = Pictures("near", 1);
    {
        BundleWarmer warmer;
        warmer.Add({"far", "near"});
        Drain(warmer);
        EXPECT_EQ(warmer.Decoded(), 1);
        // Calling an empty std::function throws, so the test stops here if far was never asked
        // for.
        ASSERT_TRUE(later);
        later();  // the warmer is done with it
        EXPECT_TRUE(warmer.Idle());
        EXPECT_FALSE(warmer.Step());
    }
    // The stored answer runs a second time with the warmer destroyed, so the callback must not
    // reach into it.
    later();  // and gone
    EXPECT_FALSE(far->IsAssetLoaded("picture0"));
    EXPECT_TRUE(atHand["near"]->IsAssetLoaded("picture0"));
}

}  // namespace
