#pragma once

#include <memory>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

namespace Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Engine

namespace Components {

// A title's icon: its picture, or the locked or unset look, with the marks of the main and the sub
// title the player wears.
class TrophyIcon : public Engine::Copyable<TrophyIcon, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/trophyicon";

    Engine::ObjectRef<Engine::Image> _image;
    Engine::ObjectRef<ButtonBase> _button;
    std::shared_ptr<Engine::Sprite> _unsetTrophySprite;
    std::shared_ptr<Engine::Sprite> _unsetTrophySpriteWithPlusIcon;
    std::shared_ptr<Engine::Sprite> _lockedTrophySprite;
    Engine::ObjectRef<Engine::GameObject> _selectedMainTrophy;
    Engine::ObjectRef<Engine::GameObject> _selectedSubTrophy;

    [[nodiscard]] ButtonBase* Button() const;

    // The title's picture, loaded; a picture the download lacks shows the unset look.
    void ShowTrophy(int trophyId);
    void ShowLockedTrophy();
    void ShowUnsetTrophy();
    void ShowUnsetTrophyWithPlusIcon();
    void SetTrophyMain();
    void SetTrophySub();
    void ResetTrophy();

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS =
        Engine::Refs(&TrophyIcon::_image, &TrophyIcon::_button, &TrophyIcon::_selectedMainTrophy,
                     &TrophyIcon::_selectedSubTrophy);

private:
    void Show(const std::shared_ptr<Engine::Sprite>& sprite);
    void Mark(bool main, bool sub);
};

}  // namespace Components
