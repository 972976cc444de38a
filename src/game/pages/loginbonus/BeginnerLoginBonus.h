#pragma once

#include <functional>

#include "Core/Component.h"
#include "Core/Object.h"
#include "pages/loginbonus/LoginBonusBoard.h"

namespace Page::LoginBonus {

// The beginner bonus: one to three characters (left, then a right single or a right pair) whose
// pictures load before they enter; no voice.
class BeginnerLoginBonus : public Engine::Copyable<BeginnerLoginBonus, LoginBonusBoard> {
public:
    Engine::ObjectRef<Engine::GameObject> _memberLeft;
    Engine::ObjectRef<Engine::Image> _memberLeftImage;
    Engine::ObjectRef<Engine::GameObject> _memberRight;
    Engine::ObjectRef<Engine::Image> _memberRightImage;
    Engine::ObjectRef<Engine::GameObject> _memberRightDuo;
    Engine::ObjectRef<Engine::Image> _memberRightDuoLeftImage;
    Engine::ObjectRef<Engine::Image> _memberRightDuoRightImage;

    void Initialize(Logic::LoginBonus bonus, Callback callback) override;
    // Hides the characters, loads the pictures of message `messageNum` together and shows the
    // groups their count calls for, then calls `callback`. Pictures that fail to load leave the
    // template's in place and the panel goes on.
    void SetMemberImage(std::function<void()> callback, int messageNum);

protected:
    Engine::Routine StartAnimation() override;
    // An element fades in as long as it slides.
    [[nodiscard]] float FadeTime(float duration) const override { return duration; }

private:
    void ShowMembers(std::size_t count);

public:
    static constexpr auto REFS =
        Engine::Refs(&BeginnerLoginBonus::_memberLeft, &BeginnerLoginBonus::_memberLeftImage,
                     &BeginnerLoginBonus::_memberRight, &BeginnerLoginBonus::_memberRightImage,
                     &BeginnerLoginBonus::_memberRightDuo, &BeginnerLoginBonus::_memberRightDuoLeftImage,
                     &BeginnerLoginBonus::_memberRightDuoRightImage);
};

}  // namespace Page::LoginBonus
