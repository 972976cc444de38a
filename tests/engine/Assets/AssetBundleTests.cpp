/*
 * Builds small bundles in memory with AssetBundleBuilder, opens them through AssetBundle and
 * checks names, typed loads, unloading, refusals and the manifest. Most tests start from
 * SampleBundle, whose nine assets are expected by exact order and count, so a change there must be
 * carried into those tests. Open bundles are tracked in state shared by the whole process, where a
 * name can be open once, so the fixture closes them after each test. Refused input is expected to
 * give a null pointer plus one logged error, and the fixture collects those errors. The builder
 * tests at the end need no fixture, because they check build results and raw bytes without opening
 * a bundle.
 */
#include "Assets/AssetBundle.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "Assets/AssetBundleBuilder.h"
#include "Assets/AssetBundleFormat.h"
#include "Assets/AssetBundleManifest.h"
#include "Assets/AudioClip.h"
#include "Assets/Font.h"
#include "Assets/Material.h"
#include "Assets/SkeletonData.h"
#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "LyingBundles.h"

namespace Engine {
namespace {

// The view's length leaves out the literal's closing zero, so Bytes("RIFF") is four bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Encodes through the engine's own Texture2D to get real PNG data, which the builder insists on:
// it answers BadTexture for other bytes.
std::vector<std::uint8_t> SolidPng(int width, int height, Color32 color) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture.SetPixel32(x, y, color);
    }
    return texture.EncodeToPNG();
}

// Every asset kind, with a texture and a sprite sharing one name.
std::vector<std::uint8_t> SampleBundle(const std::string& name = "partial/sample") {
    AssetBundleBuilder builder(name);
    builder.AddText("Assets/AssetBundle/initial/master/card.bytes", "card table");
    // The returned index is what ties a sprite to its texture, so the texture has to be added
    // before the two sprites that cut from it.
    std::size_t texture = builder.AddTexture("card", SolidPng(4, 2, {1, 2, 3, 255}));
    // The rectangle covers x 1 to 3 and y 0 to 2 of the 4 x 2 picture. The pivot, the 50 pixels
    // per unit and the border all differ from one another, so a mixed-up field shows in the typed
    // lookups.
    builder.AddSprite("card", texture, Rect{1, 0, 2, 2}, Vector2{0.5f, 0.0f}, 50.0f, Vector4{1, 0, 0.5f, 0});
    builder.AddTemplate("MainContent", "QuestTopPage");
    builder.AddAudioClip("se_tap.wav", Bytes("RIFF"), "wav");
    builder.AddSkeletonData("chara_01", Bytes("skel"));
    builder.AddMaterial("fade", {{"_Alpha", 0.5f}});
    builder.AddFont("rounded");
    // Leaves out the pixels per unit and the border, so that the default border can be checked
    // too.
    builder.AddSprite("card_small", texture, Rect{0, 0, 1, 1}, Vector2{0, 0});
    // A failed build is reported with EXPECT because gtest's ASSERT macros need a function
    // returning void. The empty vector returned then loads as a null bundle, which stops the
    // calling test at its own ASSERT.
    auto bytes = builder.Build();
    EXPECT_TRUE(bytes.Ok());
    return bytes.Ok() ? std::move(bytes).Value() : std::vector<std::uint8_t>{};
}

// Collects error messages during a test and closes all bundles after it. Tests that count errors
// depend on starting with an empty list, and later tests depend on no bundle name staying open.
class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this fixture by pointer, so it must not be called once the fixture
        // is gone; the reset in TearDown comes before that.
        _token = Debug::AddLogReceived([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error) _errors.emplace_back(message);
        });
        // The sink does nothing, so errors a test provokes on purpose do not clutter the output,
        // while the listener above still receives them.
        Debug::SetSink([](LogType, std::string_view) {});
    }
    void TearDown() override {
        // Many tests load the same default name, "partial/sample". A bundle left open here would
        // make the next load of that name fail.
        AssetBundle::UnloadAllAssetBundles(true);
        Debug::Reset();
    }

    int _token = 0;
    // Messages of type Error in the order logged; warnings and plain logs are left out. Tests
    // clear it right before a step whose errors they count.
    std::vector<std::string> _errors;
};

