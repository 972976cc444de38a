#pragma once

#include <functional>
#include <vector>

#include "Core/Component.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionControllerBase.h"
#include "story/CustomStoryDTOController.h"
#include "story/StoryAttachedBehaviour.h"
#include "story/StoryFixture.h"
#include "story/StorySharedParts.h"

namespace Zelvin::Game::Story {

class AppliSkipTargetController;

// The root of the story screen: its controllers, row hooks and attached parts in their configured
// order, and the operations its buttons call. Created from the story page's template per story.
class StoryRoot : public Engine::WithRefs<StoryRoot, StoryFixture> {
public:
    using Handler = std::function<void()>;
    using OnFinish = std::function<void()>;
    using ChoiceHandler = std::function<void(int typeID, int valueID, OnFinish onFinish)>;

    StorySharedParts sharedParts;
    std::vector<Engine::ObjectRef<StoryAttachedBehaviour>> storyAttachment;
    std::vector<Engine::ObjectRef<CustomStoryDTOController>> dtoReplacer;
    std::vector<Engine::ObjectRef<CustomActionControllerBase>> controllerBases;

    ChoiceHandler _OnChoiceSelected;
    Handler _OnClickShowFromHide, _OnClickAuto, _OnClickHide, _OnClickHideLog, _OnClickLog, _OnClickMenu,
        _OnClickSetting, _OnClickSkip, _OnClickFrontImageNext, _OnClickMessageNext, _OnClickEndMask;

    static constexpr auto REFS = Engine::Refs(&StoryRoot::sharedParts, &StoryRoot::storyAttachment,
                                              &StoryRoot::dtoReplacer, &StoryRoot::controllerBases);

    void OnClickShowFromHide() { Call(_OnClickShowFromHide); }
    void OnClickAuto() { Call(_OnClickAuto); }
    void OnClickHide() { Call(_OnClickHide); }
    void OnClickHideLog() { Call(_OnClickHideLog); }
    void OnClickLog() { Call(_OnClickLog); }
    void OnClickMenu() { Call(_OnClickMenu); }
    void OnClickSetting() { Call(_OnClickSetting); }
    void OnClickSkip() { Call(_OnClickSkip); }
    void OnClickMessageNext() { Call(_OnClickMessageNext); }
    void OnClickEndMask() { Call(_OnClickEndMask); }
    // The front-image handler, then the message-next handler, then the menu shows; nothing
    // without a front-image handler.
    void OnClickFrontImageNext();
    void OnChoiceSelected(int typeID, int valueID, OnFinish onFinish);
    // Steps back to the latest earlier row with text (any row without a skip-target controller).
    void OnClickBack();

protected:
    // Runs the initialisation of the attached parts and the controllers, canvases off meanwhile.
    void Awake() override;

private:
    void Call(const Handler& handler);

    Engine::ObjectRef<AppliSkipTargetController> _skipController;
    bool _skipControllerLooked = false;
};

}  // namespace Zelvin::Game::Story
