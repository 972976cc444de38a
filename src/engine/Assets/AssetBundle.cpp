/*
 * Opens zip archives held in memory as asset bundles and turns their entries into shared asset
 * objects on demand. Loading checks the claimed sizes, parses the JSON index into records and
 * registers the bundle under its unique name; no asset is decoded until it is asked for. Lookups
 * by name or kind end in LoadIndex, which builds an asset once and then hands out the same object.
 * Textures can also be decoded ahead on a worker thread through LoadNextTexture, and LoadIndex
 * collects that result. Unload drops the contents, after which the queries and loads return empty
 * results.
 */
#include "Assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <unordered_map>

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
#include "Base/ProcessState.h"
#include "Json/Json.h"
#include "Json/JsonReader.h"

namespace Engine {
namespace {

// Deflate gives at most about 1032 bytes per byte stored; an entry claiming more is lying.
constexpr zip_uint64_t MAX_DEFLATE_RATIO = 1032;
// Room for tiny entries, where fixed overhead outweighs the ratio. With 10 stored bytes an entry
// may claim up to 10 * 1032 + 64 = 10384 bytes.
constexpr zip_uint64_t DEFLATE_SLACK_BYTES = 64;

// Every entry's claimed sizes against the archive's real size and the caps; an error text when
// one does not keep to them.
std::string CheckEntries(zip_t* archive, std::size_t archiveBytes) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return "unreadable directory";
    zip_uint64_t total = 0;
    // Only the directory's figures are read here; nothing is unpacked, so a bundle with absurd
    // sizes is turned down before memory is allocated for its entries.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) return "unreadable entry";
        const std::string name = (stat.valid & ZIP_STAT_NAME) && stat.name ? stat.name : std::to_string(i);
        // The valid bits tell which fields the library filled in. The checks below compare all
        // three, so an entry lacking one is refused rather than judged on a default value.
        if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE) ||
            !(stat.valid & ZIP_STAT_COMP_METHOD))
            return "entry " + name + " without sizes";
        // Comes before the ratio test, because it bounds comp_size by the real archive size and so
        // keeps the multiplication below from wrapping around.
        if (stat.comp_size > archiveBytes) return "entry " + name + " is larger than the bundle";
        // A stored entry is not compressed, so its two sizes must be equal. Every other method is
        // held to the deflate limit.
        const bool stored = stat.comp_method == ZIP_CM_STORE;
        if ((stored && stat.size != stat.comp_size) ||
            (!stored && stat.size > stat.comp_size * MAX_DEFLATE_RATIO + DEFLATE_SLACK_BYTES))
            return "entry " + name + " claims more than its stored bytes can hold";
        if (stat.size > AssetBundle::MAX_ENTRY_BYTES)
            return "entry " + name + " is larger than " + std::to_string(AssetBundle::MAX_ENTRY_BYTES) +
                   " bytes";
        // Tested after each addition and not once at the end: both the running total and the next
        // entry are already capped, so the sum cannot wrap past the limit unnoticed.
        total += stat.size;
        if (total > AssetBundle::MAX_TOTAL_BYTES)
            return "the entries are larger than " + std::to_string(AssetBundle::MAX_TOTAL_BYTES) + " bytes";
    }
    return {};
}

// The archive over `bytes` (which must outlive it), or the library's reason it is none.
zip_t* OpenArchive(const std::vector<std::uint8_t>& bytes, std::string& problem) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells the library not to free the buffer. The source only points into `bytes`, so that
    // vector must be neither changed nor destroyed while the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        // A successful open hands the source to the archive; after a failed one it still belongs
        // to this function and would leak without this call.
        if (source) zip_source_free(source);
        // Copied into the string now, since the message belongs to `error` and is gone after
        // zip_error_fini. On success `problem` is left untouched.
        problem = zip_error_strerror(&error);
    }
    zip_error_fini(&error);
    return archive;
}

