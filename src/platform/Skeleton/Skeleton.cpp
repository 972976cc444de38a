/*
 * Holds a figure's pose: local bone values and slot looks are copied from the shared setup data,
 * then turned into world matrices in one pass. The constructor sizes both arrays from the data, so
 * a bone or slot index means the same in the data and in the pose. A change to a bone's local
 * values does not reach its world values until UpdateWorldTransform runs again.
 */
#include "Skeleton/Skeleton.h"

#include <cmath>

#include "Skeleton/SkeletonFormat.h"

namespace Platform::Skeleton {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    bones.resize(_data->bones.size());
    slots.resize(_data->slots.size());
    _skin = _data->FindSkin(DEFAULT_SKIN);
    // With no skins at all _skin stays null, and SetAttachment then leaves every slot empty.
    if (!_skin && !_data->skins.empty()) _skin = &_data->skins.front();
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const SkinData* skin = _data->FindSkin(skinName);
    if (!skin) return false;
    _skin = skin;
    // The slots still point into the previous skin, so each is looked up again by its setup name;
    // attachments set since the setup pose are lost.
    for (std::size_t i = 0; i < slots.size(); ++i)
        SetAttachment(static_cast<int>(i), _data->slots[i].attachment);
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& setup = _data->bones[i];
        Bone& bone = bones[i];
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = _data->slots[i].color;
        SetAttachment(static_cast<int>(i), _data->slots[i].attachment);
    }
}

void Skeleton::SetAttachment(int slot, const std::optional<std::string>& attachmentName) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return;
    const RegionAttachment* found = nullptr;
    if (attachmentName && !attachmentName->empty() && _skin) found = _skin->Find(slot, *attachmentName);
    slots[static_cast<std::size_t>(slot)].attachment = found;
}

void Skeleton::UpdateWorldTransform() {
    // One forward pass is enough: parsing puts a parent before its children, so its world values
    // are already fresh.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const float r = bone.rotation * DEG_TO_RAD;
        const float cs = std::cos(r), sn = std::sin(r);
        // Scale acts before rotation: 90 degrees with scaleX 2 gives la = 0 and lc = 2, the local
        // x axis turned onto y at double length.
        const float la = cs * bone.scaleX, lb = -sn * bone.scaleY;
        const float lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        const int parent = _data->bones[i].parent;
        if (parent < 0) {
            bone.a = la;
            bone.b = lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            continue;
        }
        const Bone& p = bones[static_cast<std::size_t>(parent)];
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

Bone* Skeleton::FindBone(std::string_view boneName) {
    const int index = _data->FindBone(boneName);
    return index < 0 ? nullptr : &bones[static_cast<std::size_t>(index)];
}

}  // namespace Platform::Skeleton
