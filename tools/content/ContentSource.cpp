/*
 * Fills a ContentBuilder from a source folder. The index names the resource root, the versions and
 * the bundle entries, while settings, master tables, story scripts and sound come from files
 * beside it. Master tables are built early, because the product check and the sound source are
 * given them. Each resource version then receives the same tables, scripts and bundles, and sound
 * is added last. The first error returned by a step ends the load, so the caller gets no
 * half-filled builder.
 */
#include "content/ContentSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Assets/Texture2D.h"
#include "Json/Json.h"
#include "content/ContentIndex.h"
#include "content/MasterTables.h"
#include "content/MovieContent.h"
#include "content/PlaceholderPicture.h"
#include "content/SoundContent.h"
#include "content/TalkTables.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;
using Engine::Error;
using Engine::Json;

// Every error made through this carries the BadSource code, so only the message tells one failure
// from another.
Error SourceError(std::string message) {
    return Error::From(ContentError::BadSource, std::move(message));
}

// Gives nullopt when the file cannot be opened, which callers take either as an absent optional
// file or as an error. An empty file is a success with no bytes. Binary mode keeps line endings as
// they are on disk.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Judges the path text alone and refuses any ".." segment, so "a/../b.png" fails even though it
// would end up inside the folder. An empty path fails too.
bool IsInsideRelative(const std::string& relative) {
    fs::path path(relative);
    if (relative.empty() || path.is_absolute()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// What a Sprite entry needs from a texture added before it: the index the bundle builder returned,
// and the pixel size for the default rectangle.
struct TextureInfo {
    std::size_t index = 0;
    int width = 0;
    int height = 0;
};

// Turns JSON entries into bytes and bundle assets. It holds only the folder that "file" paths are
// relative to; what must be remembered between the assets of a bundle is passed in by the caller,
// so one reader serves all bundles and versions.
class SourceReader {
public:
    explicit SourceReader(fs::path folder) : _folder(std::move(folder)) {}

    // The bytes of "text" or "file".
    Engine::Result<std::vector<std::uint8_t>> Data(const Json& item, const std::string& what) const {
        // "text" wins when both keys are present, and an empty text is valid data of zero bytes. A
        // "text" that is not a string is passed over in favour of "file".
        if (auto text = item.find("text"); text != item.end() && text->is_string()) {
            auto value = text->get<std::string>();
            return std::vector<std::uint8_t>(value.begin(), value.end());
        }
        if (auto file = item.find("file"); file != item.end() && file->is_string()) {
            auto relative = file->get<std::string>();
            // This has to come before the join below, because joining an absolute path onto a
            // folder with "/" discards the folder.
            if (!IsInsideRelative(relative))
                return SourceError(what + ": file path leaves the source folder: " + relative);
            auto bytes = ReadFile(_folder / relative);
            if (!bytes) return SourceError(what + ": cannot read " + relative);
            return std::move(*bytes);
        }
        return SourceError(what + ": needs \"text\" or \"file\"");
    }

    // "placeholder": a picture kind (its size where screens show it) or true with "width" and
    // "height"; the picture says the asset's name.
    Engine::Result<std::vector<std::uint8_t>> Placeholder(const Json& item, const std::string& name,
                                                          const std::string& what) const {
        PictureSize size{item.value("width", 0), item.value("height", 0)};
        // Indexing a const JSON object needs the key to exist; AddAsset calls this only after
        // testing for "placeholder".
        const Json& kind = item["placeholder"];
        if (kind.is_string()) {
            auto known = PlaceholderSize(kind.get<std::string>());
            if (!known) return SourceError(what + ": unknown placeholder kind " + kind.get<std::string>());
            // The entry's own size counts only when both sides are positive. A width of 300
            // without a height leaves the height 0, so the kind's size replaces both numbers.
            if (size.width <= 0 || size.height <= 0) size = *known;
        } else if (!kind.is_boolean() || !kind.get<bool>()) {
            return SourceError(what + ": \"placeholder\" is a picture kind or true");
        }
        // With "placeholder": true there is no size to fall back on, so a missing width or height
        // arrives here as 0. An error from the drawing is passed on with the asset's name in
        // front.
        auto picture = PlaceholderPicture(name, size.width, size.height);
        if (!picture) return SourceError(what + ": " + picture.GetError().message);
        return picture;
    }

    // Adds one asset entry to the bundle, choosing by "kind". Texture2D entries write to
    // `textures` and Sprite entries read from it, so the order of entries in the source matters.
    // On failure the assets added before this one stay in the bundle.
    Engine::Status AddAsset(Engine::AssetBundleBuilder& bundle, const Json& item,
                            std::map<std::string, TextureInfo>& textures) const {
        std::string name = item.value("name", std::string{});
        std::string kind = item.value("kind", std::string{});
        std::string what = bundle.BundleName() + "/" + name;
        if (name.empty()) return SourceError(bundle.BundleName() + ": an asset without a name");
        if (kind == "TextAsset") {
            auto data = Data(item, what);
            if (!data) return data.GetError();
            bundle.AddBytes(name, std::move(data).Value());
        } else if (kind == "Texture2D") {
            Engine::Texture2D texture;
            std::vector<std::uint8_t> png;
            // The picture comes from "file", else from "placeholder", else it is filled with one
            // colour. Each branch leaves the PNG bytes in `png` and the same picture in `texture`,
            // whose size is recorded below.
            if (item.contains("file")) {
                auto data = Data(item, what);
                if (!data) return data.GetError();
                png = std::move(data).Value();
                // The file's own bytes are what gets stored; decoding serves to reject a bad image
                // early and to learn its size.
                if (!texture.LoadImage(png)) return SourceError(what + ": not a PNG image");
            } else if (item.contains("placeholder")) {
                auto picture = Placeholder(item, name, what);
                if (!picture) return picture.GetError();
                png = std::move(picture).Value();
                if (!texture.LoadImage(png))
                    return SourceError(what + ": the placeholder picture did not decode");
            } else {
                int width = item.value("width", 0);
                int height = item.value("height", 0);
                // The limit also bounds the pixel loop below: 4096 by 4096 already means
                // 16,777,216 SetPixel calls. It applies to generated textures, not to pictures
                // read from a file.
                if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
                    return SourceError(what + ": a generated texture needs a width and height up to 4096");
                texture.Resize(width, height);
                Engine::Color color = Engine::Color::white();
                // Only a list of exactly four entries replaces white; a list of three is ignored
                // without an error.
                if (auto c = item.find("color"); c != item.end() && c->is_array() && c->size() == 4)
                    color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                             (*c)[3].get<float>()};
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x)
                        texture.SetPixel(x, y, color);
                }
                png = texture.EncodeToPNG();
            }
            std::size_t index = bundle.AddTexture(name, std::move(png));
            // A repeated texture name replaces the entry, so sprites listed after it use the later
            // texture.
            textures.insert_or_assign(name, TextureInfo{index, texture.Width(), texture.Height()});
        } else if (kind == "Sprite") {
            std::string textureName = item.value("texture", std::string{});
            auto texture = textures.find(textureName);
            // The lookup sees only textures already handled, so a sprite listed before its texture
            // is an error.
            if (texture == textures.end())
                return SourceError(what + ": names no earlier texture of the bundle: " + textureName);
            const TextureInfo& image = texture->second;
            // By default the sprite covers the whole texture: one of 280 by 420 gives the
            // rectangle 0, 0, 280, 420. As with "pivot" and "border" below, a value that is not a
            // list of the expected length leaves the default in place.
            Engine::Rect rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
            if (auto r = item.find("rect"); r != item.end() && r->is_array() && r->size() == 4)
                rect = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(),
                        (*r)[3].get<float>()};
            Engine::Vector2 pivot{0.5f, 0.5f};
            if (auto p = item.find("pivot"); p != item.end() && p->is_array() && p->size() == 2)
                pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            Engine::Vector4 border{};
            if (auto b = item.find("border"); b != item.end() && b->is_array() && b->size() == 4)
                border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(),
                          (*b)[3].get<float>()};
            bundle.AddSprite(name, image.index, rect, pivot, item.value("pixelsPerUnit", 100.0f), border);
        } else if (kind == "Template") {
            std::string templateName = item.value("template", std::string{});
            if (templateName.empty()) return SourceError(what + ": a template asset needs \"template\"");
            // Authored values for the builder (one page per event); data only, kept as JSON text.
            std::string parameters;
            // Missing parameters stay an empty string while an empty object becomes "{}", so the
            // two remain distinct in what the bundle builder is given.
            if (auto p = item.find("parameters"); p != item.end()) {
                if (!p->is_object()) return SourceError(what + ": \"parameters\" must be a JSON object");
                parameters = p->dump();
            }
            bundle.AddTemplate(name, templateName, std::move(parameters));
        } else if (kind == "AudioClip") {
            // The clip's bytes are passed on without being decoded here, and a missing "format" is
            // handed over as an empty string.
            auto data = Data(item, what);
            if (!data) return data.GetError();
            bundle.AddAudioClip(name, std::move(data).Value(), item.value("format", std::string{}));
        } else if (kind == "SkeletonData") {
            auto data = Data(item, what);
            if (!data) return data.GetError();
            bundle.AddSkeletonData(name, std::move(data).Value());
        } else if (kind == "Material") {
            Engine::Material::Properties properties;
            // "properties" that is not an object is ignored, but inside an object a single value
            // that is not a number fails the asset.
            if (auto p = item.find("properties"); p != item.end() && p->is_object()) {
                for (const auto& [key, value] : p->items()) {
                    if (!value.is_number())
                        return SourceError(what + ": material property " + key + " is not a number");
                    properties[key] = value.get<float>();
                }
            }
            bundle.AddMaterial(name, std::move(properties));
        } else if (kind == "Font") {
            bundle.AddFont(name);
        } else {
            // A misspelt or missing kind stops the load here instead of quietly leaving the asset
            // out.
            return SourceError(what + ": unknown asset kind \"" + kind + "\"");
        }
        return Engine::Success();
    }