// Folds case byte by byte for the name lookups; records and queries must both go through it to
// match. The lambda takes unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Drops the folders and the last extension: "ui/icons/Coin.png" becomes "Coin" and "a.b.txt"
// becomes "a.b". A leading dot is not taken for an extension, so ".config" stays whole.
std::string ShortName(std::string_view name) {
    auto slash = name.rfind('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    auto dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

// Tells whether a record of this kind must name a zip entry. LoadIndex dereferences the entry's
// bytes without a test for the kinds listed as true, so a new kind that reads data has to be added
// there. The switch has no default, which lets the compiler warn about a kind left out.
bool KindHasData(AssetKind kind) {
    switch (kind) {
        case AssetKind::TextAsset:
        case AssetKind::Texture2D:
        case AssetKind::AudioClip:
        case AssetKind::SkeletonData:
        case AssetKind::AssetBundleManifest:
            return true;
        case AssetKind::Sprite:
        case AssetKind::Template:
        case AssetKind::Material:
        case AssetKind::Font:
            return false;
    }
    return false;
}

// One asset as the index describes it, with the fields of all kinds side by side; only those of
// its own kind are filled in. `entry` stays -1 for kinds without data, `texture` is the index of
// an earlier record, and `parameters` holds JSON text, empty when the index gives none.
struct AssetRecord {
    std::string name;
    std::string lowerName;
    std::string lowerShortName;
    AssetKind kind = AssetKind::TextAsset;
    zip_int64_t entry = -1;
    std::string templateName;
    std::string parameters;
    std::string format;
    std::size_t texture = 0;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
    Vector4 border{};
    Material::Properties properties;
};

// Reads leniently: a missing element, a value that is not a number or something that is not an
// array counts as 0. A rect given as [4, 8] therefore becomes 4, 8, 0, 0.
float NumberAt(const Json& array, std::size_t index) {
    return array.is_array() && index < array.size() && array[index].is_number() ? array[index].get<float>()
                                                                                : 0.0f;
}

// Holds strong references, so an open bundle lives on after its caller drops the pointer, until
// Unload takes it out.
struct Registry {
    std::vector<std::shared_ptr<AssetBundle>> open;
};

Registry& OpenBundles() {
    return ProcessState<Registry>();
}

}  // namespace

// Everything that goes away on Unload. `records`, `loaded`, `failed` and `ahead` run in parallel:
// one index means the same asset in all four, and the name maps store those indexes too. `bytes`
// must stay unmoved once the archive is open, because the archive reads straight from it.
struct AssetBundle::Contents {
    std::vector<std::uint8_t> bytes;
    zip_t* archive = nullptr;
    std::vector<AssetRecord> records;
    std::vector<std::shared_ptr<Asset>> loaded;
    std::vector<bool> failed;  // decoding ahead tried and failed
    // Pictures being decoded on a worker (LoadNextTexture); a load of one waits for its result.
    std::vector<std::future<std::optional<Texture2D::Picture>>> ahead;
    // Lower-case full and short names to record indexes, in bundle order.
    std::unordered_map<std::string, std::vector<std::size_t>> byName;
    // Different assets may share a short name, such as "ui/coin.png" and "audio/coin.ogg", hence a
    // list for each key.
    std::unordered_map<std::string, std::vector<std::size_t>> byShortName;

    // The destructor body runs before the members are destroyed, so the archive is closed while
    // `bytes` still exists. Discarding closes it without trying to write anything.
    ~Contents() {
        if (archive) zip_discard(archive);
    }

    // Unpacks one entry completely, or gives nothing if it cannot be read, ends early, runs long
    // or fails its checksum. An empty entry is valid and gives an empty vector.
    std::optional<std::vector<std::uint8_t>> Read(zip_int64_t entry) const {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size limit is tested again here, right before it decides how much memory is
        // allocated.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(entry), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_SIZE) || stat.size > AssetBundle::MAX_ENTRY_BYTES)
            return std::nullopt;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(entry), 0);
        if (!file) return std::nullopt;
        std::vector<std::uint8_t> data(static_cast<std::size_t>(stat.size));
        zip_uint64_t done = 0;
        bool ok = true;
        while (done < stat.size) {
            // One call may deliver fewer bytes than asked for, so the loop goes on until the
            // claimed size is reached. Zero means the data ended too soon and a negative value is
            // an error.
            zip_int64_t n = zip_fread(file, data.data() + done, stat.size - done);
            if (n <= 0) {
                ok = false;
                break;
            }
            done += static_cast<zip_uint64_t>(n);
        }
        // Reading past the end makes the library check the CRC.
        char extra;
        // Exactly 0 is expected: 1 would mean more data than the directory claims, and a negative
        // result reports an error such as a wrong checksum.
        if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
        zip_fclose(file);
        if (!ok) return std::nullopt;
        return data;
    }
};

