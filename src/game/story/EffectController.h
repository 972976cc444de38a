#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Assets/TemplateAsset.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionController.h"
#include "story/EffectControllerHelper.h"
#include "story/StoryAssetHolder.h"

namespace Zelvin::Game::Story::Default {

// One effect action: 0-based indices, -1 for none.
struct EffectParam {
    int frontEffectID = -1;
    int backEffectID = -1;
    int allEffectID = 0;
};

// Switches the screen effects of a row on, in front of the scene and behind it; a row without
// effect numbers switches both off.
class EffectController : public Engine::WithRefs<EffectController, CustomActionController<EffectParam>> {
public:
    Engine::ObjectRef<EffectControllerHelper> _helper;
    std::set<int> _frontEffectList, _backEffectList;

    static constexpr auto REFS = Engine::Refs(Engine::Optional(&EffectController::_helper));

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(EffectParam param, OnFinish onFinish) override;

protected:
    EffectControllerHelper* Helper();
    void ReadyAll();
};

// Effect templates come from their bundles; effects are hidden while skipping. Front and back
// effects keep an index table each, so front effect N and back effect N stay apart.
class AppEffectController : public EffectController {
public:
    static constexpr const char* FRONT_BUNDLE = "initial/page/story/effect/bgeffectfront";
    static constexpr const char* BACK_BUNDLE = "initial/page/story/effect/bgeffectback";
    static constexpr const char* FRONT_ASSET = "bgeffectfront";
    static constexpr const char* BACK_ASSET = "bgeffectback";

    StoryAssetHolder<Engine::TemplateAsset> holder;
    std::map<int, std::string> assetIndexTable, backAssetIndexTable;

    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(EffectParam param, OnFinish onFinish) override;

private:
    static Engine::Routine Prepare(Engine::ObjectRef<AppEffectController> self, OnError onError);
};

}  // namespace Zelvin::Game::Story::Default
