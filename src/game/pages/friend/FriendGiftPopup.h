#pragma once

#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Vector.h"
#include "model/Friend.h"

namespace Engine {
class Dropdown;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::Friend {

// The gift popup's body: one friend with a choice of message, or several friends at once, and
// the friend points the gifts earn.
class FriendGiftPopup : public Engine::Copyable<FriendGiftPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::GameObject> friendView;
    Engine::ObjectRef<Engine::Transform> iconFrame;
    Engine::ObjectRef<::Icon> icon;
    Engine::ObjectRef<Engine::Text> commentText, rankText, nameText, ptText, relationText, loginText;
    Engine::ObjectRef<Engine::Dropdown> sayHello;
    Engine::ObjectRef<Engine::Image> FaveriteImage1;
    Engine::ObjectRef<Engine::GameObject> Label;
    Engine::Vector2 titlePos1{}, titlePos2{};
    std::vector<Logic::Friend> data;
    // The chosen message's id: the first message's until the player picks another (0 without
    // messages), so the message shown as chosen is the one sent.
    int selectedIdx = 0;

    void Create(const std::vector<Logic::Friend>& friends, bool isAll);
    void CheckValue(int index);
    [[nodiscard]] static std::string GetDateView(const Engine::OptionalText& dateText);
    static void ShowTrophy(Engine::Image* image, int trophyId);

    // The gift messages of relation level `level`, in table order.
    [[nodiscard]] static std::vector<int> MessageIds(int level);

    static constexpr auto REFS =
        Engine::Refs(&FriendGiftPopup::friendView, &FriendGiftPopup::iconFrame, &FriendGiftPopup::icon,
                     &FriendGiftPopup::commentText, &FriendGiftPopup::rankText, &FriendGiftPopup::nameText,
                     &FriendGiftPopup::ptText, &FriendGiftPopup::relationText, &FriendGiftPopup::loginText,
                     &FriendGiftPopup::sayHello, &FriendGiftPopup::FaveriteImage1, &FriendGiftPopup::Label);
};

}  // namespace Page::Friend