namespace {

// Parses the index into records; an error text when the bundle is malformed.
std::string ParseIndex(AssetBundle::Contents& contents, std::string& bundleName) {
    // Needs an open archive in `contents`. After an error the records may be half filled and the
    // bundle name already set, so the caller must throw the contents away.
    zip_int64_t indexEntry = zip_name_locate(contents.archive, Detail::BUNDLE_INDEX_ENTRY, 0);
    if (indexEntry < 0) return "no index entry";
    auto indexBytes = contents.Read(indexEntry);
    if (!indexBytes) return "unreadable index entry";
    const std::string_view indexText(reinterpret_cast<const char*>(indexBytes->data()), indexBytes->size());
    // Measured on the raw text, before the parser gets to build a tree from it.
    if (JsonReader::NestsTooDeep(indexText)) return "index with " + JsonReader::TooDeepText();
    Json index = JsonReader::ParseOrDiscard(indexText);
    if (index.is_discarded() || !index.is_object()) return "malformed index";
    auto format = index.find("format");
    if (format == index.end() || !format->is_number_integer() || format->get<int>() != Detail::BUNDLE_FORMAT)
        return "unknown format";
    auto name = index.find("name");
    if (name == index.end() || !name->is_string() || name->get<std::string>().empty())
        return "no bundle name";
    bundleName = name->get<std::string>();
    auto assets = index.find("assets");
    if (assets == index.end() || !assets->is_array()) return "no asset list";
    for (const auto& item : *assets) {
        if (!item.is_object()) return "malformed asset";
        auto assetName = item.find("name");
        auto kindName = item.find("kind");
        if (assetName == item.end() || !assetName->is_string() || assetName->get<std::string>().empty() ||
            kindName == item.end() || !kindName->is_string())
            return "asset without name or kind";
        auto kind = AssetKindFromName(kindName->get<std::string>());
        // One unknown kind rejects the whole bundle; the record is not skipped, which would also
        // shift the indexes that sprites use to name their textures.
        if (!kind) return "unknown asset kind " + kindName->get<std::string>();
        AssetRecord record;
        record.name = assetName->get<std::string>();
        record.lowerName = Lower(record.name);
        record.lowerShortName = Lower(ShortName(record.name));
        record.kind = *kind;
        if (KindHasData(*kind)) {
            auto entry = item.find("entry");
            if (entry == item.end() || !entry->is_string()) return "asset " + record.name + " without data";
            // Resolved to an entry number once, so later loads need no search by name, and a
            // missing entry shows up when the bundle is opened and not at first use.
            record.entry = zip_name_locate(contents.archive, entry->get<std::string>().c_str(), 0);
            if (record.entry < 0) return "missing data of " + record.name;
        }
        switch (*kind) {
            case AssetKind::Template:
                record.templateName = item.value("template", std::string{});
                if (record.templateName.empty())
                    return "template asset " + record.name + " names no template";
                if (auto block = item.find("parameters"); block != item.end()) {
                    if (!block->is_object())
                        return "template asset " + record.name + " has unreadable parameters";
                    // Kept as text, so the record does not depend on the parsed index, which is
                    // gone when this function returns.
                    record.parameters = block->dump();
                }
                break;
            case AssetKind::AudioClip:
                record.format = item.value("format", std::string{});
                break;
            case AssetKind::Sprite: {
                auto texture = item.find("texture");
                if (texture == item.end() || !texture->is_number_unsigned())
                    return "sprite " + record.name + " without texture";
                record.texture = texture->get<std::size_t>();
                // Only records already pushed qualify: the sprite at index 3 can name 0, 1 or 2.
                // This keeps LoadIndex from recursing in a circle, and the kind check is what its
                // cast to Texture2D relies on.
                if (record.texture >= contents.records.size() ||
                    contents.records[record.texture].kind != AssetKind::Texture2D)
                    return "sprite " + record.name + " names no earlier texture";
                // The conditional yields a temporary that the reference keeps alive to the end of
                // this case. Without a rect it is a null value, which NumberAt reads as zeros.
                const Json& rect = item.contains("rect") ? item["rect"] : Json();
                record.rect = {NumberAt(rect, 0), NumberAt(rect, 1), NumberAt(rect, 2), NumberAt(rect, 3)};
                const Json& pivot = item.contains("pivot") ? item["pivot"] : Json();
                record.pivot = {NumberAt(pivot, 0), NumberAt(pivot, 1)};
                if (auto ppu = item.find("pixelsPerUnit"); ppu != item.end() && ppu->is_number())
                    record.pixelsPerUnit = ppu->get<float>();
                if (auto border = item.find("border"); border != item.end())
                    record.border = {NumberAt(*border, 0), NumberAt(*border, 1), NumberAt(*border, 2),
                                     NumberAt(*border, 3)};
                break;
            }
            case AssetKind::Material:
                if (auto properties = item.find("properties"); properties != item.end()) {
                    if (!properties->is_object())
                        return "material " + record.name + " with malformed properties";
                    for (const auto& [key, value] : properties->items()) {
                        if (!value.is_number())
                            return "material " + record.name + " with malformed properties";
                        record.properties[key] = value.get<float>();
                    }
                }
                break;
            default:
                break;
        }
        contents.records.push_back(std::move(record));
    }
    // Sized once the record count is final; from here on these lists are indexed like `records`
    // without bounds checks.
    contents.loaded.resize(contents.records.size());
    contents.failed.resize(contents.records.size());
    contents.ahead.resize(contents.records.size());
    // Ascending order puts the earliest record first in each list, and that is the one LoadByName
    // prefers among equal names.
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        contents.byName[contents.records[i].lowerName].push_back(i);
        contents.byShortName[contents.records[i].lowerShortName].push_back(i);
    }
    return {};
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::TextAsset:
            return "TextAsset";
        case AssetKind::Texture2D:
            return "Texture2D";
        case AssetKind::Sprite:
            return "Sprite";
        case AssetKind::Template:
            return "Template";
        case AssetKind::AudioClip:
            return "AudioClip";
        case AssetKind::SkeletonData:
            return "SkeletonData";
        case AssetKind::Material:
            return "Material";
        case AssetKind::Font:
            return "Font";
        case AssetKind::AssetBundleManifest:
            return "AssetBundleManifest";
    }
    return "";
}