private:
    fs::path _folder;
};

// Collects the strings of a list and drops other values: ["a", 3, "b"] gives "a" and "b". A
// missing key gives an empty list, which means no dependencies for a bundle but is an error for
// the resource versions.
std::vector<std::string> Strings(const Json& json, const char* key) {
    std::vector<std::string> out;
    if (auto it = json.find(key); it != json.end() && it->is_array()) {
        for (const auto& item : *it) {
            if (item.is_string()) out.push_back(item.get<std::string>());
        }
    }
    return out;
}

// The character profile pagers read built-in pictures per character; the dev
// content gives each a placeholder of the size the slideshow shows it at.
Engine::Result<bool> AddGallanProfilePictures(ContentBuilder& builder, const std::string& charaTable) {
    // One picture made per character, stored under folder + id + suffix; `twoDigits` selects the
    // padded form of the id.
    struct Picture {
        const char* folder;
        bool twoDigits;
        const char* suffix;
        int width, height;
    };
    // Character 7 gets "member/7.png" from the first row and "sd/07_1.png" from the sixth, both
    // below the Textures folder.
    static constexpr Picture PICTURES[] = {
        {"member/", false, "", 280, 420},
        {"name/", false, "", 400, 72},
        {"comment/", false, "", 460, 110},
        {"detail_download/", false, "", 460, 160},
        {"detail_profile/", false, "", 460, 180},
        {"sd/", true, "_1", 110, 110},
        {"sd/", true, "_2", 110, 110},
    };
    // Starting at the first newline skips the header line. From then on `start` rests on the
    // newline before the next line, so a newline at the very end of the table ends the loop.
    std::size_t start = charaTable.find('\n');
    while (start != std::string::npos && start + 1 < charaTable.size()) {
        const std::size_t end = charaTable.find('\n', start + 1);
        // In "id\n7,a\n8,b" the first pass has start 2 and end 6, and takes the 3 characters
        // "7,a". The last line has no newline after it, and npos as the length takes the rest.
        const std::string line =
            charaTable.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        start = end;
        const std::string id = line.substr(0, line.find(','));
        // Lines whose first cell is not made of digits alone are skipped, which covers blank
        // lines, including those holding just a carriage return.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
        // "7" becomes "07", while "12" and "105" stay as they are.
        const std::string two = id.size() < 2 ? "0" + id : id;
        for (const auto& picture : PICTURES) {
            const std::string path = std::string("components/gallan_profile/Textures/") + picture.folder +
                                     (picture.twoDigits ? two : id) + picture.suffix;
            // The 9 is the length of "Textures/", so the caption is the part after it, such as
            // "member/7".
            auto bytes =
                PlaceholderPicture(path.substr(path.find("Textures/") + 9), picture.width, picture.height);
            if (!bytes) return bytes.GetError();
            builder.AddBuiltInResource(path + ".png", std::move(bytes.Value()));
        }
    }
    return true;
}

