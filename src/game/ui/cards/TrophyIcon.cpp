/*
 * Switches one icon between its looks: a title's own picture, or a flat locked, unset or plus
 * sprite. Picture and badges are handled apart: the Show methods replace the sprite, while Mark
 * sets the two badges and the tint, so either can change without the other. BuildTemplate creates
 * the image, the button, the sprites and the badges that the other methods work on.
 */
#include "ui/cards/TrophyIcon.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Components {

ButtonBase* TrophyIcon::Button() const {
    return _button.Get();
}

void TrophyIcon::ShowTrophy(int trophyId) {
    auto* image = _image.Get();
    if (!image) return;
    // The callback falls back to the unset look when the picture can't be had. It holds an
    // ObjectRef, since the icon may be gone by the time it runs.
    AC::SetSprite(AC::SpriteType::TROPHY, std::to_string(trophyId), image, {},
                  [self = Engine::ObjectRef<TrophyIcon>(this)] {
                      if (auto* icon = self.Get()) icon->ShowUnsetTrophy();
                  });
}

void TrophyIcon::ShowLockedTrophy() {
    Show(_lockedTrophySprite);
}

void TrophyIcon::ShowUnsetTrophy() {
    Show(_unsetTrophySprite);
}

void TrophyIcon::ShowUnsetTrophyWithPlusIcon() {
    Show(_unsetTrophySpriteWithPlusIcon);
}

void TrophyIcon::SetTrophyMain() {
    Mark(true, false);
}

void TrophyIcon::SetTrophySub() {
    Mark(false, true);
}

void TrophyIcon::ResetTrophy() {
    Mark(false, false);
}

void TrophyIcon::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* image = _image.Get()) image->SetSprite(sprite);
}

// Sets both badges on every call, so going from main to sub needs no reset in between. With both
// flags false the tint returns to white.
void TrophyIcon::Mark(bool main, bool sub) {
    if (auto* mark = _selectedMainTrophy.Get()) mark->SetActive(main);
    if (auto* mark = _selectedSubTrophy.Get()) mark->SetActive(sub);
    // A worn title is grayed so that the mark stands out.
    if (auto* image = _image.Get())
        image->SetColor(main || sub ? Engine::Color::grey() : Engine::Color::white());
}

void TrophyIcon::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    Root(root, {120.0f, 120.0f});
    auto* icon = root.AddComponent<TrophyIcon>();
    auto* face = Box(root, "Image", Stretch(), Palette::WHITE);
    icon->_image = face->GetComponent<Engine::Image>();
    icon->_button = face->AddComponent<ButtonBase>();
    icon->_unsetTrophySprite = FlatSprite(Palette::MIST, "trophy_unset");
    icon->_unsetTrophySpriteWithPlusIcon = FlatSprite(Palette::PALE, "trophy_unset_plus");
    icon->_lockedTrophySprite = FlatSprite(Palette::LOCKED, "trophy_locked");
    // Makes a corner badge that stays hidden until Mark turns it on.
    auto mark = [&root](const std::string& name, Engine::Color colour, const std::string& text) {
        auto* badge = Box(root, name, TopRight({-16.0f, -16.0f}, {32.0f, 32.0f}), colour);
        Label(*badge, "Mark", Stretch(), {Palette::TextSize::SMALL, Palette::WHITE}, text);
        badge->SetActive(false);
        return badge;
    };
    icon->_selectedMainTrophy = mark("SelectedMain", Palette::PINK, "主");
    icon->_selectedSubTrophy = mark("SelectedSub", Palette::LILAC, "副");
    // Comes after the image and the sprites are set, as it reads both.
    icon->ShowUnsetTrophy();
}

}  // namespace Components
