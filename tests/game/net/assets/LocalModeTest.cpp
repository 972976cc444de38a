/*
 * Runs local mode, where bundles come from a Resources folder in a temporary package instead of a
 * server. The fixture writes the files and points the application at the package; a controller
 * made by the factory then maps a bundle name to a folder below its root, initial or partial.
 * Whatever lies under that folder becomes the bundle's assets. Controller callbacks run before the
 * call returns, so their results are checked straight away. The last test takes the same route
 * through the DownloadAssetManager facade, which finds bundles of both roots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "HeadlessApp.h"
#include "net/assets/AssetBundleController.h"
#include "net/assets/AssetLoaders.h"
#include "net/assets/DownloadAssetManager.h"

namespace {

namespace fs = std::filesystem;
using Zelvin::Game::DownloadAssetManager;
using namespace Zelvin::Networking::AssetBundle;
using namespace Zelvin::Networking::DownloadAsset;

// Built-in resources of the project's own package.
class LocalModeTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // Resources, the package path and the manager are process-wide, so what an earlier test
        // left must be cleared before this package is used.
        Engine::Resources::Reset();
        Engine::Application::SetPackagePath(package.String());
        // The first folder is the root, the file name without its extension is the asset name.
        // This file is the asset caption of the bundle ui/title under initial; the next one has
        // the same name one folder deeper and so competes for the same key.
        Write("initial/ui/title/caption.txt", "first");
        Write("initial/ui/title/more/caption.txt", "second of the same name");
        Engine::Texture2D picture(2, 2);
        auto png = picture.EncodeToPNG();
        Write("initial/ui/title/logo.png", std::string(png.begin(), png.end()));
        Write("initial/raw/movie/opening.bytes", "movie bytes");
        Write("partial/page/quest/text.txt", "quest");
        DownloadAssetManager::Reset();
    }
    void TearDown() override {
        DownloadAssetManager::Reset();
        Engine::Resources::Reset();
        HeadlessApp::TearDown();
    }
    void Write(const std::string& rel, const std::string& bytes) const {
        // Missing parent folders are created, and the binary mode keeps the PNG bytes unchanged.
        fs::path file = package.Path() / "Resources" / rel;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Any root other than "initial" gives the partial controller. Initialize runs here, so callers
    // receive a controller that is ready for lookups.
    static std::shared_ptr<LocalAssetBundleController> Controller(const std::string& root) {
        auto controller = std::dynamic_pointer_cast<LocalAssetBundleController>(
            root == "initial"
                ? AssetBundleControllerFactory::CreateInitialController(DownloadLocation::Local)
                : AssetBundleControllerFactory::CreatePartialController(DownloadLocation::Local));
        EXPECT_NE(controller, nullptr);
        if (controller) controller->Initialize();
        return controller;
    }

    // Being a member, the folder exists before SetUp runs and is still there through TearDown.
    TestSupport::TempDir package;
};

TEST_F(LocalModeTest, TheFactoryGivesLocalControllersWithTheirRootNames) {
    EXPECT_EQ(Controller("initial")->rootName(), "initial");
    EXPECT_EQ(Controller("partial")->rootName(), "partial");
    // The factory answers a location it has no controller for with null.
    EXPECT_EQ(AssetBundleControllerFactory::CreateInitialController(static_cast<DownloadLocation>(3)),
              nullptr);
    auto local = Controller("initial");
    // Local mode accepts these settings and drops them: the getters keep reporting an empty
    // address and a zero timeout.
    local->set_baseURL("http://ignored");
    local->set_timeout(9.0f);
    EXPECT_EQ(local->baseURL(), "");
    EXPECT_EQ(local->timeout(), 0.0f);
    // The result is present but lists no files, which means nothing to download and is different
    // from having no result.
    EXPECT_TRUE(local->CreateNeededDownloadAssetInfo().has_value());
    EXPECT_TRUE(local->CreateNeededDownloadAssetInfo()->files.empty());
    EXPECT_TRUE(local->FindAllDependencies("ui/title").empty());
}

TEST_F(LocalModeTest, ResourcePathsFollowTheRootAndTheFolderSetting) {
    struct Case {
        const char* resourcesPath;
        bool append;
        const char* name;
        const char* path;
    };
    // The path is the folder setting, the root name if the flag is on, and the bundle name, joined
    // by slashes with empty parts left out. Game, on and ui/title give Game/initial/ui/title. The
    // root is added even if the name already starts with it, hence initial/initial/ui/title in the
    // second row.
    const Case cases[] = {
        {"", true, "ui/title", "initial/ui/title"},
        {"", true, "initial/ui/title", "initial/initial/ui/title"},
        {"Game", true, "ui/title", "Game/initial/ui/title"},
        {"", false, "ui/title", "ui/title"},
        {"Game", false, "ui/title", "Game/ui/title"},
    };
    auto local = Controller("initial");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        local->resourcesPath = c.resourcesPath;
        local->isAutoAppendToPathAssetBundleType = c.append;
        EXPECT_EQ(local->GetResourcesPath(c.name), c.path);
    }
}

TEST_F(LocalModeTest, ABundleIsEveryResourceUnderItsPathKeyedByNameAndExactKind) {
    auto local = Controller("initial");
    // Starts with a failure code, so success has to overwrite it with None.
    ErrorType error = ErrorType::Timeout;
    auto data = local->FindOrLoadBundle("ui/title", error);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(error, ErrorType::None);
    auto loader = data->GetLoader<ResourcesAssetBundleAssetLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->identify(), "ui/title");
    EXPECT_EQ(loader->type(), BundleType::assetBundle);
    // The first of a name and kind wins.
    auto caption = loader->LoadAsset<Engine::TextAsset>("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "first");
    // Without a name the lookup returns the same object as the named one, since only one text
    // asset was kept.
    EXPECT_EQ(loader->LoadAsset<Engine::TextAsset>(), caption);
    // The one PNG file is held as a texture and as a sprite, under two keys that differ only in
    // kind.
    EXPECT_NE(loader->LoadAsset<Engine::Texture2D>("logo"), nullptr);
    EXPECT_NE(loader->LoadAsset<Engine::Sprite>("logo"), nullptr);
    // Only the exact kind: the base type and another kind find nothing.
    EXPECT_EQ(loader->LoadAsset<Engine::Asset>("caption"), nullptr);
    EXPECT_EQ(loader->LoadAsset<Engine::Texture2D>("caption"), nullptr);
    EXPECT_TRUE(loader->Contains("logo"));
    EXPECT_FALSE(loader->Contains("missing"));
    EXPECT_TRUE(
        loader->ContainsKey(ResourcesAssetBundleAssetLoader::Key("caption", Engine::AssetKind::TextAsset)));
    // Three assets come from three files: the first caption, and logo as texture and as sprite.
    // The second caption lost its key to the first and is not counted, which also leaves one text
    // asset below.
    EXPECT_EQ(loader->LoadAllAssets().size(), 3u);
    EXPECT_EQ(loader->LoadAllAssets<Engine::TextAsset>().size(), 1u);
    loader->DontAutoRelease();

    // A name with an extension is looked up without it.
    EXPECT_TRUE(local->IsExistInStorage("ui/title.prefab"));
    EXPECT_FALSE(local->IsExistInStorage("ui/none"));
    // Switching the load type makes the bundle that was just found unavailable, and the code
    // changes from None to NotFindBundle.
    local->loadType = LocalAssetBundleController::LoadType::AssetDatabase;
    EXPECT_EQ(local->FindOrLoadBundle("ui/title", error), nullptr);
    EXPECT_EQ(error, ErrorType::NotFindBundle);
}

TEST_F(LocalModeTest, RawNamesGiveTheirBytesAndDownloadsFinishAtOnce) {
    auto local = Controller("initial");
    // A raw name is given with its extension, and the data holds a raw loader with the file's
    // exact bytes.
    auto data = local->FindOrLoadBundle("raw/movie/opening.bytes");
    ASSERT_NE(data, nullptr);
    auto raw = data->rawDataLoader();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->type(), BundleType::raw);
    ASSERT_TRUE(raw->bytes.has_value());
    EXPECT_EQ(std::string(raw->bytes->begin(), raw->bytes->end()), "movie bytes");

    std::vector<std::string> seen;
    int completes = 0;
    // The callbacks capture local variables by reference, which works because they have finished
    // when DownloadBundle returns.
    DownloadEventHandler handler(
        [&](const DownloadBundleInfo& info) {
            seen.push_back(info.bundleName + (info.type == BundleType::raw ? " raw" : " bundle"));
        },
        {});
    local->DownloadBundle(std::vector<std::string>{"raw/movie/opening.bytes", "ui/title"}, handler,
                          [&] { ++completes; });
    // The names were passed without a kind, yet each is reported with the right one and in the
    // order given. The completion callback runs once for the list, not once per name.
    EXPECT_EQ(seen, (std::vector<std::string>{"raw/movie/opening.bytes raw", "ui/title bundle"}));
    EXPECT_EQ(completes, 1);
}

TEST_F(LocalModeTest, LoadsFinishAtOnceAndAMissingBundleReportsTheLoadFailure) {
    auto local = Controller("partial");
    std::vector<std::string> events;
    auto onError = [&](ErrorType type, const std::string& text) {
        events.push_back("error " + std::to_string(static_cast<int>(type)) + " " + text);
    };
    local->LoadFromCacheOrDownload(
        "page/quest",
        [&](const LoadBundleData& data) { events.push_back("loaded " + data.loader->identify()); }, onError);
    local->LoadFromCacheOrDownload(
        "page/none", [&](const LoadBundleData&) { events.push_back("loaded?"); }, onError);
    // Of the two names only page/quest exists, so the map arrives with one entry and the missing
    // one goes to the error callback. A partial failure does not hold back what was found.
    int maps = 0;
    local->LoadFromCacheOrDownload(
        std::vector<std::string>{"page/quest", "page/none"},
        [&](const std::map<std::string, LoadBundleData>& all) {
            ++maps;
            EXPECT_EQ(all.size(), 1u);
        },
        onError);
    // The first error comes from the single load of page/none, the second from the list. The
    // successful part of the list adds no event here because its callback only counts maps.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded page/quest", "error 302 loader is null",
                                                "error 302 loader is null"}));
    EXPECT_EQ(maps, 1);
}

TEST_F(LocalModeTest, TheFacadeServesLocalBundlesWithoutAServer) {
    auto& facade = DownloadAssetManager::Instance();
    facade.Initialize(DownloadAssetManager::DownloadLocation::Local);
    bool prepared = false;
    facade.DownloadCSV([&] { prepared = true; }, [](ErrorType) { FAIL(); });
    // Checked without a step in between: with no server to ask, preparing the catalogue is done
    // when the call returns.
    ASSERT_TRUE(prepared);
    std::string text;
    facade.LoadFromCacheOrDownload(
        "ui/title",
        [&](const LoadBundleData& data) {
            auto asset = data.assetBundleLoader()->LoadAsset<Engine::TextAsset>("caption");
            // A missing caption gives an empty text, so the comparison below fails instead of a
            // null pointer being followed.
            text = asset ? asset->Text() : "";
        },
        [](ErrorType, const std::string& message) { ADD_FAILURE() << message; });
    Step(2);
    EXPECT_EQ(text, "first");
    std::string partial;
    // The caller names no root. page/quest lies under partial while ui/title lies under initial,
    // and the same facade call serves both.
    facade.LoadFromCacheOrDownload(
        "page/quest",
        [&](const LoadBundleData& data) {
            partial = data.assetBundleLoader()->LoadAsset<Engine::TextAsset>()->Text();
        },
        [](ErrorType, const std::string& message) { ADD_FAILURE() << message; });
    Step(2);
    EXPECT_EQ(partial, "quest");
}

}  // namespace