// Tip pictures are built-in resources named by the tips table's `image` column; the dev content
// gives each a placeholder of the size the download overlay shows it at.
Engine::Result<bool> AddTipsPictures(ContentBuilder& builder, const std::string& tipsTable) {
    constexpr int WIDTH = 704, HEIGHT = 280;
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < tipsTable.size()) {
        std::size_t end = tipsTable.find('\n', start);
        // A last line without a newline still counts as a row.
        if (end == std::string::npos) end = tipsTable.size();
        std::string line = tipsTable.substr(start, end - start);
        start = end + 1;
        // Without this, a file with Windows line endings would keep "\r" on its last cell, and an
        // `image` column in that place would not be found.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::size_t from = 0;
        // Splits at each comma and keeps empty cells, so that positions match the header: "a,,b"
        // gives three cells and "a," gives two.
        while (true) {
            const std::size_t comma = line.find(',', from);
            cells.push_back(line.substr(from, comma == std::string::npos ? comma : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        rows.push_back(std::move(cells));
    }
    if (rows.empty()) return true;
    const auto& header = rows.front();
    const auto column = std::find(header.begin(), header.end(), "image");
    // A table without the column is valid and simply asks for no pictures.
    if (column == header.end()) return true;
    const auto index = static_cast<std::size_t>(column - header.begin());
    std::set<std::string> done;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // A row may have fewer cells than the header; one that ends before the image column names
        // no picture.
        if (index >= rows[r].size()) continue;
        const std::string& image = rows[r][index];
        // Several tips can share one image, so each name is drawn once.
        if (image.empty() || !done.insert(image).second) continue;
        auto bytes = PlaceholderPicture("tips/" + image, WIDTH, HEIGHT);
        if (!bytes) return bytes.GetError();
        builder.AddBuiltInResource("textures/tips/" + image + ".png", std::move(bytes.Value()));
    }
    return true;
}

// The pictures a card or an icon shows while its own loads or when it cannot be had (the paths the
// facade's sprite loading asks the built-in resources for).
Engine::Result<bool> AddLoadingPictures(ContentBuilder& builder) {
    struct Picture {
        const char* name;
        const char* kind;
    };
    static constexpr Picture PICTURES[] = {
        {"card_s_dummy", "icon"}, {"card_m_dummy", "card_thumb"}, {"card_l_dummy", "card"}};
    for (const auto& picture : PICTURES) {
        // Each kind in the table above must be one PlaceholderSize knows, since the size is used
        // directly.
        const auto size = PlaceholderSize(picture.kind);
        auto bytes = PlaceholderPicture("", size->width, size->height);
        if (!bytes) return bytes.GetError();
        builder.AddBuiltInResource(std::string("textures/icon/") + picture.name + ".png",
                                   std::move(bytes.Value()));
    }
    return true;
}

}  // namespace