TEST_F(AssetBundleTest, LoadFromMemoryListsAssetsInTheBundlesOrder) {
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "partial/sample");
    // Names come back as they were added, with full path and original case. "card" appears twice,
    // once for the texture and once for the sprite, because entries are not merged by name.
    EXPECT_EQ(
        bundle->GetAllAssetNames(),
        (std::vector<std::string>{"Assets/AssetBundle/initial/master/card.bytes", "card", "card",
                                  "MainContent", "se_tap.wav", "chara_01", "fade", "rounded", "card_small"}));
    // Lookup ignores case, and "se_tap" finds "se_tap.wav" without its extension.
    for (const char* name :
         {"maincontent", "MAINCONTENT", "assets/assetbundle/initial/master/card.bytes", "se_tap"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(bundle->Contains(name));
    }
    // A mere prefix of "MainContent" does not match.
    EXPECT_FALSE(bundle->Contains("Main"));
    EXPECT_TRUE(_errors.empty());
}

TEST_F(AssetBundleTest, TypedLookupsFindOnlyTheirKind) {
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);

    auto table = bundle->LoadAsset<TextAsset>("Assets/AssetBundle/initial/master/card.bytes");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Text(), "card table");
    // The object's own name is the last part of the path without its extension, while the bundle
    // lists the full path.
    EXPECT_EQ(table->Name(), "card");
    // Compares pointers: a second load, even in other letter case, gives the object already made
    // and not a new copy.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("ASSETS/assetbundle/INITIAL/master/card.bytes"), table);
    // The name exists but belongs to a text, so asking for another kind gives null.
    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("Assets/AssetBundle/initial/master/card.bytes"));

    // Text, texture and sprite can all be reached as "card", so the requested type decides which
    // one is returned.
    auto sprite = bundle->LoadAsset<Sprite>("card");
    auto texture = bundle->LoadAsset<Texture2D>("card");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(texture);
    EXPECT_EQ(sprite->Texture(), texture) << "a sprite shares its bundle's texture object";
    EXPECT_EQ(sprite->Rect(), (Rect{1, 0, 2, 2}));
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 50.0f);
    EXPECT_EQ(sprite->Border(), (Vector4{1, 0, 0.5f, 0}));
    EXPECT_EQ(bundle->LoadAsset<Sprite>("card_small")->Border(), Vector4{});
    EXPECT_EQ(texture->Width(), 4);
    // The far corner of the 4 x 2 picture, which shows that the whole picture was decoded.
    EXPECT_EQ(texture->GetPixel32(3, 1), (Color32{1, 2, 3, 255}));

    auto page = bundle->LoadAsset<TemplateAsset>("MainContent");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->TemplateName(), "QuestTopPage");
    auto clip = bundle->LoadAsset<AudioClip>("se_tap");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Format(), "wav");
    EXPECT_EQ(clip->Bytes(), Bytes("RIFF"));
    auto skeleton = bundle->LoadAsset<SkeletonData>("chara_01");
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->Bytes(), Bytes("skel"));
    auto material = bundle->LoadAsset<Material>("fade");
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0.5f);
    EXPECT_FALSE(material->HasProperty("_Color"));
    EXPECT_TRUE(bundle->LoadAsset<Font>("rounded"));

    EXPECT_FALSE(bundle->LoadAsset<Font>("fade"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("absent"));
    EXPECT_EQ(bundle->LoadAsset("fade"), material) << "an untyped load finds any kind";
    // Without a name, the first asset of the kind in bundle order is taken: "card" comes before
    // "card_small".
    EXPECT_EQ(bundle->LoadAsset<Sprite>(), sprite) << "the first sprite";
    EXPECT_EQ(bundle->LoadAllAssets<Sprite>().size(), 2u);
    EXPECT_EQ(bundle->LoadAllAssets().size(), 9u);
    // A kind the bundle does not hold gives null even when no name is asked for.
    EXPECT_FALSE(bundle->LoadAsset<AssetBundleManifest>());
}

