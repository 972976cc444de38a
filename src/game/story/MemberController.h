#pragma once

#include <memory>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionController.h"
#include "story/Member.h"
#include "story/MemberParam.h"
#include "story/StoryAssetHolder.h"

namespace Zelvin::Game::Story::Default {

// Puts a row's characters on the stage, each with its show motion, and waits until every one has
// finished its motion (or the player skips or steps back). Each character row replaces the stage.
class MemberController
    : public Engine::WithRefs<MemberController, CustomActionController<std::vector<MemberParam>>> {
public:
    enum class ePosition { LeftEdge = 0, Left = 1, Center = 2, Right = 3, RightEdge = 4 };
    using Params = std::vector<MemberParam>;

    std::vector<Engine::ObjectRef<Member>> _members;
    std::vector<std::vector<ePosition>> _memberOrder = {
        {ePosition::Center},
        {ePosition::Left, ePosition::Right},
        {ePosition::Center, ePosition::Left, ePosition::Right}};

    static constexpr auto REFS = Engine::Refs(&MemberController::_members);

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(Params characters, OnFinish onFinish) override;

    virtual bool isHideMessageMotion(int motionIdx);
    [[nodiscard]] virtual const std::vector<std::vector<ePosition>>& memberOrder() const {
        return _memberOrder;
    }
    virtual Engine::Routine ViewCoroutine(OnFinish onFinish, Params charas);
    virtual void HideAll();
    virtual void AddMemberParam(Params& list, const std::string& img, int show, float x, float y,
                                float scale);
    MemberParam CreateParam(const std::string& chara, int motion, Engine::Vector3 offsetPos,
                            float offsetScale);

    [[nodiscard]] Member* MemberAt(int index) const;

protected:
    // Shows each character on its slot; the slot's finish lowers the count the view waits on.
    void ShowOn(Member& slot, const MemberParam& chara, const std::shared_ptr<int>& remaining);
    // Waits until every shown character is done, or skip or going back is set.
    static Engine::Routine WaitShown(std::shared_ptr<int> remaining, OnFinish onFinish);
    void HideMessageArea();

    StoryAssetHolder<Engine::Sprite> _spriteHolder;
    Engine::ObjectRef<StoryRoot> _root;
};

// Five character columns, each on its own slot (chara1 on LeftEdge … chara5 on RightEdge).
class AppMemberController : public MemberController {
public:
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine ViewCoroutine(OnFinish onFinish, Params charas) override;
};

}  // namespace Zelvin::Game::Story::Default
