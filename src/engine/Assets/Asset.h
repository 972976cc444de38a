#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class AssetKind {
    TextAsset = 1,
    Texture2D = 2,
    Sprite = 3,
    Template = 4,
    AudioClip = 5,
    SkeletonData = 6,
    Material = 7,
    Font = 8,
    AssetBundleManifest = 9,
};

const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// Base of every loadable asset. Assets are shared objects (std::shared_ptr); once their bundle is
// unloaded with its objects they are destroyed: IsDestroyed() is true and their data is gone.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] AssetKind Kind() const { return _kind; }

    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    void Destroy() {
        if (_destroyed) return;
        _destroyed = true;
        ReleaseData();
    }

protected:
    Asset(AssetKind kind, std::string name) : _name(std::move(name)), _kind(kind) {}
    virtual void ReleaseData() {}

private:
    std::string _name;
    AssetKind _kind;
    bool _destroyed = false;
};

}  // namespace Engine
