#pragma once

#include <memory>
#include <string>

#include "Assets/TemplateAsset.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "Math/Vector.h"
#include "story/CustomActionController.h"
#include "story/FrontImage.h"
#include "story/StoryAssetHolder.h"

namespace Zelvin::Game::Story::Default {

// One front image action; empty (no name, number 0) does nothing.
struct FrontImageParam {
    int showIdx = 0;
    std::string spriteName;
    bool isStop = false;
    Engine::Vector3 pos;
};

// Plays a row's front object over the scene; it hides the message box and the menu meanwhile.
class FrontImageController
    : public Engine::WithRefs<FrontImageController, CustomActionController<FrontImageParam>> {
public:
    Engine::ObjectRef<StoryRoot> storyRoot;
    Engine::ObjectRef<FrontImage> frontImage;
    StoryAssetHolder<Engine::TemplateAsset> frontMaskHolder;

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&FrontImageController::storyRoot),
                                              Engine::Optional(&FrontImageController::frontImage));

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(FrontImageParam param, OnFinish onFinish) override;
};

using AppFrontImageController = FrontImageController;

}  // namespace Zelvin::Game::Story::Default
