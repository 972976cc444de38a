/*
 * Declares the body of a confirmation popup about one player: references to the labels, images and
 * icon it shows, two places for its title, and the friend record in question. BuildRequestPop in
 * FriendTemplate.cpp makes the objects and sets the references and both title places, so a body
 * from that template is wired before it is used.
 */
#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Vector.h"
#include "model/Friend.h"
#include "pages/friend/Friend.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::Friend {

// The body of the friend page's confirmations: a question about one player, with the player's
// view on the pages that show it.
class FriendRequestPop : public Engine::Copyable<FriendRequestPop, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::GameObject> friendView;
    Engine::ObjectRef<::Icon> icon;
    Engine::ObjectRef<Engine::Transform> iconFrame;
    Engine::ObjectRef<Engine::Text> rankText, relationText, loginText, nameText, messageText;
    Engine::ObjectRef<Engine::Image> FaveriteImage1, FaveriteImage2;
    Engine::ObjectRef<Engine::Text> title, cautionText;
    Engine::Vector2 titlePos1{}, titlePos2{};
    Logic::Friend data;

    void Create(const Logic::Friend& friendData, Friend::PAGE_TYPE page, bool isDeny);
    void GetTitleText(Friend::PAGE_TYPE page, bool isDeny);
    void SetFriendViewUI();
    [[nodiscard]] static std::string GetDateView(const Engine::OptionalText& dateText);
    static void ShowTrophy(Engine::Image* image, int trophyId);

    // Holds the twelve ObjectRef fields above. titlePos1, titlePos2 and data are plain values and
    // stay out, so a new reference field belongs in this list and a new value does not.
    static constexpr auto REFS = Engine::Refs(
        &FriendRequestPop::friendView, &FriendRequestPop::icon, &FriendRequestPop::iconFrame,
        &FriendRequestPop::rankText, &FriendRequestPop::relationText, &FriendRequestPop::loginText,
        &FriendRequestPop::nameText, &FriendRequestPop::messageText, &FriendRequestPop::FaveriteImage1,
        &FriendRequestPop::FaveriteImage2, &FriendRequestPop::title, &FriendRequestPop::cautionText);
};

}  // namespace Page::Friend
