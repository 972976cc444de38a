/*
 * Shows one card picture full screen: the template builds a backdrop button and a picture scaled
 * to zero, SetCard loads the sprite and then grows and turns it, and a tap destroys the whole
 * object.
 */
#include "ui/ViewCardPop.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Tween/Shortcuts.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"

namespace {

// The picture's rectangle before it is turned: a portrait card that, turned, fits the screen.
constexpr Engine::Vector2 CARD_SIZE{576.0f, 810.0f};

}  // namespace

void ViewCardPop::SetCard(const std::string& cardMstId) {
    auto* image = CardImage.Get();
    if (!image) return;
    // A tap can destroy the viewer before the picture arrives, so the callback tests a reference
    // rather than keep the pointer.
    Engine::ObjectRef<Engine::Image> target(image);
    AC::SetSprite(AC::SpriteType::CardL, cardMstId, image, [target] {
        auto* shown = target.Get();
        if (!shown) return;
        auto* transform = shown->GetTransform();
        // Both tweens start together and take 0.3 s.
        Platform::Tween::Scale(transform, 1.0f, SHOW_TIME);
        Platform::Tween::LocalRotateZ(transform, TURNED_DEGREES, SHOW_TIME);
    });
}

void ViewCardPop::Awake() {
    Engine::ObjectRef<ViewCardPop> self(this);
    if (auto* area = touchArea.Get())
        area->onClick.AddListener([self] {
            if (auto* viewer = self.Get()) viewer->TouchScreen();
        });
}

void ViewCardPop::TouchScreen() {
    Engine::Object::Destroy(GetGameObject());
}

void ViewCardPop::RegisterTemplate() {
    using namespace TemplateParts;
    Engine::Templates::Register(std::string(TEMPLATE), [](Engine::GameObject& root) {
        OverlayRoot(root, SORTING_ORDER);
        auto* viewer = root.AddComponent<ViewCardPop>();

        auto* area = Stretch(root, "TouchArea");
        Fill(*area, Palette::BACKDROP);
        viewer->touchArea = area->AddComponent<ButtonBase>();

        // Turned by 90 degrees, the 576 x 810 rectangle covers 810 x 576, which fits the 1136 x
        // 640 layout.
        auto* picture = Centred(root, "CardImage", {0.0f, 0.0f}, CARD_SIZE);
        auto* image = Fill(*picture, Engine::Color::white());
        image->preserveAspect = true;
        // The picture lets taps through to the touch area, so tapping the card closes the viewer
        // as well.
        image->raycastTarget = false;
        // Grows from nothing once the picture is set.
        picture->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        viewer->CardImage = image;
    });
}
