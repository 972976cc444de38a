#pragma once

#include <string>

#include "Core/Object.h"
#include "Math/Vector.h"
#include "pages/friend/FriendScrollItem.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class Icon;

namespace Page::Friend {

// One player's row: card icon (opens the profile), rank, last login, name, message, titles, and
// the buttons of the page it is on.
class FriendView : public Engine::Copyable<FriendView, FriendScrollItem> {
public:
    // Buttons move this far along x from their places.
    static constexpr float BUTTON_SHIFT = 370.0f;
    static constexpr int CARD_ASSET = 2;

    Engine::ObjectRef<::Icon> Icon;
    Engine::ObjectRef<Engine::Transform> IconFrame;
    Engine::ObjectRef<Engine::Text> RankText, LoginText, UserNameText, UserMessageText;
    Engine::ObjectRef<Engine::Image> FaveriteImage1, FaveriteImage2;
    Engine::ObjectRef<ButtonBase> ActionButton;
    Engine::ObjectRef<Engine::GameObject> GiftText;
    Engine::ObjectRef<Engine::GameObject> FriendRelation;
    Engine::ObjectRef<Engine::Text> RelationText;
    Engine::ObjectRef<ButtonBase> DenyButton, GiftButton;
    Engine::Vector2 ButtonPos1{}, ButtonPos2{}, ButtonPos3{}, ButtonPos4{};
    float ButtonScale1 = 1.0f;

    void Create(const Logic::Friend& data, Friend::PAGE_TYPE type, RowAction action,
                RowAction denyAction) override;
    void Init();
    void SetUI(Friend::PAGE_TYPE page);
    [[nodiscard]] static std::string GetDateView(const Engine::OptionalText& dateText);
    static void ShowTrophy(Engine::Image* image, int trophyId);

    // A button's image and label white (`white`) or grey.
    static void SetLook(ButtonBase* button, bool white);
    [[nodiscard]] static Engine::Text* LabelOf(ButtonBase* button);
    // The name of the relation level `friendLevelId`.
    [[nodiscard]] static std::string RelationName(int friendLevelId);
    // A copy of `iconTemplate` in `frame` (emptied first) showing the card with its talent.
    static ::Icon* PlaceCardIcon(::Icon* iconTemplate, Engine::Transform* frame, const Logic::Friend& data);

    static constexpr auto REFS =
        Engine::Refs(&FriendView::Icon, &FriendView::IconFrame, &FriendView::RankText, &FriendView::LoginText,
                     &FriendView::UserNameText, &FriendView::UserMessageText, &FriendView::FaveriteImage1,
                     &FriendView::FaveriteImage2, &FriendView::ActionButton, &FriendView::GiftText,
                     &FriendView::FriendRelation, &FriendView::RelationText, &FriendView::DenyButton,
                     &FriendView::GiftButton);

private:
    void PlaceButton(ButtonBase* button, const std::string& label, Engine::Vector2 place, float scale,
                     int labelSize);
};

}  // namespace Page::Friend
