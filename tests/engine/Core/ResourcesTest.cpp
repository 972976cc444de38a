/*
 * Checks how assets are found by path, kind and folder, using real files in a temporary package.
 * The fixture points the application at that package and fills its Resources folder; the tests
 * then load by path without extension, or register assets and templates in memory that turn up
 * beside the files. Expected names and counts depend on what SetUp writes, so a file added there
 * changes several tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "HeadlessApp.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class BuiltInResources : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Application::SetPackagePath(package.String());
        Write("master/lastname.bytes", "佐藤,鈴木");
        Write("master/firstname.txt", "陽菜");
        Write("master/chara.csv", "id,name\n1,a\n");
        // The sides differ, so a swap of width and height would make the load test fail.
        Texture2D picture(2, 3);
        auto png = picture.EncodeToPNG();
        Write("textures/icon.png", std::string(png.begin(), png.end()));
        // Shares its stem with the picture, so only the requested type can decide which file
        // "textures/icon" means.
        Write("textures/icon.txt", "not the picture");
    }
    void Write(const std::string& rel, const std::string& bytes) {
        // rel may climb: "../outside.txt" lands beside Resources but still inside the temporary
        // package.
        fs::path file = package.Path() / "Resources" / rel;
        fs::create_directories(file.parent_path());
        // Binary mode keeps the PNG bytes unchanged where text mode would translate line ends. The
        // stream is a temporary, so the file is closed before the next statement runs.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    TestSupport::TempDir package;
};

}  // namespace

TEST_F(BuiltInResources, LoadsTextAndPicturesByPathWithoutExtension) {
    auto last = Resources::Load<TextAsset>("master/lastname");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Text(), "佐藤,鈴木");
    EXPECT_EQ(last->Name(), "lastname");
    EXPECT_EQ(Resources::Load<TextAsset>("master/lastname"), last);  // cached

    auto texture = Resources::Load<Texture2D>("textures/icon");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 3);
    auto sprite = Resources::Load<Sprite>("textures/icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Rect().width, 2.0f);
    // The same name as text picks the text file, not the picture.
    EXPECT_EQ(Resources::Load<TextAsset>("textures/icon")->Text(), "not the picture");
    EXPECT_EQ(Resources::Load<TextAsset>("master/missing"), nullptr);
}

TEST_F(BuiltInResources, PathsThatLeaveTheFolderAreRefused) {
    // The file really exists, so the null for "../outside" comes from the refusal and not from a
    // missing target.
    Write("../outside.txt", "secret");
    for (const char* path : {"../outside", "/etc/passwd", "master/../../outside", "a\\b", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
    }
}

TEST_F(BuiltInResources, LoadAllIsSortedAndMixesRegisteredAssets) {
    Resources::Register("master/aaa", std::make_shared<TextAsset>("aaa"));
    auto all = Resources::LoadAll<TextAsset>("master");
    std::vector<std::string> names;
    for (auto& a : all)
        names.push_back(a->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"aaa", "chara", "firstname", "lastname"}));
    // icon.txt lies in the same folder but does not fit the requested type.
    EXPECT_EQ(Resources::LoadAll<Texture2D>("textures").size(), 1u);
}

TEST_F(BuiltInResources, LoadAllOfEveryKindGivesEachAssetWithItsKindSortedByPathThenKind) {
    Resources::Register("textures/aaa", std::make_shared<TextAsset>("aaa"));
    Templates::Register("textures/zz/Prefab", [](GameObject&) {});
    std::vector<std::string> seen;
    for (auto& asset : Resources::LoadAll("textures"))
        seen.push_back(asset->Name() + " " + AssetKindName(asset->Kind()));
    // The one PNG gives both a Texture2D and a Sprite, so with the text file "textures/icon"
    // appears three times. The order follows the path: "textures/zz/Prefab" comes last, whereas
    // sorting by bare name would put the capital P first.
    EXPECT_EQ(seen, (std::vector<std::string>{"aaa TextAsset", "icon TextAsset", "icon Texture2D",
                                              "icon Sprite", "Prefab Template"}));
    EXPECT_EQ(Resources::LoadAll("master").size(), 3u);
    // A path may also name one file.
    ASSERT_EQ(Resources::LoadAll("master/chara").size(), 1u);
    EXPECT_EQ(Resources::LoadAll("master/chara")[0]->Kind(), AssetKind::TextAsset);
    EXPECT_EQ(Resources::LoadAll("textures/icon").size(), 3u);
    EXPECT_TRUE(Resources::LoadAll("missing").empty());
    EXPECT_TRUE(Resources::LoadAll("../outside").empty());
}

TEST_F(BuiltInResources, TemplatesLoadAsTemplateAssetsAndInstantiate) {
    Templates::Register("page/top/Prefabs/MainContent", [](GameObject& root) { root.SetTag("Page"); });
    auto asset = Resources::Load<TemplateAsset>("page/top/Prefabs/MainContent");
    ASSERT_NE(asset, nullptr);
    // The tag checked below is set only by the registered builder, so it proves that instantiating
    // ran it.
    auto* page = Instantiate(*asset);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tag(), "Page");
    EXPECT_EQ(Resources::Load<TemplateAsset>("page/none"), nullptr);
    EXPECT_EQ(Resources::LoadAll<TemplateAsset>("page").size(), 1u);
}

TEST_F(BuiltInResources, UnloadUnusedAssetsDropsOnlyUnheldFiles) {
    auto held = Resources::Load<TextAsset>("master/lastname");
    // Keeps just a weak reference; once this statement ends, the test no longer owns the asset and
    // unloading may free it.
    std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("master/firstname");
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    // Compares pointers: reading the file again would give a different object while held is still
    // alive.
    EXPECT_EQ(Resources::Load<TextAsset>("master/lastname"), held);
}