// Loads the whole source in dependency order: index and options, master tables and the checks
// against them, built-in pictures, scripts, then the versions. `folder` must hold a readable index
// with at least one resource version; settings, tables, products, scripts and the sound file may
// be absent as far as this function's own reads go.
Engine::Result<ContentBuilder> LoadContentSource(const std::string& folder, ContentOptions options) {
    fs::path root(folder);
    auto read = ReadContentIndex(root);
    if (!read.error.empty()) return SourceError(read.error);
    Json index = std::move(read.index);
    // The index overrides the caller's resource root, which stays when the index has none. This
    // must happen before the builder is made, because the builder keeps its own copy of the
    // options.
    options.resourceRoot = index.value("resourceRoot", options.resourceRoot);
    ContentBuilder builder(options);

    if (auto settings = ReadFile(root / SOURCE_SETTINGS_FILE)) {
        std::string text(settings->begin(), settings->end());
        // Parsed only as a check. The builder gets the original text, so its formatting and any
        // "{host}" mark are kept.
        if (Json::parse(text, nullptr, false).is_discarded())
            return SourceError(std::string(SOURCE_SETTINGS_FILE) + " is not JSON");
        builder.SetSettingsFile(std::move(text));
    }

    std::map<std::string, std::string> csvTables;
    std::map<std::string, std::vector<std::uint8_t>> byteTables;
    fs::path masterFolder = root / SOURCE_MASTER_FOLDER;
    std::error_code ec;
    // With the error code, a missing folder yields false instead of an exception, so a source
    // without master tables loads.
    if (fs::is_directory(masterFolder, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(masterFolder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != MASTER_ASSET_SUFFIX && extension != ".csv"))
                continue;
            // The key is the path below the master folder without its extension: "a/b.csv" becomes
            // "a/b". The generic form uses "/" on every platform.
            auto key = fs::relative(entry.path(), masterFolder).replace_extension().generic_string();
            auto bytes = ReadFile(entry.path());
            if (!bytes) return SourceError("cannot read master table " + key);
            if (extension == ".csv") {
                csvTables[key] = std::string(bytes->begin(), bytes->end());
            } else {
                byteTables[key] = std::move(*bytes);
            }
        }
    }
    // Runs before BuildMasterContent so that whatever it puts into `csvTables` is built together
    // with the tables from disk.
    if (auto pattern = ReadFile(root / SOURCE_TALK_PATTERN))
        AddPatternTalks(csvTables,
                        std::string_view(reinterpret_cast<const char*>(pattern->data()), pattern->size()));
    auto master = BuildMasterContent(csvTables, byteTables);
    if (!master) return master.GetError();
    // A content with master tables holds every table the client reads.
    if (!master.Value().tables.empty()) {
        if (auto complete = CheckEveryCatalogueTable(master.Value()); !complete) return complete.GetError();
    }
    if (auto products = ReadFile(root / "platform" / "products.json")) {
        // Parsing with exceptions off marks bad input as discarded, which the next line tests
        // before looking inside.
        const Json list = Json::parse(products->begin(), products->end(), nullptr, false);
        if (list.is_discarded() || !list.contains("products") || !list["products"].is_array())
            return SourceError("platform/products.json is not a product list");
        std::vector<std::string> ids;
        // A product without a storeProductId is passed on as an empty id, not dropped, so `ids`
        // has one entry per listed product.
        for (const auto& product : list["products"])
            ids.push_back(product.value("storeProductId", std::string()));
        if (auto rows = CheckProductRows(master.Value(), ids); !rows) return rows.GetError();
    }
    // Stays empty when there is no sound file, which keeps an absent file distinct from an empty
    // one. The check below runs in both cases.
    std::optional<std::string> soundSource;
    if (auto bytes = ReadFile(root / SOURCE_SOUND_FILE)) soundSource.emplace(bytes->begin(), bytes->end());
    auto sound = ReadCheckedSoundSource(soundSource, master.Value());
    if (!sound) return sound.GetError();
    // This refers into `master`, so `master` must stay alive and unmoved until the version loop
    // has finished.
    const auto& tables = master.Value().tables;
    // These go in first: AddBuiltInResource replaces what a path held, so a picture added below
    // under the same path would win.
    for (const auto& [path, bytes] : master.Value().builtIns)
        builder.AddBuiltInResource(path, bytes);
    // Looks at the CSV text, so a character table supplied only as ".bytes" brings no profile
    // pictures.
    if (auto chara = csvTables.find("chara"); chara != csvTables.end()) {
        if (auto added = AddGallanProfilePictures(builder, chara->second); !added) return added.GetError();
    }
    if (auto tips = csvTables.find("tips"); tips != csvTables.end()) {
        if (auto added = AddTipsPictures(builder, tips->second); !added) return added.GetError();
    }
    if (auto added = AddLoadingPictures(builder); !added) return added.GetError();

    // Story scripts: stories/<kind>/<id>.csv becomes the bundle "partial/script/story/<kind>/<id>".
    std::map<std::string, std::string> scripts;
    fs::path storyFolder = root / SOURCE_STORY_FOLDER;
    if (fs::is_directory(storyFolder, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(storyFolder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
            auto name = fs::relative(entry.path(), storyFolder).replace_extension().generic_string();
            auto bytes = ReadFile(entry.path());
            if (!bytes) return SourceError("cannot read story script " + name);
            std::string text(bytes->begin(), bytes->end());
            // Scripts are checked before any version is created, and one bad script fails the
            // load.
            if (auto checked = CheckStoryScript(name, text); !checked) return checked.GetError();
            // Directory iteration has no fixed order; the sorted map makes the script bundles go
            // into each version in name order.
            scripts[std::string(STORY_BUNDLE_PREFIX) + name] = std::move(text);
        }
    }

    SourceReader reader(root);
    auto versions = Strings(index, "resourceVersions");
    // Entries that are not strings were dropped by Strings, so a list of bare numbers also ends
    // here.
    if (versions.empty()) return SourceError(std::string(SOURCE_INDEX_FILE) + " lists no resource version");
    const Json bundles = index.value("bundles", Json::array());
    if (!bundles.is_array()) return SourceError("\"bundles\" is not a list");
    // Every version gets its own full set, so two versions with ten index entries make twenty
    // bundles. Files are read and movies made anew for each version.
    for (const auto& version : versions) {
        ResourceSet& set = builder.AddResourceVersion(version);
        // "master": true in the index asks for the master bundle even when there are no tables to
        // put in it.
        if (index.value("master", false) || !tables.empty()) set.EnsureMasterBundle();
        for (const auto& [key, bytes] : tables)
            set.AddMasterTable(key, bytes);
        // Each script becomes a bundle of its own in the partial catalogue, with a single text
        // asset and no dependencies.
        for (const auto& [name, text] : scripts)
            set.AddAssetBundle(name, std::string(CATALOGUE_PARTIAL))
                .AddText(std::string(STORY_SCRIPT_ASSET), text);
        for (const auto& item : bundles) {
            if (!item.is_object()) return SourceError("a bundle entry is not an object");
            std::string name = item.value("name", std::string{});
            std::string catalogue = item.value("catalogue", std::string(CATALOGUE_INITIAL));
            std::string type = item.value("type", std::string("assetBundle"));
            // Tested before the plain raw case, so an entry with both "movie" and "file" uses the
            // movie. On a bundle of another type the key is not looked at.
            if (type == "raw" && item.contains("movie")) {
                const Json& m = item["movie"];
                if (!m.is_object()) return SourceError(name + ": \"movie\" is an object");
                MovieShape shape;
                // Passing the current value as the default means a field missing from the entry
                // keeps the one MovieShape starts with.
                shape.width = m.value("width", shape.width);
                shape.height = m.value("height", shape.height);
                shape.fps = m.value("fps", shape.fps);
                shape.seconds = m.value("seconds", shape.seconds);
                shape.tone = m.value("tone", shape.tone);
                auto movie = MakeMovie(shape);
                if (!movie) return SourceError(name + ": " + movie.GetError().message);
                set.AddRawBundle(name, catalogue, std::move(movie).Value());
                continue;
            }
            if (type == "raw") {
                auto data = reader.Data(item, name);
                if (!data) return data.GetError();
                set.AddRawBundle(name, catalogue, std::move(data).Value());
                continue;
            }
            // Any type other than "raw" arrives here, and its text is handed to the set without
            // being examined.
            auto& bundle = set.AddAssetBundle(name, catalogue, Strings(item, "dependencies"), type);
            // Made anew for each bundle, because the stored indexes belong to this bundle's
            // builder; a sprite cannot use a texture of another bundle.
            std::map<std::string, TextureInfo> textures;
            for (const auto& asset : item.value("assets", Json::array())) {
                if (auto added = reader.AddAsset(bundle, asset, textures); !added) return added.GetError();
            }
        }
    }
    // Comes after the loop so that the builder already holds its resource versions when the sound
    // is added.
    if (auto added = AddSound(builder, sound.Value()); !added) return added.GetError();
    return builder;
}

}  // namespace Tools