// Pictures decoded ahead on a worker, one at a time, are the very objects later loads and sprites
// get; a texture that does not decode is logged once and passed over; a load of a texture that
// may still be on the worker waits for it.
TEST_F(AssetBundleTest, TexturesDecodedAheadAreTheOnesLoadedLater) {
    AssetBundleBuilder builder("partial/ahead");
    builder.AddText("table", "rows");
    const std::size_t first = builder.AddTexture("first", SolidPng(2, 2, {9, 9, 9, 255}));
    builder.AddSprite("first", first, Rect{0, 0, 2, 2}, Vector2{0.5f, 0.5f});
    auto broken = SolidPng(2, 2, {0, 0, 0, 255});
    broken.resize(24);  // the signature and the start of the header only
    builder.AddTexture("broken", broken);
    // Added after the broken texture, to show that one bad picture does not stop the ones behind
    // it.
    builder.AddTexture("second", SolidPng(3, 1, {1, 2, 3, 255}));
    auto bundle = AssetBundle::LoadFromMemory(builder.Build().Value());
    ASSERT_TRUE(bundle);

    // Waiting for each decoding, a call makes one texture (the broken one takes a call of its own).
    constexpr auto LONG = std::chrono::seconds(30);
    std::shared_ptr<Texture2D> texture;
    // The return value tells whether there was a texture to work on, and the pointer receives the
    // finished one, if any.
    ASSERT_TRUE(bundle->LoadNextTexture(&texture, LONG));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "first");
    EXPECT_TRUE(bundle->IsAssetLoaded("first"));
    EXPECT_FALSE(bundle->IsAssetLoaded("second"));
    // True with a null texture means that this one failed and others may follow. A loop has to end
    // on a false return, since ending on the null pointer would miss "second".
    EXPECT_TRUE(bundle->LoadNextTexture(&texture, LONG));
    EXPECT_FALSE(texture) << "the broken one";
    EXPECT_TRUE(bundle->LoadNextTexture(&texture, LONG));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "second");
    // The pointer still holds "second" from the call before, so the null check below shows that
    // the call clears it.
    EXPECT_FALSE(bundle->LoadNextTexture(&texture, LONG)) << "nothing is left to decode";
    EXPECT_FALSE(texture);
    EXPECT_FALSE(bundle->IsAssetLoaded("table")) << "only textures are decoded ahead";
    EXPECT_FALSE(bundle->IsAssetLoaded("broken"));
    EXPECT_FALSE(bundle->LoadNextTexture());
    // The broken picture is logged once, and the further calls that found nothing left do not log
    // it again.
    EXPECT_EQ(_errors.size(), 1u);

    auto loaded = bundle->LoadAsset<Texture2D>("first");
    ASSERT_TRUE(loaded);
    // The sprite reaches its texture through the index in the bundle, yet gets the same object as
    // the load by name.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("first")->Texture(), loaded);
    EXPECT_EQ(loaded->GetPixel32(1, 1), (Color32{9, 9, 9, 255}));
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("second")->GetPixel32(2, 0), (Color32{1, 2, 3, 255}));

    // A sprite asked for while its texture is on the worker gets the finished texture.
    bundle->Unload(true);
    EXPECT_FALSE(bundle->LoadNextTexture());
    EXPECT_FALSE(bundle->IsAssetLoaded("first"));
    auto again = AssetBundle::LoadFromMemory(builder.Build().Value());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->LoadNextTexture());  // not waiting: most likely still on the worker
    auto sprite = again->LoadAsset<Sprite>("first");
    ASSERT_TRUE(sprite);
    // Reading a pixel proves that the sprite's texture is fully decoded and not a placeholder
    // still being filled.
    EXPECT_EQ(sprite->Texture()->GetPixel32(0, 0), (Color32{9, 9, 9, 255}));
    again->Unload(true);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysTheLoadedObjects) {
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    // Finds the text by its short name, although it was added under a full path.
    auto table = bundle->LoadAsset<TextAsset>("card");
    auto sprite = bundle->LoadAsset<Sprite>("card");
    // Closes the bundle but leaves its objects alive: later lookups on the bundle find nothing,
    // while the table and the sprite keep working.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("card"));
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_FALSE(table->IsDestroyed());
    EXPECT_EQ(table->Text(), "card table");
    // The texture was never loaded by name here; it came with the sprite and stays usable as well.
    EXPECT_EQ(sprite->Texture()->Width(), 4);

    auto again = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(again) << "unloading frees the name";
    auto secondTable = again->LoadAsset<TextAsset>("card");
    auto secondSprite = again->LoadAsset<Sprite>("card");
    auto texture = again->LoadAsset<Texture2D>("card");
    // The new load makes its own objects and does not hand out the ones that survived the earlier
    // load.
    EXPECT_NE(secondTable, table);
    // The shared pointers held here stay valid, but the objects behind them are marked destroyed
    // and emptied: the table has no bytes and the texture has width 0.
    again->Unload(true);
    EXPECT_TRUE(secondTable->IsDestroyed());
    EXPECT_TRUE(secondTable->Bytes().empty());
    EXPECT_TRUE(secondSprite->IsDestroyed());
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(texture->Width(), 0);
    EXPECT_FALSE(table->IsDestroyed()) << "objects of the earlier load are not touched";
}

