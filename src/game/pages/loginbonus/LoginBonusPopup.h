#pragma once

#include <functional>
#include <string>

#include "Core/Component.h"
#include "Core/Object.h"
#include "app/ZelvinFixture.h"
#include "masterdata/records/DTOLoginBonusReward.h"
#include "model/LoginBonus.h"

class Popup;
namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::LoginBonus {

// The body of the reward popup that ends the limited and birthday panels.
class LoginBonusPopup : public Engine::Copyable<LoginBonusPopup, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr std::string_view NAME_PLACEHOLDER = "[:name:]";

    Engine::ObjectRef<Engine::Image> _itemImage;
    Engine::ObjectRef<Engine::Text> _itemNumber;
    // Its preset wording holds "[:name:]".
    Engine::ObjectRef<Engine::Text> _itemName;
    Logic::LoginBonus _bonus;

    void Initialize(Logic::LoginBonus bonus, const DTO::DTOLoginBonusReward& reward);

    // A copy of `body` (carrying this component) filled for `reward`, in a popup titled with the
    // bonus's name whose one button "OK" (also the back key) closes it and runs `onOk`.
    static Popup* Open(Engine::GameObject* body, Logic::LoginBonus& bonus,
                       const DTO::DTOLoginBonusReward& reward, std::function<void()> onOk);

    static constexpr auto REFS = Engine::Refs(&LoginBonusPopup::_itemImage, &LoginBonusPopup::_itemNumber,
                                              &LoginBonusPopup::_itemName);
};

}  // namespace Page::LoginBonus