// Matches the exact spelling, case included. The loop counts through the enum's numbers, so they
// must stay without gaps and TextAsset and AssetBundleManifest must remain first and last; a kind
// numbered beyond the manifest would not be found.
std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (int value = static_cast<int>(AssetKind::TextAsset);
         value <= static_cast<int>(AssetKind::AssetBundleManifest); ++value) {
        auto kind = static_cast<AssetKind>(value);
        if (name == AssetKindName(kind)) return kind;
    }
    return std::nullopt;
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<Contents> contents)
    : _name(std::move(name)), _contents(std::move(contents)) {}

// Defined here because destroying the unique_ptr needs the full definition of Contents.
AssetBundle::~AssetBundle() = default;

// Runs the same opening and size checks as LoadFromMemory but registers nothing and does not look
// at the index, so data that passes can still fail to load.
Status AssetBundle::CheckArchive(const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    zip_t* archive = OpenArchive(bytes, problem);
    if (!archive)
        return Error::From(AssetBundleError::NotABundle, "the data is not a bundle (" + problem + ")");
    problem = CheckEntries(archive, bytes.size());
    zip_discard(archive);
    if (!problem.empty())
        return Error::From(AssetBundleError::TooLarge, "the bundle is refused (" + problem + ")");
    return Success();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    auto contents = std::make_unique<Contents>();
    // Moved into its final place before opening, since the archive keeps pointing at this buffer.
    // Moving the unique_ptr later does not move the buffer.
    contents->bytes = std::move(bytes);
    std::string problem;
    contents->archive = OpenArchive(contents->bytes, problem);
    if (!contents->archive) {
        Debug::LogError("AssetBundle: the data is not a bundle (" + problem + ")");
        return nullptr;
    }
    if (problem = CheckEntries(contents->archive, contents->bytes.size()); !problem.empty()) {
        Debug::LogError("AssetBundle: the bundle is refused (" + problem + ")");
        return nullptr;
    }

    std::string name;
    // The sizes have been checked by now, so the index is the first entry to be unpacked. On each
    // early return the unique_ptr closes the archive.
    if (problem = ParseIndex(*contents, name); !problem.empty()) {
        Debug::LogError("AssetBundle: the data is not a bundle (" + problem + ")");
        return nullptr;
    }
    auto& registry = OpenBundles();
    // The name is inside the index, so a duplicate can only be noticed after parsing. The
    // comparison respects case, unlike asset lookups, and the name becomes free again once the
    // other bundle is unloaded.
    for (const auto& open : registry.open) {
        if (open->_name == name) {
            Debug::LogError("AssetBundle: the bundle '" + name +
                            "' can't be loaded because another bundle with the same name is already loaded");
            return nullptr;
        }
    }
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(contents)));
    registry.open.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("AssetBundle: cannot open " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(std::move(bytes));
}

