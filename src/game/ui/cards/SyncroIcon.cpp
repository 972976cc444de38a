/*
 * Shows a character's face inside the frame of its attribute. The frame is switched at once, while
 * the face arrives through a bundle load whose callback sets the sprite; LoadFace is static so
 * that other widgets can use it for their own images.
 */
#include "ui/cards/SyncroIcon.h"

#include <string>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "UI/Image.h"
#include "ui/FacadeBundles.h"

namespace Components {

void SyncroIcon::Initialize(int charaId, Zelvin::Game::EnumList::AttributeType attribute) {
    SetAttribute(attribute);
    SetIcon(charaId);
}

void SyncroIcon::Initialize(const ISyncroFigure& chara) {
    Initialize(chara.SyncroCharaId(), chara.SyncroAttribute());
}

void SyncroIcon::SetAttribute(Zelvin::Game::EnumList::AttributeType attribute) {
    const int shown = static_cast<int>(attribute);
    // Attribute values count from 1 and the list from 0, so value 2 shows entry 1 and hides the
    // rest. A value without an entry hides all frames.
    for (std::size_t i = 0; i < _attrList.size(); ++i)
        if (auto* frame = _attrList[i].Get()) frame->SetActive(static_cast<int>(i) + 1 == shown);
}

void SyncroIcon::SetIcon(int charaId) {
    LoadFace(charaId, _charaIcon.Get());
}

void SyncroIcon::LoadFace(int charaId, Engine::Image* target) {
    if (!target) return;
    // The callback may run after the image is gone, so it keeps an ObjectRef and asks it again
    // instead of holding the raw pointer.
    Engine::ObjectRef<Engine::Image> image(target);
    const std::string name = "partner_" + std::to_string(charaId);
    FacadeBundles::Load(
        ICON_BUNDLE,
        [image, name](const FacadeBundles::Data& data) {
            auto loader = data.assetBundleLoader();
            auto sprite = loader ? loader->LoadAsset<Engine::Sprite>(name) : nullptr;
            if (auto* shown = image.Get(); shown && sprite) shown->SetSprite(sprite);
        },
        [](const std::string&) {});
}

}  // namespace Components
