/*
 * Builds content trees into a temporary folder, then reads the written files back to check layout,
 * hashes, scrambling and manifests. ContentBuilder is filled either by hand, through the set that
 * AddResourceVersion returns, or by LoadContentSource from JSON files; Build then writes the tree
 * and reports paths relative to the output folder. From there the path runs from a catalogue row
 * to the file named by its hash, through Unscrambled, and into the engine's bundle loader. The
 * last test runs no builder and checks a tree that already exists on disk.
 */
#include "content/ContentBuilder.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleManifest.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "BuildConfig/BundleScramble.h"
#include "content/ContentSource.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

// The same pair goes into Options and into Unscrambled, so the two sides must change together.
// With this length only the first 256 bytes of a bundle are altered; the rest is stored plain.
constexpr int KEY = 61;
constexpr int LENGTH = 256;
// The file name depends on the catalogue type and not on the resource version: the tests find it
// under version 7 as well as under version 1.
constexpr const char* INITIAL_CATALOGUE_FILE =
    "5ccdc458829acb61d605a01ae749409c75a0d001479955e73505238c03db1789";
constexpr const char* PARTIAL_CATALOGUE_FILE =
    "30fb59104bd02730c4dbdbff6651e7fab8909776fd787854e0696b04fcf7f6f0";

// A file that can't be opened gives an empty vector and no error, so callers have to check for
// emptiness or compare the content.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the bytes as they are, with no newline conversion, which lets the settings file be
// compared character by character.
std::string ReadText(const fs::path& path) {
    auto bytes = ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

// Written apart from the builder's helpers on purpose.
std::string IndependentAcceptanceHash(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // The name comes first and the bytes follow with no separator, so swapping the two or adding a
    // delimiter gives another digest.
    std::vector<unsigned char> input(name.begin(), name.end());
    input.insert(input.end(), bytes.begin(), bytes.end());
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(input.data(), input.size(), digest);
    std::ostringstream hex;
    // Two lower-case digits per byte, high half first, so 0x5c becomes "5c" and the digest 64
    // characters. The case matters because hashes are compared as text and also serve as file
    // names.
    for (unsigned char b : digest)
        hex << "0123456789abcdef"[b >> 4] << "0123456789abcdef"[b & 15];
    return hex.str();
}

// Works on its own copy, so the stored bytes stay available for hashing. XOR with the same mask
// undoes itself, and the mask can be found again because scrambling doesn't change the size it is
// derived from.
std::vector<std::uint8_t> Unscrambled(std::vector<std::uint8_t> bytes, int key, int length) {
    // A negative length has to become 0 before the cast; -5 as a size_t would be huge and the
    // minimum would then pick the whole buffer.
    std::size_t n = std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(std::max(length, 0)));
    // Only the low byte of key plus size is kept: 300 bytes with key 61 give 361, which is 105
    // after dropping 256.
    auto mask = static_cast<std::uint8_t>(key + static_cast<int>(bytes.size()));
    // A mask of 0 would leave the data unchanged. With key 61 this happens at 195 bytes, where the
    // sum is 256, and the key itself is used instead.
    if (mask == 0) mask = static_cast<std::uint8_t>(key);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] ^= mask;
    return bytes;
}

// The cells stay text, so id and size are checked exactly as written, without a number parser
// hiding stray spaces or leading zeros.
struct CatalogueRow {
    std::string id, name, hash, bundleType, size;
};

// The first line goes to header, which must not be null, and the other lines become rows. A
// missing file yields an empty header and no rows, which the callers' checks on the row count
// catch.
std::vector<CatalogueRow> ReadCatalogue(const fs::path& path, std::string* header) {
    std::istringstream in(ReadText(path));
    std::string line;
    std::getline(in, line);
    *header = line;
    std::vector<CatalogueRow> rows;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        std::string cell;
        // There is no quoting, so a comma inside a name would shift the cells; the builder refuses
        // such names. An empty last cell is not seen by getline: "1,a,b,c," gives four cells and
        // fails the count below.
        while (std::getline(cellStream, cell, ','))
            cells.push_back(cell);
        // A fatal ASSERT can't be used in a function that returns a value. The bad line is
        // recorded as a failure and left out, so the cells below are indexed only when all five
        // exist.
        EXPECT_EQ(cells.size(), 5u) << line;
        if (cells.size() == 5) rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
    }
    return rows;
}

