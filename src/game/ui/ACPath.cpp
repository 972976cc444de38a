/*
 * Puts sprites on images and sprite renderers, and leads the game back to its title page. Both
 * SetSprite overloads end in LoadSprite, which shows a placeholder first and swaps in the bundle's
 * sprite when the load ends. BackTopPage stops a running scene change, hides the bars, moves to
 * the title and then closes the popups that were open when it began.
 */
#include <exception>
#include <memory>
#include <string>

#include "Assets/Sprite.h"
#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Resources.h"
#include "UI/Image.h"
#include "UI/SpriteRenderer.h"
#include "app/AC.h"
#include "scene/AppliSceneManager.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"

namespace {

constexpr const char* TOP_PAGE = "page/top/Prefabs/MainContent";

void Assign(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
    image->SetSprite(std::move(sprite));
}
void Assign(Engine::SpriteRenderer* renderer, std::shared_ptr<Engine::Sprite> sprite) {
    renderer->sprite = std::move(sprite);
}

// Written once for both target types; the Assign overloads hide that one takes a setter and the
// other a plain field. A null target skips the assignments, yet the callbacks still run.
template <class Target>
void LoadSprite(AC::SpriteType type, const std::string& name, Target* image, AC::SpriteCallback callback,
                AC::SpriteError error) {
    std::string bundle = AC::GetTexturePath(type, name);
    // The load may end after the target is destroyed, so the lambda holds this reference and not
    // the raw pointer.
    Engine::ObjectRef<Target> target(image);
    // Set before the load starts, so the placeholder shows meanwhile and stays if the load fails.
    if (auto placeholder = AC::GetDummyIconImagePath(type); !placeholder.empty() && image) {
        Assign(image, Engine::Resources::Load<Engine::Sprite>(placeholder));
    }
    // An empty name or "0" means there is no picture to fetch: the placeholder stays and this
    // counts as success, not as an error.
    if (name.empty() || name == "0") {
        if (callback) callback();
        return;
    }
    try {
        FacadeBundles::Load(
            bundle,
            [target, callback](const FacadeBundles::Data& data) {
                if (auto* t = target.Get()) Assign(t, FacadeBundles::FirstSprite(data));
                if (callback) callback();
            },
            [error](const std::string&) {
                if (error) error();
            });
    } catch (const std::exception& e) {
        // An exception thrown out of Load is reported through the same error callback as a failed
        // load.
        Engine::Debug::LogWarning(std::string("SetSprite: ") + e.what());
        if (error) error();
    }
}

}  // namespace

void AC::SetSprite(SpriteType type, const std::string& name, Engine::Image* image, SpriteCallback callback,
                   SpriteError error) {
    LoadSprite(type, name, image, std::move(callback), std::move(error));
}

void AC::SetSprite(SpriteType type, const std::string& name, Engine::SpriteRenderer* image,
                   SpriteCallback callback, SpriteError error) {
    LoadSprite(type, name, image, std::move(callback), std::move(error));
}

Slot<void()>& AC::BackTopPageStep() {
    static ::Slot<void()> step;
    return step;
}

void AC::BackTopPage() {
    NoteStandInCall("BackTopPage");
    auto* navigator = AppliSceneManager::Instance();
    if (navigator) navigator->AbortSceneTransition();
    // The popups of the pages left behind do not stay over the title. A snapshot taken now and
    // closed once the title is on its way, so a popup whose button led here is still open while
    // its action runs; closing takes a popup off the list.
    const auto open = Popup::popupList();
    const auto closeLeftBehind = [&open] {
        for (const auto& ref : open)
            if (auto* popup = ref.Get()) popup->Close();
    };
    // The flag is already true while the bar is still loading, so the instance is checked as well.
    if (IsHeaderCreated()) {
        if (auto* header = Components::Header::Instance()) header->SetVisible(false, false);
    }
    if (IsFooterCreated()) {
        if (auto* footer = Footer::Instance()) footer->SetVisible(false);
    }
    // The start-up group opens its title page its own way once it is installed.
    if (auto& step = BackTopPageStep()) {
        // An installed step replaces the built-in page change below, but the popups are still
        // closed after it.
        step();
        closeLeftBehind();
        return;
    }
    auto top = Engine::Resources::Load<Engine::TemplateAsset>(TOP_PAGE);
    if (!top) {
        Engine::Debug::LogWarning(std::string("BackTopPage: no title page ") + TOP_PAGE);
        closeLeftBehind();
        return;
    }
    if (navigator) navigator->ChangePrefabScene(top, TOP_PAGE);
    closeLeftBehind();
}
