#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Chara.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Components {

// A character's love rank: the rank, the experience gathered in it over its span and a gauge, or
// the max-rank view at the character's highest rank. Can animate a rise one rank at a time.
class GallanLoveGauge : public Engine::Copyable<GallanLoveGauge, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/gallanlovegauge";

    Engine::ObjectRef<Engine::Slider> _expGuage;
    Engine::ObjectRef<Engine::Text> _exp;
    Engine::ObjectRef<Engine::Text> _expNext;
    Engine::ObjectRef<Engine::GameObject> _expProgressView;
    Engine::ObjectRef<Engine::GameObject> _expMaxView;
    Engine::ObjectRef<Engine::Text> _expRank;
    bool _gaugeAnimationCompleteAll = false;

    void SetData(Logic::Chara chara);
    void ShowMaxRankView(Logic::Chara chara);
    void SetExpText(const std::string& exp, const std::string& next);
    void GuageAnimation(float from, float to, std::function<void()> callback);
    // Animates the rise from `oldChara` to `newChara`; `callback` runs once at the end. Callers
    // pass `isFirst`; the gauge passes false to itself for each further rank.
    void GaugeAnimationWithLevelUp(Logic::Chara oldChara, Logic::Chara newChara,
                                   std::function<void()> callback, bool isFirst = true);

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS = Engine::Refs(&GallanLoveGauge::_expGuage, &GallanLoveGauge::_exp,
                                              &GallanLoveGauge::_expNext, &GallanLoveGauge::_expProgressView,
                                              &GallanLoveGauge::_expMaxView, &GallanLoveGauge::_expRank);

private:
    void StepEnd(Logic::Chara working, Logic::Chara newChara, std::function<void()> callback, bool rankUp);
};

}  // namespace Components
