#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionController.h"
#include "story/StoryAssetHolder.h"

namespace Engine {
class Image;
}

namespace Zelvin::Game::Story::Default {

// One background action.
struct StoryActionBGParam {
    std::string _sprite;  // empty for a filter-only change
    int _filter_sprite = 0;
    int _faceActionType = 1;
    int _effectNo = 0;
};

// Changes the background picture and its filter, at once or with a crossfade. The front layer
// shows the current picture; the back layer is the crossfade's source.
class BackgroundController
    : public Engine::WithRefs<BackgroundController, CustomActionController<StoryActionBGParam>> {
public:
    enum class ChangeMode { IMMEDIATELY = 0, CROSSFADE = 1, DEFAULT = 1 };
    enum class ImageType { Front = 0, Back = 1 };

    static constexpr const char* IMMEDIATE_SHOW = "immidiate";

    Engine::ObjectRef<Engine::Image> _frontImage, _frontFilter, _backImage, _backFilter;
    std::vector<std::shared_ptr<Engine::Sprite>> _filterList;
    float fadeTime = 0.3F;

    static constexpr auto REFS = Engine::Refs(
        &BackgroundController::_frontImage, Engine::Optional(&BackgroundController::_frontFilter),
        &BackgroundController::_backImage, Engine::Optional(&BackgroundController::_backFilter));

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(StoryActionBGParam param, OnFinish onFinish) override;

    virtual void SetImage(ImageType type, const std::shared_ptr<Engine::Sprite>& sprite,
                          const std::shared_ptr<Engine::Sprite>& filter);
    virtual Engine::Routine CrossFadeBG(std::shared_ptr<Engine::Sprite> sprite,
                                        std::shared_ptr<Engine::Sprite> filter, OnFinish onFinish);
    virtual void SetFrontImageAlpha(float alpha);
    virtual void SetBackImageAlpha(float alpha);
    virtual void SetImageAlpha(Engine::Image* image, float alpha);
    // Sets both layers: a later filter-only crossfade then fades to this picture, not an older one.
    virtual void SetBG(const std::shared_ptr<Engine::Sprite>& sprite,
                       const std::shared_ptr<Engine::Sprite>& filter);

    StoryAssetHolder<Engine::Sprite> spriteHolder;

private:
    void SetLayerAlpha(Engine::Image* image, Engine::Image* filter, float alpha);
};

using AppBackgroundController = BackgroundController;

}  // namespace Zelvin::Game::Story::Default