// The whole load runs on the calling thread before this returns; the request is created with the
// finished bundle, or with null if loading failed.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    return std::make_shared<AssetBundleCreateRequest>(LoadFromMemory(std::move(bytes)));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    return std::make_shared<AssetBundleCreateRequest>(LoadFromFile(path));
}

// Returns a copy of the list, so the caller can unload bundles while walking through it.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    return OpenBundles().open;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // A copy: Unload() edits the registry.
    auto open = OpenBundles().open;
    for (auto& bundle : open)
        bundle->Unload(unloadAllObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!_contents) return names;
    for (const auto& record : _contents->records)
        names.push_back(record.name);
    return names;
}

bool AssetBundle::Contains(std::string_view name) const {
    if (!_contents) return false;
    std::string lower = Lower(name);
    return _contents->byName.contains(lower) || _contents->byShortName.contains(lower);
}

// Tries full names before short ones: a record called "coin" wins over "ui/coin.png" when "coin"
// is asked for. Records of another kind are passed over, but the first fit is final, so a null
// from a failed decode is returned without trying further records.
std::shared_ptr<Asset> AssetBundle::LoadByName(std::string_view name, std::optional<AssetKind> kind) {
    if (!_contents) return nullptr;
    std::string lower = Lower(name);
    const auto& records = _contents->records;
    for (const auto* names : {&_contents->byName, &_contents->byShortName}) {
        auto it = names->find(lower);
        if (it == names->end()) continue;
        for (std::size_t i : it->second) {
            if (!kind || records[i].kind == *kind) return LoadIndex(i);
        }
    }
    return nullptr;
}

// Goes through the records in index order and leaves out assets that fail to load. With
// `firstOnly` a failure does not end the search; the next fitting record is tried.
std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAll(std::optional<AssetKind> kind, bool firstOnly) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!_contents) return out;
    for (std::size_t i = 0; i < _contents->records.size(); ++i) {
        if (kind && _contents->records[i].kind != *kind) continue;
        if (auto asset = LoadIndex(i)) {
            out.push_back(std::move(asset));
            if (firstOnly) break;
        }
    }
    return out;
}

// Advances decoding by one step and is meant to be called repeatedly: true means a texture was
// handled or is still in work, false that none is left. `made` is set only in the call that
// completes a texture, so true with a null `made` is normal. One picture is decoded at a time, as
// each call returns to the first unfinished texture.
bool AssetBundle::LoadNextTexture(std::shared_ptr<Texture2D>* made, std::chrono::microseconds wait) {
    if (made) made->reset();
    if (!_contents) return false;
    auto& contents = *_contents;
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        if (contents.records[i].kind != AssetKind::Texture2D || contents.loaded[i] || contents.failed[i])
            continue;
        auto& ahead = contents.ahead[i];
        if (!ahead.valid()) {
            auto data =
                contents.records[i].entry >= 0 ? contents.Read(contents.records[i].entry) : std::nullopt;
            if (!data) {
                contents.failed[i] = true;
                Debug::LogError("AssetBundle: cannot read " + contents.records[i].name + " of " + _name);
                return true;
            }
            // The archive is read on this thread and the worker gets its own copy of the bytes by
            // move, so it never touches the archive or the bundle.
            ahead = std::async(std::launch::async,
                               [bytes = std::move(*data)] { return Texture2D::Decode(bytes); });
        }
        // Not finished within `wait`: the future stays in `ahead`, and the next call finds the
        // same record and waits again. A wait of zero just polls.
        if (ahead.wait_for(wait) != std::future_status::ready) return true;
        auto texture = std::static_pointer_cast<Texture2D>(LoadIndex(i));
        // Without this mark the loop would pick the same broken picture on each call and never
        // reach the textures behind it. LoadIndex does not look at the mark, so a load by name
        // still makes another attempt.
        if (!texture) contents.failed[i] = true;  // not tried again
        if (made) *made = std::move(texture);
        return true;
    }
    return false;
}

