#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Skeleton/SkeletonData.h"

namespace Platform::Skeleton {

// One bone's pose: local values, then the world transform that UpdateWorldTransform derives
// (x' = a*x + b*y + worldX, y' = c*x + d*y + worldY, in the figure's own space).
struct Bone {
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, worldX = 0.0f, worldY = 0.0f;

    [[nodiscard]] Engine::Vector2 LocalToWorld(Engine::Vector2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
};

struct Slot {
    Engine::Color color = Engine::Color::white();
    // Null: the slot shows nothing.
    const RegionAttachment* attachment = nullptr;
};

// The posed figure: bones and slots of one SkeletonData with a skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& Data() const { return *_data; }
    [[nodiscard]] const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    // False for a skin the data lacks (the skin stays).
    bool SetSkin(std::string_view skinName);
    [[nodiscard]] const SkinData* Skin() const { return _skin; }
    // Bones and slots back to the data's values.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    // A null name hides the slot; a name the skin lacks hides it too.
    void SetAttachment(int slot, const std::optional<std::string>& attachmentName);
    void UpdateWorldTransform();

    // Null for a name the data lacks.
    [[nodiscard]] Bone* FindBone(std::string_view boneName);

private:
    std::shared_ptr<const SkeletonData> _data;
    const SkinData* _skin = nullptr;
};

}  // namespace Platform::Skeleton
