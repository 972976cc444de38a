#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "Math/Vector.h"
#include "story/MemberParam.h"
#include "story/StoryFixture.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace Zelvin::Game::Story::Default {

// One character slot of the stage: its picture, its show motion ("idx") and its effect object.
class Member : public Engine::WithRefs<Member, StoryFixture> {
public:
    using OnFinish = std::function<void()>;

    static constexpr const char* MOTION_PARAMETER = "idx";
    static constexpr const char* SHOW_FINISH_EVENT = "ShowFinish";

    Engine::ObjectRef<Engine::Image> image;
    Engine::ObjectRef<Engine::Animator> animator;
    Engine::ObjectRef<Engine::GameObject> MemberParent;
    Engine::ObjectRef<Engine::Animator> effectAnim;
    std::vector<Engine::ObjectRef<Engine::Transform>> effectAnimRootList;
    Engine::Vector3 defaultPosition;
    Engine::Vector3 defaultScale{1.0F, 1.0F, 1.0F};
    Engine::Vector3 offsetPosition;
    OnFinish onFinish;
    int lastSetTrigger = 0;

    static constexpr auto REFS =
        Engine::Refs(&Member::image, &Member::animator, Engine::Optional(&Member::MemberParent),
                     Engine::Optional(&Member::effectAnim), &Member::effectAnimRootList);

    virtual void ExecCmd(std::shared_ptr<Engine::Sprite> sprite, int actCmd, Engine::Vector3 pos, float scale,
                         OnFinish onFinish);
    virtual void ExecEffect(int animIndex, int animPositionOffset);
    virtual void Hide();
    virtual void SettingScale(float offset);
    virtual void ShowFinish();

    [[nodiscard]] const MemberParam& param() const { return _param; }
    void SetParam(MemberParam value) { _param = std::move(value); }

protected:
    // Takes the slot's layout as its defaults and listens for the motions' end event.
    void Awake() override;
    // The show without the reset of the effect object.
    void ShowSlot(std::shared_ptr<Engine::Sprite> sprite, int actCmd, Engine::Vector3 pos, float scale,
                  OnFinish onFinish);

    MemberParam _param;
};

// The game's slot: the effect object keeps its layout between shows.
class AppMember : public Member {
public:
    void ExecCmd(std::shared_ptr<Engine::Sprite> sprite, int actCmd, Engine::Vector3 pos, float scale,
                 OnFinish onFinish) override;
};

}  // namespace Zelvin::Game::Story::Default
