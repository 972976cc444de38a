#pragma once

#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Chara.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class GallanLoveGauge;
}

namespace Page::Profile {

// One character's row of the love progress: picture, name, love gauge and the love story reached.
class LoveProgressListItem : public Engine::Copyable<LoveProgressListItem, Platform::Scroller::CellView> {
public:
    static constexpr int EPISODES = 5;

    Engine::ObjectRef<Engine::Image> _charaImage;
    Engine::ObjectRef<Engine::Text> _charaNameText, _storyProgressText;
    Engine::ObjectRef<Engine::Transform> _gallanLoveGaugeArea;
    Engine::ObjectRef<Components::GallanLoveGauge> _gallanLoveGaugeTemplate;
    Engine::ObjectRef<Components::GallanLoveGauge> _gallanLoveGauge;
    bool _isInitialized = false;

    void Initialize();
    void SetData(Logic::Chara chara);

    // "{chapter}話 {episode}/5 進行中" for the last read love story id: the chapter is the id's
    // third- and second-last digits (missing ones 0), the episode its last; none read is 1 and 0.
    [[nodiscard]] static std::string StoryProgress(int readStoryId);

    static constexpr auto REFS =
        Engine::Refs(&LoveProgressListItem::_charaImage, &LoveProgressListItem::_charaNameText,
                     &LoveProgressListItem::_storyProgressText, &LoveProgressListItem::_gallanLoveGaugeArea,
                     &LoveProgressListItem::_gallanLoveGaugeTemplate,
                     Engine::RunTime(&LoveProgressListItem::_gallanLoveGauge));
};

}  // namespace Page::Profile