TEST_F(AssetBundleTest, ABundleWhoseNameIsOpenCannotBeLoadedAgain) {
    auto first = AssetBundle::LoadFromMemory(SampleBundle("initial/shared"));
    ASSERT_TRUE(first);
    // The second load is refused with a null pointer; it does not return the bundle already open.
    // The error names the bundle.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(SampleBundle("initial/shared")));
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("initial/shared"), std::string::npos);
    // The returned pointer is dropped at once, yet the bundle is counted below: it stays open
    // until it is unloaded, whether or not a caller keeps it.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(SampleBundle("initial/other")));
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    // Open bundles are listed in the order they were loaded.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().front(), first);
}

TEST_F(AssetBundleTest, UnloadAllAssetBundlesClosesEveryBundle) {
    auto a = AssetBundle::LoadFromMemory(SampleBundle("a"));
    auto b = AssetBundle::LoadFromMemory(SampleBundle("b"));
    ASSERT_TRUE(a && b);
    auto kept = a->LoadAsset<TextAsset>("card");
    auto destroyed = b->LoadAsset<TextAsset>("card");
    AssetBundle::UnloadAllAssetBundles(false);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(kept->IsDestroyed());

    // Loading "b" again works because closing all bundles also freed their names.
    auto c = AssetBundle::LoadFromMemory(SampleBundle("b"));
    ASSERT_TRUE(c);
    auto table = c->LoadAsset<TextAsset>("card");
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_TRUE(table->IsDestroyed());
}

// Rewrites the first occurrence of `from` in the stored bytes.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::string_view from,
                                  std::string_view to) {
    // The bytes are overwritten in place and the size never changes, so `to` needs the same length
    // as `from`. A longer text would run over the bytes that follow.
    auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    // A missing `from` fails the test, and the bytes are returned unchanged.
    EXPECT_NE(it, bytes.end());
    if (it != bytes.end()) std::copy(to.begin(), to.end(), it);
    return bytes;
}

TEST_F(AssetBundleTest, DataThatIsNotABundleGivesNone) {
    auto good = SampleBundle();
    AssetBundleBuilder noIndex("x");
    auto archiveOnly = noIndex.Build().Value();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // A ZIP archive keeps its directory and end record at the very end, so losing half the data or
    // just the last byte damages what a reader needs first.
    const Case cases[] = {
        {"empty", {}},
        {"text", Bytes("not a zip archive at all")},
        {"first half",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"last byte missing", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"no index entry", Patched(archiveOnly, "bundle.json", "bundle.jsoX")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count below covers this load alone.
        _errors.clear();
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes));
        EXPECT_EQ(_errors.size(), 1u);
    }
    // A refused bundle must not stay in the list of open ones, where it would block its name.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// A bundle comes from the same host as the catalogue that names its hash, so its sizes prove
