/*
 * Builds the profile page by instantiating the profile prefab under the scene's own transform and
 * handing it the character id from the scene parameter. Loading is marked finished before the
 * prefab is looked up, so a missing prefab or component ends in a bare page and not in an endless
 * load.
 */
#include "pages/gallan/GallanProfileScene.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "ui/BarsWhenReady.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/header/Header.h"

namespace Page::Gallan {

void GallanProfileScene::Create(std::shared_ptr<Param> param) {
    // A null param becomes a default one, so _param can be dereferenced below.
    _param = param ? std::move(param) : std::make_shared<Param>();
    setIsLoadingFinish(true);
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    auto* prefab = _profile.Get();
    if (!prefab) return;
    auto* made = Engine::Instantiate(prefab, GetGameObject()->GetTransform());
    if (!made) return;
    // Lifted into the room the hidden header leaves, so the footer does not cover its voice button.
    made->GetTransform()->SetLocalPosition({0.0f, PROFILE_LIFT, 0.0f});
    made->SetActive(true);
    auto* profile = made->GetComponent<Components::GallanProfileController>();
    if (!profile) return;
    profile->Initialize(_param->charaId);
    profile->HideSelectButton();
    profile->HideArrowButton();
}

}  // namespace Page::Gallan
