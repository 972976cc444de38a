/*
 * Resolves assets by path and kind from code registrations, templates and files under the
 * Resources folder. A single load tries registrations first, then either the template list or, for
 * a path that passes the safety check, the file cache and the disk. Both bulk loads gather
 * registered entries themselves and send the rest through the single load, so the same precedence
 * and cache apply to them. Registrations and cached files live in one shared state, but unloading
 * touches only the cache.
 */
#include "Core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

#include "Assets/AudioClip.h"
#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Assets/TextAsset.h"
#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "Base/ProcessState.h"
#include "Core/Application.h"
#include "Core/Templates.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// One path can hold several assets of different kinds, so "ui/a" as Texture2D and as Sprite are
// separate entries. Comparing path before kind also fixes the result order of the LoadAll that
// takes no kind.
struct Key {
    std::string path;
    AssetKind kind;
    bool operator<(const Key& o) const { return std::tie(path, kind) < std::tie(o.path, o.kind); }
};

struct ResourceState {
    std::map<Key, std::shared_ptr<Asset>> registered;
    std::map<Key, std::shared_ptr<Asset>> cache;
};

ResourceState& R() {
    return ProcessState<ResourceState>();
}

// Resource paths are relative and stay inside the resources folder.
bool SafePath(std::string_view path) {
    // Backslashes are refused so that '/' is the only separator the segment check below has to
    // split on.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Only a whole ".." segment is refused: "a/../b" fails at its second part, while "a..b"
    // passes. The bound includes path.size() so that a trailing slash, as in "a/", ends on an
    // empty last part.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        auto part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

fs::path ResourcesRoot() {
    return fs::path(Application::StreamingAssetsPath()) / "Resources";
}

std::string LastSegment(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Pictures are PNG files, sounds WAV or Ogg files; other kinds take any file but a PNG.
bool FileFits(const fs::path& file, AssetKind kind) {
    auto ext = file.extension();
    if (kind == AssetKind::Texture2D || kind == AssetKind::Sprite) return ext == ".png";
    if (kind == AssetKind::AudioClip) return ext == ".wav" || ext == ".ogg";
    return ext != ".png";
}

// The file whose name without extension is the last part of `path`; PNGs first for pictures.
std::optional<fs::path> FindFile(std::string_view path, AssetKind kind) {
    fs::path dir = ResourcesRoot() / fs::path(std::string(path)).parent_path();
    std::string stem = LastSegment(path);
    std::error_code ec;
    // With an error code, a missing or unreadable folder counts as "not found" instead of
    // throwing.
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::vector<fs::path> matches;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().stem() == stem) matches.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice repeatable. With "hit.ogg" and
    // "hit.wav" side by side, an AudioClip load takes "hit.ogg".
    std::sort(matches.begin(), matches.end());
    for (auto& m : matches) {
        if (FileFits(m, kind)) return m;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty file gives an empty vector, so an
    // empty text file still becomes an asset.
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::shared_ptr<Asset> LoadFile(const fs::path& file, std::string name, AssetKind kind) {
    auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    if (kind == AssetKind::TextAsset) return std::make_shared<TextAsset>(std::move(name), std::move(*bytes));
    if (kind == AssetKind::AudioClip) {
        auto clip = AudioClip::FromBytes(std::move(name), std::move(*bytes));
        if (!clip) {
            Debug::LogError("Resources: " + file.string() + ": " + clip.GetError().message);
            return nullptr;
        }
        return std::move(clip).Value();
    }
    if (kind != AssetKind::Texture2D && kind != AssetKind::Sprite) return nullptr;
    // The name is copied here, not moved, because the sprite branch needs it again at the end. A
    // Sprite load decodes its own texture and does not share the one cached for Texture2D at the
    // same path.
    auto texture = std::make_shared<Texture2D>(0, 0, name);
    if (!texture->LoadImage(*bytes)) {
        Debug::LogError("Resources: " + file.string() + " is not a readable PNG");
        return nullptr;
    }
    if (kind == AssetKind::Texture2D) return texture;
    // The sprite covers the whole picture: a 64 by 32 texture gives the rect 0, 0, 64, 32.
    Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Sprite::Create(texture, rect, {0.5f, 0.5f}, Sprite::DEFAULT_PIXELS_PER_UNIT, std::move(name));
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetKind kind) {
    auto& r = R();
    Key key{std::string(path), kind};
    // This comes before the path check, so a registered asset may use any string as its path, and
    // it hides a file of the same path and kind.
    if (auto it = r.registered.find(key); it != r.registered.end()) return it->second;
    if (kind == AssetKind::Template) {
        if (!Templates::Contains(path)) return nullptr;
        // Templates are not cached: each call builds a new TemplateAsset, so two loads of one path
        // return different objects.
        return std::make_shared<TemplateAsset>(LastSegment(path), std::string(path));
    }
    if (!SafePath(path)) return nullptr;
    // A cached asset that has been destroyed is skipped, and the reload below replaces its entry.
    if (auto it = r.cache.find(key); it != r.cache.end() && !it->second->IsDestroyed()) return it->second;
    auto file = FindFile(path, kind);
    if (!file) return nullptr;
    auto asset = LoadFile(*file, LastSegment(path), kind);
    // Failed loads are not remembered, so the next call searches the disk again.
    if (asset) r.cache[key] = asset;
    return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, AssetKind kind) {
    std::string prefix(folder);
    // The closing slash keeps the match on folder borders: "ui" becomes "ui/", which matches
    // "ui/a" but not "ui2/a". An empty prefix matches everything.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::map<std::string, std::shared_ptr<Asset>> found;
    for (auto& [key, asset] : R().registered) {
        if (key.kind == kind && key.path.rfind(prefix, 0) == 0) found[key.path] = asset;
    }
    if (kind == AssetKind::Template) {
        for (auto& name : Templates::Names()) {
            if (name.rfind(prefix, 0) == 0 && !found.contains(name)) found[name] = Load(name, kind);
        }
    } else if (prefix.empty() || SafePath(folder)) {
        std::error_code ec;
        fs::path root = ResourcesRoot();
        fs::path dir = root / prefix;
        if (fs::is_directory(dir, ec)) {
            for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
                if (!entry.is_regular_file(ec)) continue;
                if (!FileFits(entry.path(), kind)) continue;
                // Turns a file back into a load path with forward slashes: "ui/a.txt" below the
                // root becomes "ui/a".
                std::string rel = fs::relative(entry.path(), root, ec).replace_extension().generic_string();
                // Skips registered paths and files that differ only in extension: "a.json" and
                // "a.txt" both become "a", which is loaded once.
                if (found.contains(rel)) continue;
                if (auto asset = Load(rel, kind)) found[rel] = asset;
            }
        }
    }
    std::vector<std::shared_ptr<Asset>> out;
    for (auto& [path, asset] : found)
        out.push_back(asset);
    return out;
}

namespace {

// The kinds a file gives when every kind is asked for.
std::vector<AssetKind> KindsOfFile(const fs::path& file) {
    auto ext = file.extension();
    if (ext == ".png") return {AssetKind::Texture2D, AssetKind::Sprite};
    if (ext == ".wav" || ext == ".ogg") return {AssetKind::AudioClip};
    return {AssetKind::TextAsset};
}

}  // namespace

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view path) {
    std::string prefix(path);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::map<Key, std::shared_ptr<Asset>> found;
    // The check is per path and kind, so a registered Texture2D at "a" still lets "a.png" add its
    // Sprite. Loads that fail are left out.
    auto add = [&](const std::string& rel, AssetKind kind) {
        Key key{rel, kind};
        if (found.contains(key)) return;
        if (auto asset = Load(rel, kind)) found[key] = asset;
    };
    for (auto& [key, asset] : R().registered) {
        // The prefix finds what lies below the path, and the equality test finds an asset
        // registered at exactly that path.
        if (key.path.rfind(prefix, 0) == 0 || key.path == path) found[key] = asset;
    }
    for (auto& name : Templates::Names()) {
        if (name.rfind(prefix, 0) == 0 || name == path) add(name, AssetKind::Template);
    }
    if (prefix.empty() || SafePath(path)) {
        std::error_code ec;
        fs::path root = ResourcesRoot();
        // A path may name a file as well as a folder.
        if (!prefix.empty()) {
            fs::path dir = root / fs::path(std::string(path)).parent_path();
            const std::string stem = LastSegment(path);
            if (fs::is_directory(dir, ec)) {
                for (auto& entry : fs::directory_iterator(dir, ec)) {
                    if (!entry.is_regular_file(ec) || entry.path().stem() != stem) continue;
                    for (auto kind : KindsOfFile(entry.path()))
                        add(std::string(path), kind);
                }
            }
        }
        fs::path dir = root / prefix;
        if (fs::is_directory(dir, ec)) {
            for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
                if (!entry.is_regular_file(ec)) continue;
                std::string rel = fs::relative(entry.path(), root, ec).replace_extension().generic_string();
                for (auto kind : KindsOfFile(entry.path()))
                    add(rel, kind);
            }
        }
    }
    std::vector<std::shared_ptr<Asset>> out;
    for (auto& [key, asset] : found)
        out.push_back(asset);
    return out;
}

void Resources::Register(std::string path, std::shared_ptr<Asset> asset) {
    if (!asset) return;
    AssetKind kind = asset->Kind();
    // Registering the same path and kind again replaces the earlier asset.
    R().registered[{std::move(path), kind}] = std::move(asset);
}

void Resources::UnloadUnusedAssets() {
    // A use count of 1 means the cache holds the last reference.
    std::erase_if(R().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Assets still held elsewhere stay alive, but a later load of their file creates a new object.
void Resources::Reset() {
    auto& r = R();
    r.registered.clear();
    r.cache.clear();
}

}  // namespace Engine
