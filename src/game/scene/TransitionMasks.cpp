/*
 * Builds the covers drawn over the screen while it changes, and plays them. RegisterMaskTemplates
 * describes each cover as a template; ChangeSceneMaskBase instantiates one, keeps a reference to
 * its mask component and destroys the object on release. PlayOut leads to the component's FadeIn
 * and PlayIn to its FadeOut, and both report back through a callback that lets the transition go
 * on. The mask objects are kept across engine scene loads, so one cover can span the old screen
 * and the new.
 */
#include "scene/TransitionMasks.h"

#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tween.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/Canvas.h"
#include "UI/Image.h"

namespace Components {

namespace {

// Above the pages and their popups, below the global fade layer.
constexpr int MASK_SORTING_ORDER = 20000;

// Anchors at opposite corners with a size delta of zero make the child follow its parent's size,
// whatever the screen.
Engine::GameObject* FullScreenChild(const char* name, Engine::Transform* parent) {
    auto* go = Engine::GameObject::CreateUI(name, parent);
    if (auto* rect = go->GetTransform()->AsRect()) {
        rect->SetAnchorMin(Engine::Vector2{0.0f, 0.0f});
        rect->SetAnchorMax(Engine::Vector2{1.0f, 1.0f});
        rect->SetSizeDelta(Engine::Vector2{0.0f, 0.0f});
    }
    return go;
}

void MaskRoot(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->sortingOrder = MASK_SORTING_ORDER;
}

// Shared by the black and the transparent mask, which differ only in the cover colour. The cover
// starts inactive, and FadeIn switches it on.
void BuildBasicMask(Engine::GameObject& root, Engine::Color cover) {
    MaskRoot(root);
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    auto* mask = FullScreenChild("Mask", root.GetTransform());
    mask->AddComponent<Engine::Image>()->SetColor(cover);
    mask->SetActive(false);
    auto* component = root.AddComponent<BasicMask>();
    // The references are filled in after AddComponent returns, so nothing that runs during that
    // call may use them; Awake touches only its own object.
    component->_mask = mask;
    component->_CanvasGroup = group;
}

}  // namespace

// The paths must match the TemplatePath strings of the mask classes, or Initialize finds no
// template. The Contains checks make repeated calls harmless and leave a template already
// registered under the same path in place.
void RegisterMaskTemplates() {
    using Engine::Templates;
    if (!Templates::Contains("components/mask/BasicMask")) {
        Templates::Register("components/mask/BasicMask", [](Engine::GameObject& root) {
            BuildBasicMask(root, Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        });
    }
    if (!Templates::Contains("components/mask/TransparentMask")) {
        // Blocks touches while the page changes, shows nothing.
        Templates::Register("components/mask/TransparentMask", [](Engine::GameObject& root) {
            BuildBasicMask(root, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        });
    }
    if (!Templates::Contains("components/mask/CaptureMask")) {
        Templates::Register("components/mask/CaptureMask", [](Engine::GameObject& root) {
            MaskRoot(root);
            // CaptureMask::Capture looks this child up by the name "Canvas", so the two must
            // change together.
            auto* inner = FullScreenChild("Canvas", root.GetTransform());
            inner->AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
            auto* picture = FullScreenChild("Capture", inner->GetTransform());
            auto* component = root.AddComponent<CaptureMask>();
            component->_maskImage = picture->AddComponent<Engine::RawImage>();
        });
    }
    if (!Templates::Contains("components/mask/CardSceneMask")) {
        Templates::Register("components/mask/CardSceneMask", [](Engine::GameObject& root) {
            MaskRoot(root);
            auto* group = root.AddComponent<Engine::CanvasGroup>();
            auto* cover = FullScreenChild("Mask", root.GetTransform());
            cover->AddComponent<Engine::Image>()->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
            auto* picture = Engine::GameObject::CreateUI("Picture", cover->GetTransform());
            picture->AddComponent<Engine::Image>();
            cover->SetActive(false);
            auto* component = root.AddComponent<CardSenceMask>();
            component->_mask = cover;
            component->_CanvasGroup = group;
            component->_Mask = picture;
        });
    }
}

template <class T>
void ChangeSceneMaskBase<T>::Initialize() {
    RegisterMaskTemplates();
    Engine::GameObject* made = Engine::Instantiate(TemplatePath(), nullptr);
    // The reference stays empty when nothing was instantiated; PlayOut and PlayIn then call back
    // at once, and the transition goes on without a cover.
    mask = made ? made->GetComponent<T>() : nullptr;
}

template <class T>
void ChangeSceneMaskBase<T>::Release() {
    if (T* live = mask.Get()) {
        // CaptureMask::FadeOut queues its own object for destruction, so an object already pending
        // is not queued a second time.
        if (Engine::GameObject* go = live->GetGameObject(); go && !go->IsDestroyPending())
            Engine::Object::Destroy(go);
    }
    mask.Reset();
}

// The member bodies above live in this source file, so each mask type has to be instantiated here;
// a new one without its line would fail to link.
template class ChangeSceneMaskBase<BasicMask>;
template class ChangeSceneMaskBase<CaptureMask>;
template class ChangeSceneMaskBase<CardSenceMask>;

// BasicMask

void BasicMask::Awake() {
    Engine::Object::DontDestroyOnLoad(GetGameObject());
}

void BasicMask::Start() {
    if (auto* group = _CanvasGroup.Get()) group->alpha = 0.0f;
}

void BasicMask::FadeIn(std::function<void()> callback) {
    auto* group = _CanvasGroup.Get();
    // Set here as well as in Start, so the fade begins from transparent whether or not Start has
    // run.
    if (group) group->alpha = 0.0f;
    if (auto* cover = _mask.Get()) cover->SetActive(true);
    Platform::Tween::Fade(group, 1.0f, FADE_TIME).OnComplete([callback] {
        if (callback) callback();
    });
}

void BasicMask::FadeOut(std::function<void()> callback) {
    // The callback holds a reference to the cover instead of this, so it can tell when the object
    // was destroyed during the fade.
    Engine::ObjectRef<Engine::GameObject> cover = _mask;
    Platform::Tween::Fade(_CanvasGroup.Get(), 0.0f, FADE_TIME).OnComplete([cover, callback] {
        if (auto* live = cover.Get()) live->SetActive(false);
        if (callback) callback();
    });
}

// CaptureMask

Slot<std::shared_ptr<Engine::Texture2D>(int, int)>& CaptureMask::screenReader() {
    // One reader shared by all capture masks. While it is empty, Capture falls back to ReadScreen.
    static ::Slot<std::shared_ptr<Engine::Texture2D>(int, int)> reader;
    return reader;
}

namespace {

// The last drawn frame, read at the end of the frame; black when no renderer is attached.
std::shared_ptr<Engine::Texture2D> ReadScreen(int width, int height) {
    auto texture =
        std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGB24, false, "Capture");
    texture->ReadPixels(Engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0,
                        0);
    texture->Apply();
    return texture;
}

}  // namespace

void CaptureMask::Awake() {
    Engine::Object::DontDestroyOnLoad(GetGameObject());
}

void CaptureMask::Start() {
    StartCoroutine(Capture());
}

// The inner group has an opacity of 0 from the template and becomes visible only after the wait,
// so the image is not shown before its picture is in place and does not appear in the picture
// itself.
Engine::Routine CaptureMask::Capture() {
    co_await Engine::WaitForEndOfFrame{};
    if (auto* image = _maskImage.Get()) {
        const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
        auto& reader = screenReader();
        image->texture = reader ? reader(width, height) : ReadScreen(width, height);
    }
    if (Engine::Transform* inner = GetTransform()->Find("Canvas")) {
        if (auto* group = inner->GetGameObject()->GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f;
    }
}

// Nothing is faded here: Capture places the picture on its own, so the transition may continue at
// once.
void CaptureMask::FadeIn(std::function<void()> callback) {
    if (callback) callback();
}

// Calls back before asking for destruction, so the callback still finds the mask object.
void CaptureMask::FadeOut(std::function<void()> callback) {
    if (callback) callback();
    // Deferred to the end of the frame: this component is still on the call stack.
    Engine::Object::Destroy(GetGameObject());
}

// CardSenceMask

void CardSenceMask::Awake() {
    Engine::Object::DontDestroyOnLoad(GetGameObject());
}

void CardSenceMask::Start() {
    if (auto* group = _CanvasGroup.Get()) group->alpha = 0.0f;
}

// The slide and the fade start together, and the callback comes after fade plus hold: 0.2 + 0.5 =
// 0.7 seconds. The slide takes 0.5, so the picture has come to rest by then. Changing one duration
// shifts this balance.
void CardSenceMask::FadeIn(std::function<void()> callback) {
    auto* group = _CanvasGroup.Get();
    if (group) group->alpha = 0.0f;
    if (auto* cover = _mask.Get()) cover->SetActive(true);
    // _Mask is the sliding picture and _mask the cover around it; the names differ only in case.
    if (auto* picture = _Mask.Get())
        Platform::Tween::LocalMoveX(picture->GetTransform(), SLIDE_TO_X, SLIDE_TIME).SetUpdate(true);
    Platform::Tween::Fade(group, 1.0f, FADE_TIME).SetUpdate(true).OnComplete([callback] {
        Platform::Tween::Tweens::DelayedCall(
            HOLD_TIME,
            [callback] {
                if (callback) callback();
            },
            true);
    });
}

void CardSenceMask::FadeOut(std::function<void()> callback) {
    Engine::ObjectRef<Engine::GameObject> cover = _mask;
    Platform::Tween::Fade(_CanvasGroup.Get(), 0.0f, FADE_TIME).SetUpdate(true).OnComplete([cover, callback] {
        if (auto* live = cover.Get()) live->SetActive(false);
        if (callback) callback();
    });
}

// CardTopMask

void CardTopMask::Awake() {
    Engine::Object::DontDestroyOnLoad(GetGameObject());
}

// Only the opacity is set up here; this type has no fades of its own and no ChangeSceneMaskBase
// instantiation.
void CardTopMask::Start() {
    if (auto* group = _CanvasGroup.Get()) group->alpha = 0.0f;
}

}  // namespace Components
