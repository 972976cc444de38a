/*
 * Collects assets in memory and writes them out as a ZIP archive: a JSON index entry first, then a
 * data entry for each asset that carries bytes. The Add methods only store an Entry and return its
 * position. Sprites refer to their texture by that position and data entries are named after it,
 * so entries are only ever appended. Checks wait until Build, which validates and describes the
 * assets in one pass and fills a MemoryArchive in a second. Build changes nothing in the builder.
 */
#include "Assets/AssetBundleBuilder.h"

#include <zip.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "Assets/AssetBundleFormat.h"
#include "Assets/Texture2D.h"
#include "Json/Json.h"

namespace Engine {
namespace {

// A fixed time stamp keeps the archive bytes the same from build to build.
constexpr time_t FIXED_MTIME = 946684800;  // 2000-01-01 00:00:00 UTC

// Counted before compression: data of 1023 bytes is stored as it is, data of 1024 bytes is
// deflated.
constexpr std::size_t MIN_DEFLATE_BYTES = 1024;

constexpr std::uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Looks at the leading signature alone; the picture itself is not decoded. The size test has to
// come first, since std::equal would read past the end of a shorter vector.
bool LooksLikePng(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= sizeof(PNG_SIGNATURE) &&
           std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin());
}

Error BuildError(AssetBundleBuildError code, std::string message) {
    return Error::From(code, std::move(message));
}

// An archive written into memory; owns the source until the bytes are taken.
class MemoryArchive {
public:
    // Opens an archive over an empty, growable memory source. Either step can fail, which leaves
    // _archive null and Ok() false.
    MemoryArchive() {
        zip_error_init(&_error);
        _source = zip_source_buffer_create(nullptr, 0, 0, &_error);
        if (_source) _archive = zip_open_from_source(_source, ZIP_TRUNCATE, &_error);
        // zip_open_from_source takes over the source only when it succeeds, so after a failed open
        // it is still ours to free.
        if (_source && !_archive) {
            zip_source_free(_source);
            _source = nullptr;
        }
        // Closing or discarding the archive drops the archive's reference to the source. This
        // second reference keeps the written bytes readable in Finish() and is released by the
        // destructor.
        if (_archive) zip_source_keep(_source);
    }
    // After a successful close only the kept source reference is left to release. Otherwise the
    // archive is discarded first, along with whatever was added to it.
    ~MemoryArchive() {
        if (_archive) zip_discard(_archive);
        if (_source) zip_source_free(_source);
        zip_error_fini(&_error);
    }
    MemoryArchive(const MemoryArchive&) = delete;
    MemoryArchive& operator=(const MemoryArchive&) = delete;

    // Add and Finish pass _archive on without a check, so this must be true before either is
    // called.
    [[nodiscard]] bool Ok() const { return _archive != nullptr; }

    // `data` must stay alive until Finish().
    bool Add(const std::string& name, const std::vector<std::uint8_t>& data, bool compress) {
        // The final 0 leaves the buffer with the caller: libzip neither copies nor frees it, and
        // reads it only when the archive is closed.
        zip_source_t* part =
            zip_source_buffer(_archive, data.empty() ? nullptr : data.data(), data.size(), 0);
        if (!part) return false;
        zip_int64_t index = zip_file_add(_archive, name.c_str(), part, ZIP_FL_ENC_UTF_8);
        // zip_file_add owns the part only on success; a refused part has to be freed here.
        if (index < 0) {
            zip_source_free(part);
            return false;
        }
        auto i = static_cast<zip_uint64_t>(index);
        return zip_set_file_compression(_archive, i, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) == 0 &&
               zip_file_set_mtime(_archive, i, FIXED_MTIME, 0) == 0;
    }

    // The archive is written by zip_close, which is when the added buffers are read. The result is
    // then fetched from the source by seeking to its end for the size, going back to the start and
    // reading it whole. Can succeed only once, as the archive is gone after the close.
    std::optional<std::vector<std::uint8_t>> Finish() {
        if (zip_close(_archive) != 0) return std::nullopt;
        // A successful zip_close has freed the archive, so the destructor must not discard it
        // again. After a failed close the pointer stays set and the destructor does discard it.
        _archive = nullptr;
        if (zip_source_open(_source) != 0) return std::nullopt;
        std::vector<std::uint8_t> bytes;
        bool ok = zip_source_seek(_source, 0, SEEK_END) == 0;
        // The -1 carries a failed seek into the size test below.
        zip_int64_t size = ok ? zip_source_tell(_source) : -1;
        ok = size >= 0 && zip_source_seek(_source, 0, SEEK_SET) == 0;
        if (ok) {
            bytes.resize(static_cast<std::size_t>(size));
            // A short read counts as a failure, so a truncated archive is not returned.
            ok = zip_source_read(_source, bytes.data(), bytes.size()) == size;
        }
        zip_source_close(_source);
        if (!ok) return std::nullopt;
        return bytes;
    }

private:
    zip_error_t _error;
    zip_source_t* _source = nullptr;
    zip_t* _archive = nullptr;
};

}  // namespace