// nothing: one that would inflate past the limits is refused from its directory, before any
// memory is taken for it.
TEST_F(AssetBundleTest, BundlesThatClaimTooMuchAreRefusedBeforeInflating) {
    using namespace TestSupport::LyingBundles;
    const auto honest = Honest("partial/lying");
    const auto bombBytes = Bomb("partial/bomb");
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Each reason is part of the expected message and so shows which check answered. 67108864 is
    // 64 x 1048576 and limits one entry; 268435456 is 256 x 1048576 and limits the sum. Four
    // entries at the full entry limit just reach the total, so it takes more than four to pass it.
    const Case cases[] = {
        // The archive library's own checks see this one first.
        {"stored entry larger than the bundle", WithClaimedSizes(honest, "data/1", 600 * MIB, 600 * MIB),
         "the data is not a bundle"},
        {"inflated size past what deflate can give", WithClaimedSizes(honest, "data/0", 0, 500 * MIB),
         "claims more than its stored bytes can hold"},
        {"stored entry claiming more than it stores", WithClaimedSizes(honest, "data/1", 0, 100 * MIB),
         "claims more than its stored bytes can hold"},
        {"entries summing past the total", SummingPastTheTotal("partial/many"),
         "the entries are larger than 268435456 bytes"},
        {"zip bomb", bombBytes, "entry data/0 is larger than 67108864 bytes"},
    };
    // The bomb itself is small, so the size of the given bytes cannot be the reason it is refused.
    ASSERT_LT(bombBytes.size(), MIB);
    // The unchanged bundle passes, so the refusals below come from the altered sizes.
    ASSERT_TRUE(AssetBundle::CheckArchive(honest).Ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto checked = AssetBundle::CheckArchive(c.bytes);
        ASSERT_FALSE(checked.Ok());
        EXPECT_NE(checked.GetError().message.find(c.reason), std::string::npos) << checked.GetError().message;
        _errors.clear();
        // Loading has to run the same check: the logged error must carry the same reason that
        // CheckArchive gave.
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes));
        ASSERT_EQ(_errors.size(), 1u);
        EXPECT_NE(_errors[0].find(c.reason), std::string::npos) << _errors[0];
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, ACorruptedAssetFailsItsLoadOnly) {
    AssetBundleBuilder builder("initial/corrupt");
    // The order matters: "bad" is added last so that its data lies right before the central
    // directory, where the test looks for it.
    builder.AddText("good", "fine");
    builder.AddBytes("bad", std::vector<std::uint8_t>(64, 'Q'));
    auto bytes = builder.Build().Value();
    // The second entry's data ends right before the central directory.
    auto central = std::search(bytes.begin(), bytes.end(), std::begin("PK\1\2"), std::end("PK\1\2") - 1);
    ASSERT_NE(central, bytes.end());
    *(central - 3) ^= 0x55;
    // Opening succeeds because the index and directory are intact; the damage shows when the asset
    // itself is loaded.
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("good")->Text(), "fine");
    _errors.clear();
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("bad"));
    EXPECT_EQ(_errors.size(), 1u);
}

TEST_F(AssetBundleTest, LoadFromFileAndTheAsyncFormsGiveTheSameBundle) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
    // Afterwards it holds the directory's path.
    char pattern[] = "/tmp/bundle-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::filesystem::path file = std::filesystem::path(pattern) / "sample.bundle";
    auto bytes = SampleBundle();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read below.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto request = AssetBundle::LoadFromFileAsync(file.string());
    // The request is already finished when the call returns, so the test need not wait or run a
    // frame.
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->GetAssetBundle());
    auto assetRequest = request->GetAssetBundle()->LoadAssetAsync<TemplateAsset>("MainContent");
    EXPECT_TRUE(assetRequest->IsDone());
    ASSERT_TRUE(assetRequest->GetAsset());
    // GetAsset returns the base type. The cast is valid because the request was made for a
    // TemplateAsset.
    EXPECT_EQ(std::static_pointer_cast<TemplateAsset>(assetRequest->GetAsset())->TemplateName(),
              "QuestTopPage");
    EXPECT_EQ(request->GetAssetBundle()->LoadAllAssetsAsync<Sprite>()->GetAllAssets().size(), 2u);
    // A wrong kind still gives a request object; it is the asset inside that is null.
    EXPECT_FALSE(request->GetAssetBundle()->LoadAssetAsync<Font>("MainContent")->GetAsset());
    // The same bundle is loaded again from the file below, which would be refused while its name
    // is open.
    request->GetAssetBundle()->Unload(true);

    EXPECT_TRUE(AssetBundle::LoadFromFile(file.string()));
    EXPECT_FALSE(AssetBundle::LoadFromFile((std::filesystem::path(pattern) / "missing").string()));
    EXPECT_FALSE(AssetBundle::LoadFromMemoryAsync({})->GetAssetBundle());
    std::filesystem::remove_all(pattern);
}

