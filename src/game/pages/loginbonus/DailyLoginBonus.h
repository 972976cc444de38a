#pragma once

#include "Core/Component.h"
#include "Core/Object.h"
#include "pages/loginbonus/LoginBonusBoard.h"

namespace Page::LoginBonus {

// The daily bonus: the favourite character on a themed board, the day's voice at message 1.
class DailyLoginBonus : public Engine::Copyable<DailyLoginBonus, LoginBonusBoard> {
public:
    Engine::ObjectRef<Engine::GameObject> _memberObj;
    Engine::ObjectRef<Engine::Image> _memberImage;

    // The first picture of message `messageNum`; the character stays in view while it loads.
    void SetMemberImage(int messageNum);

protected:
    void Prepare() override;
    Engine::Routine StartAnimation() override;
    // Every element fades in over `_animationSpeed`, however long it slides.
    [[nodiscard]] float FadeTime(float) const override { return _animationSpeed; }

public:
    static constexpr auto REFS = Engine::Refs(&DailyLoginBonus::_memberObj, &DailyLoginBonus::_memberImage);
};

}  // namespace Page::LoginBonus
