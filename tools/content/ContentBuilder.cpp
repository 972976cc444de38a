/*
 * Turns registered resource sets, built-in files and settings into a content tree on disk. The Add
 * methods of ResourceSet only collect; Build does the checking and returns the first problem as an
 * error. For each version it plans the bundles, checks names and dependencies, produces the bytes
 * to store and hashes them, then makes a manifest and a CSV catalogue per catalogue name. That
 * order matters because files are named by their hash, which manifests and catalogues quote.
 * Everything is gathered in memory and written last, so a validation error leaves the disk
 * untouched.
 */
#include "content/ContentBuilder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "content/ContentHashes.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;
using Engine::Error;

Error Fail(ContentError code, std::string message) {
    return Error::From(code, std::move(message));
}

// Accepts ASCII letters, digits, "_", "-" and "." only, so slashes, spaces and commas are out. "."
// and ".." are refused because they would move around in the tree, but dots inside a name, as in
// "1.0.0", are fine.
bool IsValidSegment(std::string_view segment, bool lowerOnly) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
                  (!lowerOnly && c >= 'A' && c <= 'Z');
        if (!ok) return false;
    }
    return true;
}

bool IsKnownCatalogue(std::string_view catalogue) {
    return catalogue == CATALOGUE_INITIAL || catalogue == CATALOGUE_PARTIAL;
}

// The types whose bytes are stored as a scrambled asset bundle. "raw" is missing here because
// Build accepts it separately and stores its bytes as they are.
bool IsAssetBundleType(std::string_view type) {
    return type == "assetBundle" || type == "zip" || type == "master";
}

// A bundle on its way through Build. The first fields are copied from the source; allDependencies,
// stored and hash are filled in by later steps and are empty until then.
struct PlannedBundle {
    // Points into the ResourceSet. Null for the bundles Build makes itself, the master bundle and
    // the manifests.
    const ResourceSet::Bundle* source = nullptr;
    std::string name;
    std::string catalogue;
    std::string bundleType;
    std::vector<std::string> dependencies;
    std::vector<std::string> allDependencies;
    // The bytes as they go to disk, after scrambling where that applies; `hash` and the size in
    // the catalogue are taken from these.
    std::vector<std::uint8_t> stored;
    std::string hash;
};

// A file waiting to be written; the path is relative to the output root.
struct PlannedFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// Empty parts are skipped and leave no slash behind: "", "3" and "Android" give "3/Android". This
// is how an empty resource root works.
std::string JoinPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (auto part : parts) {
        if (part.empty()) continue;
        if (!path.empty()) path += '/';
        path += part;
    }
    return path;
}

// Full dependency lists, deepest first, each name once; fails on a cycle.
Engine::Status ResolveDependencies(std::vector<PlannedBundle>& bundles) {
    // Needs unique names and dependencies that all exist: `at` below throws for an unknown name.
    // Build checks both before it calls this.
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < bundles.size(); ++i)
        index[bundles[i].name] = i;
    // Visiting means the bundle is on the path being followed, so meeting it again is a cycle.
    // Done means its list in `all` is final and can be reused without another walk.
    enum class Mark { None, Visiting, Done };
    std::vector<Mark> marks(bundles.size(), Mark::None);
    std::vector<std::vector<std::string>> all(bundles.size());
    std::string cycle;
    std::function<bool(std::size_t, std::vector<std::string>&)> visit = [&](std::size_t i,
                                                                            std::vector<std::string>& path) {
        if (marks[i] == Mark::Done) return true;
        if (marks[i] == Mark::Visiting) {
            // Spells out the way to the repeated bundle: if a needs b and b needs a, the message
            // ends in "a -> b -> a".
            for (const auto& step : path)
                cycle += step + " -> ";
            cycle += bundles[i].name;
            return false;
        }
        marks[i] = Mark::Visiting;
        path.push_back(bundles[i].name);
        std::vector<std::string> list;
        std::set<std::string> seen;
        // Puts a dependency's own needs before the dependency. If a needs b and c, and both need
        // d, the list of a becomes d, b, c, with the second d dropped by `seen`.
        for (const auto& dependency : bundles[i].dependencies) {
            std::size_t d = index.at(dependency);
            if (!visit(d, path)) return false;
            for (const auto& deeper : all[d]) {
                if (seen.insert(deeper).second) list.push_back(deeper);
            }
            if (seen.insert(dependency).second) list.push_back(dependency);
        }
        path.pop_back();
        all[i] = std::move(list);
        marks[i] = Mark::Done;
        return true;
    };
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        std::vector<std::string> path;
        if (!visit(i, path)) return Fail(ContentError::DependencyCycle, "dependency cycle: " + cycle);
    }
    // Moved out only after all visits, because a visit reads the finished lists of other bundles
    // from `all`.
    for (std::size_t i = 0; i < bundles.size(); ++i)
        bundles[i].allDependencies = std::move(all[i]);
    return Engine::Success();
}

}  // namespace