TEST_F(AssetBundleTest, ManifestAnswersDependenciesInItsOwnOrder) {
    AssetBundleBuilder builder("root");
    // Each entry holds the bundle's name, its hash, its direct dependencies and then all of its
    // dependencies. The last list is stored and not worked out from the direct ones.
    builder.AddManifest("assetbundlemanifest",
                        {{"page/quest/index", "h1", {"initial/common"}, {"initial/font", "initial/common"}},
                         {"initial/common", "h2", {"initial/font"}, {"initial/font"}},
                         {"initial/font", "h3", {}, {}}});
    auto bundle = AssetBundle::LoadFromMemory(builder.Build().Value());
    ASSERT_TRUE(bundle);
    auto manifest = bundle->LoadAsset<AssetBundleManifest>("assetbundlemanifest");
    ASSERT_TRUE(manifest);
    // The manifest is used after its bundle is closed, so it must not need the bundle to answer.
    bundle->Unload(false);
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"page/quest/index", "initial/common", "initial/font"}));
    // The font comes first because the manifest stores it so; sorting by name would put
    // "initial/common" first.
    EXPECT_EQ(manifest->GetAllDependencies("page/quest/index"),
              (std::vector<std::string>{"initial/font", "initial/common"}));
    EXPECT_EQ(manifest->GetDirectDependencies("page/quest/index"),
              (std::vector<std::string>{"initial/common"}));
    EXPECT_TRUE(manifest->GetAllDependencies("initial/font").empty());
    // An unknown bundle gives an empty list, the same answer as a known bundle without
    // dependencies.
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
    EXPECT_EQ(manifest->GetAssetBundleHash("initial/common"), "h2");
    EXPECT_EQ(manifest->GetAssetBundleHash("unknown"), "");
    // Refused with null: an entry without a name, then text that ends too early, then well-formed
    // JSON nested 1000 arrays deep under a key the manifest does not use.
    EXPECT_FALSE(AssetBundleManifest::FromJson("m", "{\"bundles\": [{\"hash\": \"x\"}]}"));
    EXPECT_FALSE(AssetBundleManifest::FromJson("m", "[1, 2"));
    EXPECT_FALSE(AssetBundleManifest::FromJson(
        "m", "{\"bundles\": [], \"x\": " + std::string(1000, '[') + std::string(1000, ']') + "}"));
}

TEST(AssetBundleBuilder, RejectsWhatCannotBeLoadedBack) {
    struct Case {
        const char* name;
        // The Add calls do not report mistakes themselves. Each case fills the builder, and the
        // error comes out of Build.
        std::function<void(AssetBundleBuilder&)> fill;
        std::string bundleName;
        AssetBundleBuildError error;
    };
    const Case cases[] = {
        {"bundle without a name", [](AssetBundleBuilder&) {}, "", AssetBundleBuildError::EmptyName},
        {"asset without a name", [](AssetBundleBuilder& b) { b.AddFont(""); }, "x",
         AssetBundleBuildError::EmptyName},
        {"same name and kind twice",
         [](AssetBundleBuilder& b) {
             // Name and kind together must be unique. SampleBundle may use "card" for a texture
             // and a sprite, but two texts named "a" are refused.
             b.AddText("a", "1");
             b.AddText("a", "2");
         },
         "x", AssetBundleBuildError::DuplicateAsset},
        {"texture that is not PNG", [](AssetBundleBuilder& b) { b.AddTexture("t", Bytes("GIF89a")); }, "x",
         AssetBundleBuildError::BadTexture},
        {"sprite of a text asset",
         [](AssetBundleBuilder& b) {
             // AddText returns an index too, so AddSprite accepts it as it would a texture's;
             // Build finds that the entry is not a texture.
             auto text = b.AddText("t", "1");
             b.AddSprite("s", text, Rect{}, Vector2{});
         },
         "x", AssetBundleBuildError::BadTexture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssetBundleBuilder builder(c.bundleName);
        c.fill(builder);
        auto built = builder.Build();
        ASSERT_FALSE(built.Ok());
        EXPECT_EQ(built.GetError().Code<AssetBundleBuildError>(), c.error);
    }
}

TEST(AssetBundleBuilder, TheSameInputGivesTheSameBytes) {
    // Building twice from equal input must not bring in anything that varies, such as the time.
    // The bundle's name is part of the bytes, as the next line shows.
    EXPECT_EQ(SampleBundle(), SampleBundle());
    EXPECT_NE(SampleBundle("a"), SampleBundle("b"));
}

}  // namespace
}  // namespace Engine
