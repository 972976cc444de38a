/*
 * Describes a figure's setup pose, looks and timelines as plain structs linked mostly by index.
 * Bones refer to their parent, slots to their bone, and attachments to their atlas and region by
 * position in a vector, so reordering one of those vectors breaks the links. Parse hands out a
 * shared pointer to const data, which lets several poses use one copy and point into it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Result.h"
#include "Math/Color.h"

namespace Platform::Skeleton {

// Parse reports the first five; AnimationNotFound belongs to AnimationState::SetAnimation.
enum class SkeletonError {
    BadJson = 1,
    BadBone = 2,
    BadSlot = 3,
    BadAttachment = 4,
    BadAnimation = 5,
    AnimationNotFound = 6,
};

struct BoneData {
    std::string name;
    // -1 for the root; after Parse any other bone has a parent with a lower index than its own.
    int parent = -1;
    // Relative to the parent, with the rotation in degrees.
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Engine::Color color = Engine::Color::white();
    // Looked up in the current skin for the setup pose; empty shows nothing.
    std::string attachment;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    // Normalised texture coordinates (v up, 0 at the page's bottom row).
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

struct AtlasPage {
    std::string material;
    std::string texture;
    int width = 1, height = 1;
};

struct AtlasData {
    std::string name;
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
};

struct RegionAttachment {
    std::string name;
    // Set together with `region`; both are -1 when no atlas has the region.
    int atlas = -1;
    int region = -1;
    // x and y place the quad's centre in the bone's space, the rotation is in degrees, and width
    // and height are full sizes before scaling.
    float x = 0.0f, y = 0.0f, rotation = 0.0f, width = 0.0f, height = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SkinData {
    std::string name;
    // slot index -> attachment name -> attachment
    std::map<int, std::map<std::string, RegionAttachment, std::less<>>> attachments;
    [[nodiscard]] const RegionAttachment* Find(int slot, std::string_view name) const;
};

struct FloatKey {
    float time = 0.0f;
    // The angle in `a` for Rotate, x and y in `a` and `b` for Translate and Scale.
    float a = 0.0f, b = 0.0f;
    bool stepped = false;
};
struct ColorKey {
    float time = 0.0f;
    Engine::Color color = Engine::Color::white();
    bool stepped = false;
};
struct AttachmentKey {
    float time = 0.0f;
    std::optional<std::string> name;
};

enum class BoneProperty { Rotate = 0, Translate = 1, Scale = 2 };

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    // After Parse there is at least one key, and times never go back; the same holds for colour
    // and attachment keys.
    std::vector<FloatKey> keys;
};
struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};
struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};
struct EventKey {
    float time = 0.0f;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<EventKey> events;
};

// A figure's bones, slots, skins, atlases and animations, as read from the format in
// SkeletonFormat.h.
class SkeletonData {
public:
    static Engine::Result<std::shared_ptr<const SkeletonData>> Parse(std::string_view json);

    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<AtlasData> atlases;
    std::vector<AnimationData> animations;

    [[nodiscard]] int FindBone(std::string_view boneName) const;
    [[nodiscard]] int FindSlot(std::string_view slotName) const;
    [[nodiscard]] const SkinData* FindSkin(std::string_view skinName) const;
    // Null for a name the data lacks.
    [[nodiscard]] const AnimationData* FindAnimation(std::string_view animationName) const;
};

}  // namespace Platform::Skeleton