// Gives each test a fresh folder and removes it afterwards, so no test sees the output of another.
class ContentBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must be a writable array and not a pointer to a literal, since mkdtemp replaces the
        // X characters in place.
        char pattern[] = "/tmp/content-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _temp = pattern;
        // The refused inputs below are expected, so engine messages are dropped here until
        // TearDown resets the log.
        Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    }
    void TearDown() override {
        // Catches the bundles a test leaves open, such as common and master in the layout test,
        // and those left behind when an ASSERT ends a test early.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Debug::Reset();
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(_temp, ec);
    }

    // The version and the root both show up in output paths: App/Client/1.0.3 for the settings and
    // assets/<resource version>/Android for the bundles.
    static ContentOptions Options() {
        ContentOptions options;
        options.appVersion = "1.0.3";
        options.resourceRoot = "assets";
        options.scrambleKey = KEY;
        options.scrambleLength = LENGTH;
        return options;
    }

    fs::path _temp;
};

// Produces real image data, in contrast to the two loose bytes with which the "bad asset" case
// makes a bundle fail.
std::vector<std::uint8_t> Png(int width, int height) {
    Engine::Texture2D texture(width, height);
    return texture.EncodeToPNG();
}

// Builds one version with bundles in both catalogues, then follows it the way a reader of the tree
// would: settings, catalogues, bundle files, manifests and at last the assets inside.
TEST_F(ContentBuilderTest, LaysOutTheTreeTheClientFetches) {
    ContentBuilder builder(Options());
    builder.SetSettingsFile(R"({"resourceUrl": "{host}/assets"})");
    ResourceSet& set = builder.AddResourceVersion("7");
    set.AddAssetBundle("initial/common", "initial").AddTexture("panel", Png(2, 2));
    // The dependencies form a chain across catalogues: page/quest/index needs this bundle, which
    // in turn needs initial/common. The manifest checks further down rest on that chain.
    set.AddAssetBundle("initial/components/header", "initial", {"initial/common"})
        .AddTemplate("Header", "Header");
    set.AddAssetBundle("partial/quest/shared", "partial").AddText("note", "shared");
    set.AddAssetBundle("page/quest/index", "partial", {"initial/components/header", "partial/quest/shared"})
        .AddTemplate("MainContent", "QuestPage");
    const std::vector<std::uint8_t> movie = {'u', 's', 'm', 0, 1, 2};
    // The data has a zero byte in the middle, so a raw bundle handled as a C string would come
    // back cut short.
    set.AddRawBundle("raw/movie/op.usm", "partial", movie);
    // Master tables don't become bundles of their own. Both end up as assets of one bundle named
    // master in the initial catalogue.
    set.AddMasterTable("card", {1, 0, 0, 0});
    set.AddMasterTable("quest/stage", {2, 0, 0, 0, 3, 0, 0, 0});

    auto report = builder.Build(_temp.string());
    ASSERT_TRUE(report.Ok()) << report.GetError().message;

    // The settings text is written out unchanged, and the {host} placeholder is still in it.
    EXPECT_EQ(ReadText(_temp / "App/Client/1.0.3/setting.json"), R"({"resourceUrl": "{host}/assets"})");

    struct Expected {
        const char* catalogue;
        const char* file;
        std::vector<std::string> names;
    };
    // Rows stand in a fixed order: root first, then the bundles in the order they were added, and
    // master last in the initial catalogue. The partial catalogue has no master row.
    const Expected catalogues[] = {
        {"initial",
         INITIAL_CATALOGUE_FILE,
         {"root", "initial/common", "initial/components/header", "master"}},
        {"partial",
         PARTIAL_CATALOGUE_FILE,
         {"root", "partial/quest/shared", "page/quest/index", "raw/movie/op.usm"}},
    };
    // Both catalogues have a bundle named root, so the name alone is no unique key; entries look
    // like "partial:root".
    std::map<std::string, std::vector<std::uint8_t>> stored;
    for (const auto& expected : catalogues) {
        SCOPED_TRACE(expected.catalogue);
        fs::path root = _temp / "assets/7/Android" / expected.catalogue;
        std::string header;
        auto rows = ReadCatalogue(root / expected.file, &header);
        EXPECT_EQ(header, "id,name,hash,bundleType,size");
        ASSERT_EQ(rows.size(), expected.names.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            // Ids count from 1 within each catalogue, so both begin again at 1.
            EXPECT_EQ(rows[i].id, std::to_string(i + 1));
            EXPECT_EQ(rows[i].name, expected.names[i]);
            // A bundle lies directly in its catalogue's folder under its hash; its own name,
            // slashes included, appears only in the row.
            auto bytes = ReadFile(root / rows[i].hash);
            ASSERT_FALSE(bytes.empty());
            // The hash covers the bytes as stored, after scrambling, so a file can be checked
            // before it is unscrambled. The size column counts the same bytes.
            EXPECT_EQ(rows[i].hash, IndependentAcceptanceHash(rows[i].name, bytes));
            EXPECT_EQ(rows[i].size, std::to_string(bytes.size()));
            stored[std::string(expected.catalogue) + ":" + rows[i].name] = bytes;
        }
        // Wrapping one side in std::string makes this compare characters; two const char pointers
        // would compare addresses.
        EXPECT_EQ(rows.back().bundleType, expected.catalogue == std::string("partial") ? "raw" : "master");
        EXPECT_EQ(rows.front().bundleType, "assetBundle");
    }

    EXPECT_EQ(stored["partial:raw/movie/op.usm"], movie) << "raw bundles are stored as they are";
    EXPECT_FALSE(Engine::AssetBundle::LoadFromMemory(stored["initial:initial/common"]))
        << "asset bundles are stored scrambled";
    auto common =
        Engine::AssetBundle::LoadFromMemory(Unscrambled(stored["initial:initial/common"], KEY, LENGTH));
    ASSERT_TRUE(common);
    EXPECT_TRUE(common->LoadAsset<Engine::Texture2D>("panel"));

    // Each catalogue's root bundle carries the manifest for that catalogue.
    auto partialRoot = Engine::AssetBundle::LoadFromMemory(Unscrambled(stored["partial:root"], KEY, LENGTH));
    ASSERT_TRUE(partialRoot);
    auto manifest = partialRoot->LoadAsset<Engine::AssetBundleManifest>("assetbundlemanifest");
    ASSERT_TRUE(manifest);
    // The list holds this catalogue's bundles, raw ones too, but neither root itself nor the
    // initial bundles that the pages depend on.
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"partial/quest/shared", "page/quest/index", "raw/movie/op.usm"}));
    // Dependencies are followed all the way: the page names only the header and the shared bundle,
    // and initial/common comes in through the header, listed ahead of it.
    EXPECT_EQ(
        manifest->GetAllDependencies("page/quest/index"),
        (std::vector<std::string>{"initial/common", "initial/components/header", "partial/quest/shared"}));
    // The manifest holds the same hash as the catalogue row. A bundle's final stored bytes must
    // therefore exist before the root bundle that records them can be made.
    EXPECT_EQ(manifest->GetAssetBundleHash("page/quest/index"),
              IndependentAcceptanceHash("page/quest/index", stored["partial:page/quest/index"]));
    // The other catalogue's root has the same bundle name, so this one is released before that one
    // is loaded.
    partialRoot->Unload(true);

    auto initialRoot = Engine::AssetBundle::LoadFromMemory(Unscrambled(stored["initial:root"], KEY, LENGTH));
    ASSERT_TRUE(initialRoot);
    auto initialManifest = initialRoot->LoadAsset<Engine::AssetBundleManifest>("assetbundlemanifest");
    ASSERT_TRUE(initialManifest);
    EXPECT_EQ(initialManifest->GetAllDependencies("initial/components/header"),
              (std::vector<std::string>{"initial/common"}));
    // A bundle of the other catalogue is unknown to this manifest, and asking for it gives an
    // empty list.
    EXPECT_TRUE(initialManifest->GetAllDependencies("page/quest/index").empty());

    auto master = Engine::AssetBundle::LoadFromMemory(Unscrambled(stored["initial:master"], KEY, LENGTH));
    ASSERT_TRUE(master);
    // The table key turns into an asset path: quest/stage becomes initial/master/quest/stage.bytes
    // under the asset folder, so the slash in the key survives.
    auto stage = master->LoadAsset<Engine::TextAsset>("Assets/AssetBundle/initial/master/quest/stage.bytes");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Bytes(), (std::vector<std::uint8_t>{2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(master->GetAllAssetNames().size(), 2u);

    // Here Find gets no catalogue, which is enough for a name that occurs in only one of them; the
    // tests that look up root or master name the catalogue as well.
    const BuiltBundle* header = report.Value().Find("7", "initial/components/header");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->path, "assets/7/Android/initial/" + header->hash);
}