// True if at least one record under that name has been built, of whatever kind. A texture still
// decoding on the worker does not count, since it enters `loaded` only through LoadIndex.
bool AssetBundle::IsAssetLoaded(std::string_view name) const {
    if (!_contents) return false;
    const std::string lower = Lower(name);
    for (const auto* names : {&_contents->byName, &_contents->byShortName}) {
        auto it = names->find(lower);
        if (it == names->end()) continue;
        for (std::size_t i : it->second)
            if (_contents->loaded[i]) return true;
    }
    return false;
}

// Builds the asset on first use and caches it, so repeated loads share one object. The contents
// must exist and `index` must be in range; callers see to both. Failures are not cached, so a
// later call tries again.
std::shared_ptr<Asset> AssetBundle::LoadIndex(std::size_t index) {
    auto& contents = *_contents;
    if (contents.loaded[index]) return contents.loaded[index];
    const AssetRecord& record = contents.records[index];
    std::string name = ShortName(record.name);
    std::optional<std::vector<std::uint8_t>> data;
    // A valid future means the bytes were already read and given to the worker, so reading the
    // entry again would be wasted work.
    const bool decodedAhead = record.kind == AssetKind::Texture2D && contents.ahead[index].valid();
    if (record.entry >= 0 && !decodedAhead) {
        data = contents.Read(record.entry);
        if (!data) {
            Debug::LogError("AssetBundle: cannot read " + record.name + " of " + _name);
            return nullptr;
        }
    }
    std::shared_ptr<Asset> asset;
    switch (record.kind) {
        case AssetKind::TextAsset:
            asset = std::make_shared<TextAsset>(std::move(name), std::move(*data));
            break;
        case AssetKind::Texture2D: {
            auto texture = std::make_shared<Texture2D>(0, 0, std::move(name));
            // get() blocks until the worker is done and leaves the future invalid, so its result
            // can be taken only once. A repeat after a failed picture therefore reads and decodes
            // the entry anew.
            auto picture = decodedAhead ? contents.ahead[index].get() : Texture2D::Decode(*data);
            if (picture) texture->Adopt(std::move(*picture));
            if (!picture) {
                Debug::LogError("AssetBundle: " + record.name + " of " + _name + " is not a PNG image");
                return nullptr;
            }
            asset = std::move(texture);
            break;
        }
        case AssetKind::Sprite: {
            // Loads the texture through the cache, so sprites cut from the same sheet share one
            // Texture2D. A texture that cannot be loaded makes the sprite fail too.
            auto texture = std::static_pointer_cast<Texture2D>(LoadIndex(record.texture));
            if (!texture) return nullptr;
            asset = Sprite::Create(std::move(texture), record.rect, record.pivot, record.pixelsPerUnit,
                                   std::move(name), record.border);
            break;
        }
        case AssetKind::Template:
            asset = std::make_shared<TemplateAsset>(std::move(name), record.templateName, record.parameters);
            break;
        case AssetKind::AudioClip:
            asset = std::make_shared<AudioClip>(std::move(name), std::move(*data), record.format);
            break;
        case AssetKind::SkeletonData:
            asset = std::make_shared<SkeletonData>(std::move(name), std::move(*data));
            break;
        case AssetKind::Material:
            asset = std::make_shared<Material>(std::move(name), record.properties);
            break;
        case AssetKind::Font:
            asset = std::make_shared<Font>(std::move(name));
            break;
        case AssetKind::AssetBundleManifest:
            asset = AssetBundleManifest::FromJson(
                std::move(name), std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
            if (!asset) {
                Debug::LogError("AssetBundle: " + record.name + " of " + _name + " is not a manifest");
                return nullptr;
            }
            break;
    }
    contents.loaded[index] = asset;
    return asset;
}

// With true the loaded assets are destroyed even if others still hold them, leaving those holders
// with objects whose IsDestroyed() is true. With false only the bundle's own references go, and
// assets held elsewhere stay usable. A second call does nothing.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!_contents) return;
    if (unloadAllLoadedObjects) {
        for (auto& asset : _contents->loaded) {
            if (asset) asset->Destroy();
        }
    }
    // Has to follow the loop above, which walks `loaded`. If a picture is still being decoded,
    // this waits for it, because the destructor of a future from std::async blocks until its task
    // has ended.
    _contents.reset();
    auto& open = OpenBundles().open;
    auto it =
        std::find_if(open.begin(), open.end(), [this](const auto& bundle) { return bundle.get() == this; });
    if (it == open.end()) return;
    // The registry may hold the last reference; keep this alive until the call returns.
    auto protector = std::move(*it);
    open.erase(it);
}

}  // namespace Engine