AssetBundleBuilder::AssetBundleBuilder(std::string bundleName) : _bundleName(std::move(bundleName)) {}

// Leaves hasData false even when bytes are passed; the callers that want a data entry set it
// themselves.
AssetBundleBuilder::Entry AssetBundleBuilder::MakeEntry(std::string name, AssetKind kind,
                                                        std::vector<std::uint8_t> data) {
    Entry entry;
    entry.name = std::move(name);
    entry.kind = kind;
    entry.data = std::move(data);
    return entry;
}

// The returned index stays valid because nothing is inserted before or removed. The third asset
// added gets 2, and its bytes, if it has some, are stored as data/2.
std::size_t AssetBundleBuilder::Add(Entry entry) {
    _assets.push_back(std::move(entry));
    return _assets.size() - 1;
}

std::size_t AssetBundleBuilder::AddText(std::string name, std::string_view text) {
    return AddBytes(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::size_t AssetBundleBuilder::AddBytes(std::string name, std::vector<std::uint8_t> bytes) {
    Entry entry = MakeEntry(std::move(name), AssetKind::TextAsset, std::move(bytes));
    // Set apart from the bytes, so an empty text still gets a data entry and differs from an asset
    // that has none.
    entry.hasData = true;
    return Add(std::move(entry));
}

std::size_t AssetBundleBuilder::AddTexture(std::string name, std::vector<std::uint8_t> pngBytes) {
    Entry entry = MakeEntry(std::move(name), AssetKind::Texture2D, std::move(pngBytes));
    entry.hasData = true;
    return Add(std::move(entry));
}

std::size_t AssetBundleBuilder::AddTexture(std::string name, const Texture2D& texture) {
    return AddTexture(std::move(name), texture.EncodeToPNG());
}

// The texture index is taken as given here; Build rejects one that does not point to an earlier
// texture.
std::size_t AssetBundleBuilder::AddSprite(std::string name, std::size_t texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit, Vector4 border) {
    Entry entry = MakeEntry(std::move(name), AssetKind::Sprite);
    entry.border = border;
    entry.texture = texture;
    entry.rect = rect;
    entry.pivot = pivot;
    entry.pixelsPerUnit = pixelsPerUnit;
    return Add(std::move(entry));
}

// The parameters stay text until Build parses them, so malformed JSON is reported there and not
// here.
std::size_t AssetBundleBuilder::AddTemplate(std::string name, std::string templateName,
                                            std::string parameters) {
    Entry entry = MakeEntry(std::move(name), AssetKind::Template);
    entry.templateName = std::move(templateName);
    entry.parameters = std::move(parameters);
    return Add(std::move(entry));
}

std::size_t AssetBundleBuilder::AddAudioClip(std::string name, std::vector<std::uint8_t> bytes,
                                             std::string format) {
    Entry entry = MakeEntry(std::move(name), AssetKind::AudioClip, std::move(bytes));
    entry.hasData = true;
    entry.format = std::move(format);
    return Add(std::move(entry));
}

std::size_t AssetBundleBuilder::AddSkeletonData(std::string name, std::vector<std::uint8_t> bytes) {
    Entry entry = MakeEntry(std::move(name), AssetKind::SkeletonData, std::move(bytes));
    entry.hasData = true;
    return Add(std::move(entry));
}

// Properties travel in the index itself, so a material has no data entry.
std::size_t AssetBundleBuilder::AddMaterial(std::string name, Material::Properties properties) {
    Entry entry = MakeEntry(std::move(name), AssetKind::Material);
    entry.properties = std::move(properties);
    return Add(std::move(entry));
}

std::size_t AssetBundleBuilder::AddFont(std::string name) {
    return Add(MakeEntry(std::move(name), AssetKind::Font));
}

// The manifest's JSON is stored as the asset's data entry, not merged into the bundle's index.
std::size_t AssetBundleBuilder::AddManifest(std::string name,
                                            const std::vector<AssetBundleManifestEntry>& entries) {
    std::string json = AssetBundleManifest::ToJson(entries);
    Entry entry = MakeEntry(std::move(name), AssetKind::AssetBundleManifest,
                            std::vector<std::uint8_t>(json.begin(), json.end()));
    entry.hasData = true;
    return Add(std::move(entry));
}

// The whole index is composed before the archive is opened, so a bad asset ends the build with
// nothing written. The first problem in index order is the one reported.
Result<std::vector<std::uint8_t>> AssetBundleBuilder::Build() const {
    if (_bundleName.empty()) return BuildError(AssetBundleBuildError::EmptyName, "a bundle needs a name");
    Json assets = Json::array();
    // Keyed by name and kind together: a texture and a sprite may both be called "icon", two
    // textures may not.
    std::set<std::pair<std::string, AssetKind>> seen;
    for (std::size_t i = 0; i < _assets.size(); ++i) {
        const Entry& entry = _assets[i];
        if (entry.name.empty())
            return BuildError(AssetBundleBuildError::EmptyName,
                              "an asset of " + _bundleName + " has no name");
        if (!seen.insert({entry.name, entry.kind}).second)
            return BuildError(
                AssetBundleBuildError::DuplicateAsset,
                "two " + std::string(AssetKindName(entry.kind)) + " assets named " + entry.name);
        Json item = {{"name", entry.name}, {"kind", AssetKindName(entry.kind)}};
        if (entry.hasData) item["entry"] = Detail::BundleDataEntry(i);
        switch (entry.kind) {
            case AssetKind::Texture2D:
                if (!LooksLikePng(entry.data))
                    return BuildError(AssetBundleBuildError::BadTexture,
                                      "texture " + entry.name + " is not PNG");
                break;
            case AssetKind::Sprite:
                // The range test runs first and guards the lookup after it. The sprite at index 3
                // may name 0 to 2, but neither itself nor a later asset.
                if (entry.texture >= i || _assets[entry.texture].kind != AssetKind::Texture2D)
                    return BuildError(AssetBundleBuildError::BadTexture,
                                      "sprite " + entry.name + " does not name an earlier texture");
                item["texture"] = entry.texture;
                item["rect"] = {entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height};
                item["pivot"] = {entry.pivot.x, entry.pivot.y};
                item["pixelsPerUnit"] = entry.pixelsPerUnit;
                // Written only when set, so bundles of sprites without one stay as they were.
                if (entry.border != Vector4{})
                    item["border"] = {entry.border.x, entry.border.y, entry.border.z, entry.border.w};
                break;
            case AssetKind::Template:
                item["template"] = entry.templateName;
                if (!entry.parameters.empty()) {
                    // With exceptions turned off, malformed text comes back as a discarded value.
                    // Valid JSON that is not an object, such as an array, is refused as well.
                    Json block = Json::parse(entry.parameters, nullptr, false);
                    if (block.is_discarded() || !block.is_object())
                        return BuildError(AssetBundleBuildError::BadParameters,
                                          "template " + entry.name + " parameters are not a JSON object");
                    item["parameters"] = std::move(block);
                }
                break;
            case AssetKind::AudioClip:
                item["format"] = entry.format;
                break;
            case AssetKind::Material: {
                Json properties = Json::object();
                for (const auto& [key, value] : entry.properties)
                    properties[key] = value;
                item["properties"] = std::move(properties);
                break;
            }
            // The remaining kinds are fully described by name, kind and, where they have one, the
            // data entry.
            default:
                break;
        }
        assets.push_back(std::move(item));
    }
    std::string indexText =
        Json{{"format", Detail::BUNDLE_FORMAT}, {"name", _bundleName}, {"assets", assets}}.dump();
    // Must outlive the archive's use of it, since Add keeps only a pointer to the bytes.
    std::vector<std::uint8_t> index(indexText.begin(), indexText.end());

    MemoryArchive archive;
    if (!archive.Ok() || !archive.Add(Detail::BUNDLE_INDEX_ENTRY, index, true))
        return BuildError(AssetBundleBuildError::ArchiveFailed, "cannot write the archive of " + _bundleName);
    // Counts assets without data too, so the entry names match those put in the index: a texture,
    // a sprite and a text give data/0 and data/2.
    for (std::size_t i = 0; i < _assets.size(); ++i) {
        const Entry& entry = _assets[i];
        if (!entry.hasData) continue;
        // PNG is compressed already, and inflating tiny entries costs more than it saves.
        bool compress = entry.kind != AssetKind::Texture2D && entry.data.size() >= MIN_DEFLATE_BYTES;
        if (!archive.Add(Detail::BundleDataEntry(i), entry.data, compress))
            return BuildError(AssetBundleBuildError::ArchiveFailed,
                              "cannot add " + entry.name + " to " + _bundleName);
    }
    auto bytes = archive.Finish();
    if (!bytes)
        return BuildError(AssetBundleBuildError::ArchiveFailed,
                          "cannot finish the archive of " + _bundleName);
    return std::move(*bytes);
}

}  // namespace Engine
