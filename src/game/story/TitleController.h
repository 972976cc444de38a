#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ActionController.h"
#include "story/CustomActionController.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Zelvin::Game::Story::Default {

struct TitleControlParam {
    std::string title;
    int id = 0;  // the title object's index
};

// Shows the story's title card on the row with id 1 for 4 s.
class TitleController : public Engine::WithRefs<TitleController, CustomActionController<TitleControlParam>> {
public:
    static constexpr float SHOW_TIME = 4.0F;

    std::vector<Engine::ObjectRef<Engine::GameObject>> titleObjs;
    int defaultStoryType = 0;
    Engine::ObjectRef<Engine::Text> textTitle;

    static constexpr auto REFS =
        Engine::Refs(&TitleController::titleObjs, Engine::RunTime(&TitleController::textTitle));

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(TitleControlParam param, OnFinish onFinish) override;

protected:
    void Awake() override;
    [[nodiscard]] int TitleIndex() const;
    [[nodiscard]] Engine::GameObject* TitleObject(int index) const;

    Engine::ObjectRef<StoryRoot> _root;
    Game::ActionController _timer;
};

// The game's title card: filled by its StoryTitleAnimation, left by a tap after 0.12 s.
class AppTitleController : public TitleController {
public:
    static constexpr float TAP_DELAY = 0.12F;
    static constexpr float LEAVE_X = -1400.0F;
    static constexpr float LEAVE_TIME = 0.4F;

    OnFinish _OnclickNext;
    int m_id = 0;

    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine Action(TitleControlParam param, OnFinish onFinish) override;
    // The title card's tap.
    void ClickNext();

private:
    void SetMenuActive(bool active);
};

}  // namespace Zelvin::Game::Story::Default
