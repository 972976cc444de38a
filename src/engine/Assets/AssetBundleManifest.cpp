/*
 * Keeps a list of bundles with their hashes and dependency names, and converts it to and from
 * JSON. The lookups by bundle name go through Find and hand back copies, which stay usable after
 * the manifest releases its entries. ToJson and FromJson share the keys "bundles", "name", "hash",
 * "direct" and "all", so a key changed in one must be changed in the other.
 */
#include "Assets/AssetBundleManifest.h"

#include "Json/Json.h"
#include "Json/JsonReader.h"

namespace Engine {
namespace {

// A missing key counts as an empty list; a value that is not an array of strings is a failure.
// Names read before a bad item remain in `out`, so the caller has to drop it on failure, as
// FromJson does.
bool ReadNames(const Json& json, const char* key, std::vector<std::string>& out) {
    auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& item : *it) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

AssetBundleManifest::AssetBundleManifest(std::string name, std::vector<AssetBundleManifestEntry> entries)
    : Asset(KIND, std::move(name)), _entries(std::move(entries)) {}

// Exact, case-sensitive match; the first entry wins if a name is listed twice. The pointer is good
// only while _entries is unchanged.
const AssetBundleManifestEntry* AssetBundleManifest::Find(std::string_view bundleName) const {
    for (const auto& entry : _entries) {
        if (entry.name == bundleName) return &entry;
    }
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries)
        names.push_back(entry.name);
    return names;
}

// Returns the list as stored; it is not worked out from the direct dependencies.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    const auto* entry = Find(bundleName);
    return entry ? entry->allDependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const auto* entry = Find(bundleName);
    return entry ? entry->directDependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const auto* entry = Find(bundleName);
    return entry ? entry->hash : std::string{};
}

std::string AssetBundleManifest::ToJson(const std::vector<AssetBundleManifestEntry>& entries) {
    Json bundles = Json::array();
    for (const auto& entry : entries) {
        bundles.push_back(Json{{"name", entry.name},
                               {"hash", entry.hash},
                               {"direct", entry.directDependencies},
                               {"all", entry.allDependencies}});
    }
    return Json{{"bundles", std::move(bundles)}}.dump();
}

// All or nothing: one malformed item rejects the whole manifest, so no bundle goes missing
// unnoticed. An empty "bundles" array is valid and gives a manifest without entries.
std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(std::string name, std::string_view text) {
    Json json = JsonReader::ParseOrDiscard(text);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    auto bundles = json.find("bundles");
    if (bundles == json.end() || !bundles->is_array()) return nullptr;
    std::vector<AssetBundleManifestEntry> entries;
    for (const auto& item : *bundles) {
        if (!item.is_object()) return nullptr;
        auto bundleName = item.find("name");
        if (bundleName == item.end() || !bundleName->is_string()) return nullptr;
        AssetBundleManifestEntry entry;
        entry.name = bundleName->get<std::string>();
        // The hash is optional, and one of the wrong type is read as empty, whereas a bad name or
        // dependency list fails the parse.
        if (auto hash = item.find("hash"); hash != item.end() && hash->is_string())
            entry.hash = hash->get<std::string>();
        if (!ReadNames(item, "direct", entry.directDependencies) ||
            !ReadNames(item, "all", entry.allDependencies))
            return nullptr;
        entries.push_back(std::move(entry));
    }
    return std::make_shared<AssetBundleManifest>(std::move(name), std::move(entries));
}

}  // namespace Engine
