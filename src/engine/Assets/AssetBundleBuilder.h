#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/AssetBundleManifest.h"
#include "Assets/Material.h"
#include "Base/Result.h"
#include "Math/Rect.h"
#include "Math/Vector.h"

namespace Engine {

class Texture2D;

enum class AssetBundleBuildError {
    EmptyName = 1,
    DuplicateAsset = 2,
    BadTexture = 3,
    ArchiveFailed = 4,
    BadParameters = 5,
};

// Writes the stored form that AssetBundle reads. The same input gives the same bytes, so content
// hashes stay stable across builds. Each Add returns the asset's index in the bundle.
class AssetBundleBuilder {
public:
    explicit AssetBundleBuilder(std::string bundleName);

    std::size_t AddText(std::string name, std::string_view text);
    std::size_t AddBytes(std::string name, std::vector<std::uint8_t> bytes);
    // PNG bytes as they are.
    std::size_t AddTexture(std::string name, std::vector<std::uint8_t> pngBytes);
    std::size_t AddTexture(std::string name, const Texture2D& texture);
    // `texture` is the index of a texture added before.
    // `border` (left, bottom, right, top pixels) is what a sliced image keeps unstretched.
    std::size_t AddSprite(std::string name, std::size_t texture, Rect rect, Vector2 pivot,
                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // `parameters`: the template's authored block, a JSON object as text (empty: none).
    std::size_t AddTemplate(std::string name, std::string templateName, std::string parameters = {});
    std::size_t AddAudioClip(std::string name, std::vector<std::uint8_t> bytes, std::string format);
    std::size_t AddSkeletonData(std::string name, std::vector<std::uint8_t> bytes);
    std::size_t AddMaterial(std::string name, Material::Properties properties);
    std::size_t AddFont(std::string name);
    std::size_t AddManifest(std::string name, const std::vector<AssetBundleManifestEntry>& entries);

    [[nodiscard]] const std::string& BundleName() const { return _bundleName; }
    [[nodiscard]] std::size_t AssetCount() const { return _assets.size(); }

    // Fails for an empty bundle name or asset name, two assets of one name and kind, a sprite of a
    // non-texture or a texture that is not PNG.
    [[nodiscard]] Result<std::vector<std::uint8_t>> Build() const;

private:
    struct Entry {
        std::string name;
        AssetKind kind = AssetKind::TextAsset;
        std::vector<std::uint8_t> data;
        bool hasData = false;
        std::string templateName;
        std::string parameters;
        std::string format;
        std::size_t texture = 0;
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit = 100.0f;
        Vector4 border{};
        Material::Properties properties;
    };
    static Entry MakeEntry(std::string name, AssetKind kind, std::vector<std::uint8_t> data = {});
    std::size_t Add(Entry entry);

    std::string _bundleName;
    std::vector<Entry> _assets;
};

}  // namespace Engine
