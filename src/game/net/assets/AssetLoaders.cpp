#include "net/assets/AssetLoaders.h"

#include <filesystem>

#include "Assets/TextAsset.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "app/storage/LocalFile.h"

namespace Zelvin::Networking::DownloadAsset {

std::vector<std::shared_ptr<Engine::Asset>> AssetBundleAssetLoader::LoadAllAssets() {
    if (!_bundle) return {};
    return _bundle->LoadAllAssets<Engine::Asset>();
}

bool AssetBundleAssetLoader::Contains(std::string_view assetName) const {
    return _bundle && _bundle->Contains(assetName);
}

std::shared_ptr<Engine::Asset> AssetBundleAssetLoader::LoadAssetOfKind(
    std::string_view assetName, std::optional<Engine::AssetKind> kind) {
    if (!Contains(assetName)) return nullptr;
    // By name and kind together: a sprite shares its name with the texture it is cut from.
    return _bundle->LoadAsset(assetName, kind);
}

std::optional<std::string> AssetBundleAssetLoader::FirstAssetName() const {
    if (!_bundle) return std::nullopt;
    auto names = _bundle->GetAllAssetNames();
    if (names.empty()) return std::nullopt;
    return names.front();
}

ResourcesAssetBundleAssetLoader::AssetInfo::AssetInfo(std::shared_ptr<Engine::Asset> asset, std::string name)
    : asset(std::move(asset)), originName(std::move(name)), type(this->asset->Kind()) {}

std::string ResourcesAssetBundleAssetLoader::Key(std::string_view assetName, Engine::AssetKind kind) {
    return std::string(assetName) + "_Engine." + Engine::AssetKindName(kind);
}

void ResourcesAssetBundleAssetLoader::Initialize(const std::string& bundleName, const std::string& path) {
    _identify = bundleName;
    _Objects.clear();
    _index.clear();
    for (auto& asset : Engine::Resources::LoadAll(path)) {
        auto key = Key(asset->Name(), asset->Kind());
        if (_index.count(key) > 0) continue;
        _index.emplace(key, _Objects.size());
        std::string name = asset->Name();
        _Objects.emplace_back(std::move(key), AssetInfo(std::move(asset), std::move(name)));
    }
}

std::vector<std::shared_ptr<Engine::Asset>> ResourcesAssetBundleAssetLoader::LoadAllAssets() {
    std::vector<std::shared_ptr<Engine::Asset>> out;
    for (const auto& [key, info] : _Objects)
        out.push_back(info.asset);
    return out;
}

bool ResourcesAssetBundleAssetLoader::Contains(std::string_view assetName) const {
    for (const auto& [key, info] : _Objects) {
        if (info.originName == assetName) return true;
    }
    return false;
}

std::shared_ptr<Engine::Asset> ResourcesAssetBundleAssetLoader::LoadAssetOfKind(
    std::string_view assetName, std::optional<Engine::AssetKind> kind) {
    // Only the exact kind matches: a base type finds nothing.
    if (!kind) return nullptr;
    auto it = _index.find(Key(assetName, *kind));
    return it == _index.end() ? nullptr : _Objects[it->second].second.asset;
}

std::optional<std::string> ResourcesAssetBundleAssetLoader::FirstAssetName() const {
    if (_Objects.empty()) return std::nullopt;
    return _Objects.front().second.originName;
}

namespace {

// Bundle names of the project's own files are relative and stay inside their folder.
bool IsPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

std::string WithoutEveryOccurrence(std::string text, const std::string& part) {
    if (part.empty()) return text;
    for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos))
        text.erase(pos, part.size());
    return text;
}

}  // namespace

LocalRawBundleAssetLoader::LocalRawBundleAssetLoader(std::string identify, bool isFromResources)
    : RawBundleAssetLoader() {
    _identify = std::move(identify);
    if (!IsPlainRelativeName(_identify)) return;
    for (const char* root : {"initial", "partial"}) {
        const std::string path = std::string(root) + "/" + _identify;
        if (isFromResources) {
            const std::string extension = std::filesystem::path(path).extension().string();
            if (auto text =
                    Engine::Resources::Load<Engine::TextAsset>(WithoutEveryOccurrence(path, extension))) {
                bytes = text->Bytes();
                return;
            }
        } else {
            const std::string file = Engine::Application::StreamingAssetsPath() + "/AssetBundle/" + path;
            if (!Storage::LocalFile::IsExistsFile(file)) continue;
            auto read = Storage::LocalFile::LoadByte(file);
            if (read.Ok()) {
                bytes = std::move(read).Value();
                return;
            }
        }
    }
}

}  // namespace Zelvin::Networking::DownloadAsset