bool IsValidPath(std::string_view name, bool lowerOnly) {
    // Only the two ends need a test of their own; a double slash inside the name gives an empty
    // segment, which IsValidSegment refuses.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    while (true) {
        auto slash = name.find('/');
        // When no slash is left, `slash` is npos and substr takes the whole rest, so the last
        // segment is checked before returning true.
        if (!IsValidSegment(name.substr(0, slash), lowerOnly)) return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

bool IsValidBundleName(std::string_view name) {
    return IsValidPath(name, true);
}

// The returned reference stays valid as more bundles are added: the builder is held by a
// unique_ptr, so growth of `_bundles` moves the pointer and not the builder.
Engine::AssetBundleBuilder& ResourceSet::AddAssetBundle(std::string name, std::string catalogue,
                                                        std::vector<std::string> dependencies,
                                                        std::string bundleType) {
    Bundle bundle;
    // Must come before `name` is moved on the next line, or the builder would get a moved-from
    // string.
    bundle.assets = std::make_unique<Engine::AssetBundleBuilder>(name);
    bundle.name = std::move(name);
    bundle.catalogue = std::move(catalogue);
    bundle.bundleType = std::move(bundleType);
    bundle.dependencies = std::move(dependencies);
    _bundles.push_back(std::move(bundle));
    return *_bundles.back().assets;
}

// Leaves `assets` null, so Build has to tell raw bundles apart by their type before it touches the
// builder.
void ResourceSet::AddRawBundle(std::string name, std::string catalogue, std::vector<std::uint8_t> bytes) {
    Bundle bundle;
    bundle.name = std::move(name);
    bundle.catalogue = std::move(catalogue);
    bundle.bundleType = "raw";
    bundle.rawBytes = std::move(bytes);
    _bundles.push_back(std::move(bundle));
}

void ResourceSet::AddMasterTable(std::string tableKey, std::vector<std::uint8_t> bytes) {
    _hasMaster = true;
    // Adding the same key again replaces the earlier bytes.
    _master[std::move(tableKey)] = std::move(bytes);
}

// Returns the first match, or null; the pointer is good only while the report's bundle list is
// unchanged. An empty catalogue matches either one, which is enough for ordinary bundles as their
// names are unique within a version. The manifest has the same name in both catalogues, so it
// needs the catalogue to be told apart.
const BuiltBundle* ContentReport::Find(std::string_view version, std::string_view name,
                                       std::string_view catalogue) const {
    for (const auto& bundle : bundles) {
        if (bundle.version == version && bundle.name == name &&
            (catalogue.empty() || bundle.catalogue == catalogue))
            return &bundle;
    }
    return nullptr;
}

// The sets are held by pointer, so the returned reference survives later calls. The version text
// is checked only in Build.
ResourceSet& ContentBuilder::AddResourceVersion(std::string version) {
    _versions.push_back(std::make_unique<ResourceSet>(std::move(version)));
    return *_versions.back();
}

Engine::Result<ContentReport> ContentBuilder::Build(const std::string& outputRoot) const {
    ContentReport report;
    // Collects all output, so that writing starts only after every version has been checked and
    // built.
    std::vector<PlannedFile> files;

    if (!IsValidSegment(_options.appVersion, false))
        return Fail(ContentError::BadSource, "bad application version: " + _options.appVersion);
    if (_settings) {
        report.settingsPath = JoinPath({SETTINGS_FOLDER, _options.appVersion, SETTINGS_FILE});
        files.push_back(
            {report.settingsPath, std::vector<std::uint8_t>(_settings->begin(), _settings->end())});
    }
    for (const auto& [path, bytes] : _builtIns) {
        // Built-in resources keep the engine's mixed-case folder names.
        if (!IsValidPath(path, false))
            return Fail(ContentError::BadSource, "bad built-in resource path: " + path);
        report.builtInPaths.push_back(JoinPath({PACKAGE_RESOURCES_FOLDER, path}));
        files.push_back({report.builtInPaths.back(), bytes});
    }
    for (const auto& [path, bytes] : _packageFiles) {
        if (!IsValidPath(path, false)) return Fail(ContentError::BadSource, "bad package file path: " + path);
        report.builtInPaths.push_back(JoinPath({PACKAGE_FOLDER, path}));
        files.push_back({report.builtInPaths.back(), bytes});
    }
    std::string resourceRoot = _options.resourceRoot;
    // "assets//" becomes "assets". A root of slashes only becomes empty, and the versions then sit
    // directly in the output root. A leading slash before a name is an error, as its first segment
    // is empty.
    while (!resourceRoot.empty() && resourceRoot.back() == '/')
        resourceRoot.pop_back();
    if (!resourceRoot.empty()) {
        std::string_view rest = resourceRoot;
        while (true) {
            auto slash = rest.find('/');
            if (!IsValidSegment(rest.substr(0, slash), false))
                return Fail(ContentError::BadSource, "bad resource root: " + _options.resourceRoot);
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
    }

    std::set<std::string> versionsSeen;
    for (const auto& set : _versions) {
        const std::string& version = set->Version();
        if (!IsValidSegment(version, false))
            return Fail(ContentError::BadSource, "bad resource version: " + version);
        // Two sets with one version would write into the same folders.
        if (!versionsSeen.insert(version).second)
            return Fail(ContentError::BadSource, "resource version listed twice: " + version);

        std::vector<PlannedBundle> bundles;
        for (const auto& source : set->Bundles()) {
            PlannedBundle planned;
            planned.source = &source;
            planned.name = source.name;
            planned.catalogue = source.catalogue;
            planned.bundleType = source.bundleType;
            planned.dependencies = source.dependencies;
            bundles.push_back(std::move(planned));
        }
        if (set->HasMasterBundle()) {
            PlannedBundle master;
            master.name = std::string(MASTER_BUNDLE);
            master.catalogue = std::string(CATALOGUE_INITIAL);
            master.bundleType = "master";
            bundles.push_back(std::move(master));
        }

        // Holds pointers into `bundles`, so that vector must not grow from here on; this is why
        // the master bundle is appended first.
        std::map<std::string, const PlannedBundle*> byName;
        for (const auto& bundle : bundles) {
            if (!IsValidBundleName(bundle.name))
                return Fail(ContentError::BadBundleName, "bad bundle name: " + bundle.name);
            // The manifest name is reserved, as Build adds a bundle of that name to each
            // catalogue. A source named like the master bundle is caught as a duplicate when the
            // set has master tables.
            if (bundle.name == MANIFEST_BUNDLE || !byName.emplace(bundle.name, &bundle).second)
                return Fail(ContentError::DuplicateBundle, "bundle named twice: " + bundle.name);
            if (!IsKnownCatalogue(bundle.catalogue))
                return Fail(ContentError::UnknownCatalogue,
                            "unknown catalogue " + bundle.catalogue + " of " + bundle.name);
            if (bundle.bundleType != "raw" && !IsAssetBundleType(bundle.bundleType))
                return Fail(ContentError::UnknownBundleType,
                            "unknown bundle type " + bundle.bundleType + " of " + bundle.name);
        }
        for (const auto& bundle : bundles) {
            for (const auto& dependency : bundle.dependencies) {
                auto it = byName.find(dependency);
                if (it == byName.end())
                    return Fail(ContentError::MissingDependency,
                                bundle.name + " depends on unknown " + dependency);
                // An initial bundle may need a partial one only when the option allows it. The
                // other direction, partial on initial, is accepted without it.
                if (!_options.allowInitialToPartial && bundle.catalogue == CATALOGUE_INITIAL &&
                    it->second->catalogue == CATALOGUE_PARTIAL)
                    return Fail(ContentError::InitialDependsOnPartial,
                                "initial bundle " + bundle.name + " depends on partial " + dependency);
            }
        }
        // Comes after the loop above because resolving relies on every dependency name being
        // known.
        if (auto resolved = ResolveDependencies(bundles); !resolved) return resolved.GetError();

        for (auto& bundle : bundles) {
            if (bundle.bundleType == "raw") {
                bundle.stored = bundle.source->rawBytes;
            } else {
                // Starts as an error only to have a value; both branches below assign it before it
                // is read.
                Engine::Result<std::vector<std::uint8_t>> built = Error{};
                if (bundle.source) {
                    built = bundle.source->assets->Build();
                } else {
                    Engine::AssetBundleBuilder master(bundle.name);
                    for (const auto& [key, bytes] : set->MasterTables()) {
                        // Looser than IsValidPath, since a key becomes an asset name inside the
                        // bundle and not a file path: only an empty key, a leading slash and ".."
                        // are refused.
                        if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos)
                            return Fail(ContentError::BadTableKey, "bad master table key: " + key);
                        master.AddBytes(
                            std::string(MASTER_ASSET_PREFIX) + key + std::string(MASTER_ASSET_SUFFIX), bytes);
                    }
                    built = master.Build();
                }
                if (!built)
                    return Fail(ContentError::BundleBuildFailed,
                                bundle.name + ": " + built.GetError().message);
                bundle.stored = std::move(built).Value();
                ScrambleBundle(bundle.stored, _options.scrambleKey, _options.scrambleLength);
            }
            // Hashed after scrambling, so the hash describes the bytes a client downloads.
            // Swapping the two steps would make file names and contents disagree.
            bundle.hash = AcceptanceHash(bundle.name, bundle.stored);
        }

        // Both catalogues are written for every version, even when no bundle belongs to one; it
        // then lists just its manifest.
        for (std::string_view catalogue : {CATALOGUE_INITIAL, CATALOGUE_PARTIAL}) {
            std::string root = JoinPath({resourceRoot, version, CONTENT_PLATFORM, catalogue});
            // Holds the bundles of this catalogue only, but their dependency lists may name
            // bundles of the other one. The manifest does not list itself.
            std::vector<Engine::AssetBundleManifestEntry> entries;
            for (const auto& bundle : bundles) {
                if (bundle.catalogue == catalogue)
                    entries.push_back(
                        {bundle.name, bundle.hash, bundle.dependencies, bundle.allDependencies});
            }
            Engine::AssetBundleBuilder manifestBuilder{std::string(MANIFEST_BUNDLE)};
            manifestBuilder.AddManifest(std::string(MANIFEST_ASSET), entries);
            auto manifestBytes = manifestBuilder.Build();
            if (!manifestBytes)
                return Fail(ContentError::BundleBuildFailed, "root: " + manifestBytes.GetError().message);
            PlannedBundle manifest;
            manifest.name = std::string(MANIFEST_BUNDLE);
            manifest.catalogue = std::string(catalogue);
            manifest.bundleType = "assetBundle";
            manifest.stored = std::move(manifestBytes).Value();
            ScrambleBundle(manifest.stored, _options.scrambleKey, _options.scrambleLength);
            manifest.hash = AcceptanceHash(manifest.name, manifest.stored);

            std::string csv = std::string(CATALOGUE_HEADER) + "\n";
            // Ids restart at 1 in each catalogue, and the manifest takes 1 because it is added
            // first.
            int id = 1;
            auto add = [&](const PlannedBundle& bundle) {
                // Fields are joined without quoting. That works because checked names cannot
                // contain a comma and types come from a fixed set.
                csv += std::to_string(id++) + "," + bundle.name + "," + bundle.hash + "," +
                       bundle.bundleType + "," + std::to_string(bundle.stored.size()) + "\n";
                // The stored file is named by its hash alone; the catalogue row is what links the
                // bundle name to it.
                BuiltBundle built{version,
                                  std::string(catalogue),
                                  bundle.name,
                                  bundle.bundleType,
                                  bundle.hash,
                                  bundle.stored.size(),
                                  JoinPath({root, bundle.hash}),
                                  bundle.allDependencies};
                report.bundles.push_back(built);
                files.push_back({built.path, bundle.stored});
            };
            add(manifest);
            for (const auto& bundle : bundles) {
                if (bundle.catalogue == catalogue) add(bundle);
            }
            std::string cataloguePath = JoinPath({root, CatalogueFileName(catalogue)});
            report.catalogues[{version, std::string(catalogue)}] = cataloguePath;
            files.push_back({cataloguePath, std::vector<std::uint8_t>(csv.begin(), csv.end())});
        }
    }

    // Existing files at these paths are overwritten and others in the output root are left alone.
    // If a write fails, the files written before it stay.
    for (const auto& file : files) {
        fs::path path = fs::path(outputRoot) / file.path;
        std::error_code ec;
        // The error code is not looked at: if the folder could not be made, opening the file fails
        // and the check below reports it.
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        // Closing flushes the buffer, so an error that appears only then, such as a full disk, is
        // still seen by the check after it.
        out.close();
        if (!out) return Fail(ContentError::WriteFailed, "cannot write " + path.string());
    }
    return report;
}

}  // namespace Tools