// Each case makes one mistake, and Build must answer with its specific error code and leave
// nothing on disk.
TEST_F(ContentBuilderTest, RejectsBadInputAndWritesNothing) {
    struct Case {
        const char* name;
        // The Add calls give no verdict of their own, so a case can simply make them; the mistake
        // surfaces when Build runs.
        std::function<void(ResourceSet&)> fill;
        ContentError error;
    };
    const Case cases[] = {
        {"upper case", [](ResourceSet& s) { s.AddAssetBundle("initial/Header", "initial"); },
         ContentError::BadBundleName},
        {"leading slash", [](ResourceSet& s) { s.AddAssetBundle("/initial/a", "initial"); },
         ContentError::BadBundleName},
        {"trailing slash", [](ResourceSet& s) { s.AddAssetBundle("initial/a/", "initial"); },
         ContentError::BadBundleName},
        {"empty segment", [](ResourceSet& s) { s.AddAssetBundle("initial//a", "initial"); },
         ContentError::BadBundleName},
        {"parent segment", [](ResourceSet& s) { s.AddRawBundle("raw/../etc", "partial", {}); },
         ContentError::BadBundleName},
        {"comma", [](ResourceSet& s) { s.AddAssetBundle("initial/a,b", "initial"); },
         ContentError::BadBundleName},
        {"named twice",
         [](ResourceSet& s) {
             // The clash counts across catalogues and across bundle kinds: one is an asset bundle
             // in initial, the other a raw bundle in partial. The name root is refused with the
             // same error, as the builder uses it itself.
             s.AddAssetBundle("initial/a", "initial");
             s.AddRawBundle("initial/a", "partial", {});
         },
         ContentError::DuplicateBundle},
        {"named root", [](ResourceSet& s) { s.AddAssetBundle("root", "initial"); },
         ContentError::DuplicateBundle},
        {"unknown catalogue", [](ResourceSet& s) { s.AddAssetBundle("initial/a", "extra"); },
         ContentError::UnknownCatalogue},
        {"unknown type", [](ResourceSet& s) { s.AddAssetBundle("initial/a", "initial", {}, "AssetBundle"); },
         ContentError::UnknownBundleType},
        {"missing dependency",
         [](ResourceSet& s) { s.AddAssetBundle("initial/a", "initial", {"initial/b"}); },
         ContentError::MissingDependency},
        {"cycle",
         [](ResourceSet& s) {
             // Each bundle names one that is added later, and the last closes the circle a, b, c,
             // a. Dependencies can therefore be judged only once the whole set is known.
             s.AddAssetBundle("initial/a", "initial", {"initial/b"});
             s.AddAssetBundle("initial/b", "initial", {"initial/c"});
             s.AddAssetBundle("initial/c", "initial", {"initial/a"});
         },
         ContentError::DependencyCycle},
        {"initial on partial",
         [](ResourceSet& s) {
             // The dependency isn't there yet at this point, but the expected error is the one
             // about catalogues and not MissingDependency.
             s.AddAssetBundle("initial/a", "initial", {"partial/b"});
             s.AddAssetBundle("partial/b", "partial");
         },
         ContentError::InitialDependsOnPartial},
        {"bad asset",
         [](ResourceSet& s) {
             // Two bytes are no image, so this fails while the bundle is being made and not in the
             // name checks. Nothing may be written before all bundles have been built.
             s.AddAssetBundle("initial/a", "initial").AddTexture("t", std::vector<std::uint8_t>{1, 2});
         },
         ContentError::BundleBuildFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContentBuilder builder(Options());
        builder.SetSettingsFile("{}");
        c.fill(builder.AddResourceVersion("1"));
        // The folder doesn't exist before the build, so the last check also proves that not even
        // an empty directory was created.
        fs::path out = _temp / c.name;
        auto report = builder.Build(out.string());
        ASSERT_FALSE(report.Ok());
        EXPECT_EQ(report.GetError().Code<ContentError>(), c.error) << report.GetError().message;
        EXPECT_FALSE(fs::exists(out));
    }
}

// The same arrangement as the "initial on partial" case above, which must build once the option is
// on, with the partial bundle still recorded as a dependency.
TEST_F(ContentBuilderTest, FixturesMayLetAnInitialBundleNameAPartialOne) {
    ContentOptions options = Options();
    options.allowInitialToPartial = true;
    ContentBuilder builder(options);
    ResourceSet& set = builder.AddResourceVersion("1");
    set.AddAssetBundle("initial/a", "initial", {"partial/b"});
    set.AddAssetBundle("partial/b", "partial");
    auto report = builder.Build(_temp.string());
    ASSERT_TRUE(report.Ok()) << report.GetError().message;
    EXPECT_EQ(report.Value().Find("1", "initial/a")->allDependencies,
              (std::vector<std::string>{"partial/b"}));
}

// Checks the real source folder of the project and not a fixture, so an edit there that breaks the
// content shows up here.
TEST_F(ContentBuilderTest, TheStarterSourceBuilds) {
    auto builder = LoadContentSource(CONTENT_SOURCE_DIR, Options());
    ASSERT_TRUE(builder.Ok()) << builder.GetError().message;
    auto report = builder.Value().Build(_temp.string());
    ASSERT_TRUE(report.Ok()) << report.GetError().message;
    // Only the start of the URL is fixed, which leaves the path after the host free to change.
    EXPECT_NE(ReadText(_temp / "App/Client/1.0.3/setting.json").find("\"resourceUrl\": \"{host}/"),
              std::string::npos);
    for (const auto& [key, path] : report.Value().catalogues)
        EXPECT_TRUE(fs::exists(_temp / path)) << path;
    // Master and root come from the builder, so they must exist whatever bundles the source lists.
    // The source has to keep resource version "1" for these lookups.
    EXPECT_TRUE(report.Value().Find("1", "master", "initial"));
    EXPECT_TRUE(report.Value().Find("1", "root", "partial"));
}

// The faults here are found while the source is loaded, before any Build: a path that climbs out
// of the folder, an absolute path, an asset kind that doesn't exist and an index without versions.
TEST_F(ContentBuilderTest, SourceFilesMustStayInsideTheSourceFolder) {
    struct Case {
        const char* name;
        const char* index;
    };
    const Case cases[] = {
        {"parent path",
         R"({"resourceVersions": ["1"], "bundles": [{"name": "raw/x", "catalogue": "partial", "type": "raw", "file": "../secret"}]})"},
        {"absolute path",
         R"({"resourceVersions": ["1"], "bundles": [{"name": "raw/x", "catalogue": "partial", "type": "raw", "file": "/etc/hostname"}]})"},
        {"unknown kind",
         R"({"resourceVersions": ["1"], "bundles": [{"name": "initial/x", "assets": [{"name": "a", "kind": "Mesh"}]}]})"},
        {"no version", R"({"bundles": []})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path source = _temp / "source";
        fs::create_directories(source);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the loader reads it. Opening also truncates, so each case replaces the index of
        // the one before.
        std::ofstream(source / "content.json") << c.index;
        auto builder = LoadContentSource(source.string(), Options());
        ASSERT_FALSE(builder.Ok());
        EXPECT_EQ(builder.GetError().Code<ContentError>(), ContentError::BadSource);
    }
}

// Features add their bundles in pages/<feature>.json; a bundle named twice, in one file or two,
// or a fragment that tries to set anything but bundles, refuses the build naming the files.
TEST_F(ContentBuilderTest, PageFragmentsAddBundlesInFileOrder) {
    // Shared by all cases, so that initial/a is present for a fragment to clash with.
    const char* index = R"({"resourceVersions": ["1"], "bundles": [{"name": "initial/a", "assets": []}]})";
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> fragments;
        const char* error;  // empty when the build goes through
    };
    // The first case writes b.json before a.json while the expected order has a first, so
    // fragments must be taken by file name and not by creation.
    const Case cases[] = {
        {"two fragments",
         {{"b.json", R"({"bundles": [{"name": "page/b/index", "catalogue": "partial", "assets": []}]})"},
          {"a.json", R"({"bundles": [{"name": "page/a/index", "catalogue": "partial", "assets": []}]})"}},
         ""},
        {"a bundle content.json has",
         {{"x.json", R"({"bundles": [{"name": "initial/a", "assets": []}]})"}},
         "bundle initial/a is in both content.json and pages/x.json"},
        {"one bundle in two fragments",
         {{"x.json", R"({"bundles": [{"name": "page/x", "assets": []}]})"},
          {"y.json", R"({"bundles": [{"name": "page/x", "assets": []}]})"}},
         "bundle page/x is in both pages/x.json and pages/y.json"},
        {"a fragment setting the version",
         {{"x.json", R"({"resourceVersions": ["2"], "bundles": []})"}},
         "pages/x.json: only \"bundles\" belongs in a fragment"},
        {"not JSON", {{"x.json", "{"}}, "x.json is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own folder, because fragments left over from an earlier case would
        // be merged into the next one.
        fs::path source = _temp / c.name;
        fs::create_directories(source / "pages");
        std::ofstream(source / "content.json") << index;
        for (const auto& [file, text] : c.fragments)
            std::ofstream(source / "pages" / file) << text;
        auto builder = LoadContentSource(source.string(), Options());
        if (*c.error) {
            ASSERT_FALSE(builder.Ok());
            // Looks for the text anywhere in the message, so a prefix such as a folder path does
            // no harm.
            EXPECT_NE(builder.GetError().message.find(c.error), std::string::npos)
                << builder.GetError().message;
            continue;
        }
        ASSERT_TRUE(builder.Ok()) << builder.GetError().message;
        // Reads the merged index directly, since the order of the bundles is easier to see there
        // than in the built tree.
        auto read = ReadContentIndex(source);
        std::vector<std::string> names;
        for (const auto& bundle : read.index.at("bundles"))
            names.push_back(bundle.at("name").get<std::string>());
        // Bundles of content.json come first, followed by those of the fragments.
        EXPECT_EQ(names, (std::vector<std::string>{"initial/a", "page/a/index", "page/b/index"}));
        auto report = builder.Value().Build((_temp / "built").string());
        ASSERT_TRUE(report.Ok()) << report.GetError().message;
        EXPECT_TRUE(report.Value().Find("1", "page/b/index", "partial"));
    }
}

// A page built per event takes its values from the content: a template asset's "parameters"
// object reaches the built bundle as its builder reads it; anything but an object is refused.
TEST_F(ContentBuilderTest, TemplateParametersAreAuthoredInTheSource) {
    // The index has no bundles at all; the one under test comes entirely from the fragment written
    // below.
    const char* index = R"({"resourceVersions": ["1"], "bundles": []})";
    struct Case {
        const char* name;
        const char* asset;
        const char* error;  // empty when the build goes through
    };
    // A refused asset is named by bundle and asset together, as page/event/map3/MainContent, which
    // is how an author finds it among many fragments.
    const Case cases[] = {
        {"an object", R"({"name": "MainContent", "kind": "Template", "template": "EventMap",
                          "parameters": {"eventId": 3, "episodes": [1, 2], "title": "夏"}})",
         ""},
        {"none", R"({"name": "MainContent", "kind": "Template", "template": "EventMap"})", ""},
        {"a number",
         R"({"name": "MainContent", "kind": "Template", "template": "EventMap", "parameters": 3})",
         "page/event/map3/MainContent: \"parameters\" must be a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path source = _temp / c.name;
        fs::create_directories(source / "pages");
        std::ofstream(source / "content.json") << index;
        // The case's asset text is pasted between the two halves of the fragment, so it must be
        // exactly one complete JSON object.
        std::ofstream(source / "pages" / "event.json")
            << R"({"bundles": [{"name": "page/event/map3", "catalogue": "partial", "assets": [)" << c.asset
            << "]}]}";
        auto builder = LoadContentSource(source.string(), Options());
        if (*c.error) {
            ASSERT_FALSE(builder.Ok());
            EXPECT_NE(builder.GetError().message.find(c.error), std::string::npos)
                << builder.GetError().message;
            continue;
        }
        ASSERT_TRUE(builder.Ok()) << builder.GetError().message;
        // The output goes beside the source folder and not into it, for example "none-built" next
        // to "none".
        const fs::path out = _temp / (std::string(c.name) + "-built");
        auto report = builder.Value().Build(out.string());
        ASSERT_TRUE(report.Ok()) << report.GetError().message;
        const auto* built = report.Value().Find("1", "page/event/map3", "partial");
        ASSERT_TRUE(built);
        // The path in the report is relative to the output folder, so it has to be joined to out
        // before reading.
        auto bundle =
            Engine::AssetBundle::LoadFromMemory(Unscrambled(ReadFile(out / built->path), KEY, LENGTH));
        ASSERT_TRUE(bundle);
        auto asset = bundle->LoadAsset<Engine::TemplateAsset>("MainContent");
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->TemplateName(), "EventMap");
        // Without a "parameters" entry the asset holds an empty string and not "{}", so there is
        // nothing to parse in this case.
        if (std::string(c.name) == "none") {
            EXPECT_TRUE(asset->Parameters().empty());
        } else {
            // Both sides are parsed before comparing, so key order and spacing in the stored text
            // may differ from the source.
            EXPECT_EQ(nlohmann::json::parse(asset->Parameters()),
                      nlohmann::json::parse(R"({"eventId": 3, "episodes": [1, 2], "title": "夏"})"));
        }
        // The next case loads a bundle of the same name, so this one is released first.
        bundle->Unload(true);
    }
}

// Uses the scramble settings from BuildConfig instead of the constants above, so a tree written
// with other settings fails to load here.
TEST(BuiltContent, TheBuildTimeTreeUsesTheBuildsScramble) {
    fs::path root(BUILT_CONTENT_DIR);
    ASSERT_TRUE(fs::exists(root / "App/Client" / CLIENT_APP_VERSION_TEXT / "setting.json"));
    std::string header;
    fs::path initial = root / "assets/1/Android/initial";
    auto rows = ReadCatalogue(initial / INITIAL_CATALOGUE_FILE, &header);
    ASSERT_FALSE(rows.empty());
    // Expects each row of the initial catalogue, root and master included, to load as an asset
    // bundle. A raw bundle is stored unscrambled, so one placed in this catalogue would not pass.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto bytes = ReadFile(initial / row.hash);
        EXPECT_EQ(row.hash, IndependentAcceptanceHash(row.name, bytes));
        auto bundle = Engine::AssetBundle::LoadFromMemory(
            Unscrambled(bytes, BuildConfig::BUNDLE_SCRAMBLE_KEY, BuildConfig::BUNDLE_SCRAMBLE_LENGTH));
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->Name(), row.name);
        bundle->Unload(true);
    }
}

}  // namespace
}  // namespace Tools
