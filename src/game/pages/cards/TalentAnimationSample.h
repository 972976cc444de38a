#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Color.h"
#include "model/Card.h"
#include "pages/cards/CardTalentPopup.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Material;
class ParticleSystemRenderer;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::CardTop {

// The full-screen talent raise animation, from the raise to the closing tap. It works on its own
// copy of the card: the raised talent is shown, never written into the player's card before the
// server grants it.
class TalentAnimationSample : public Engine::Copyable<TalentAnimationSample, Engine::Behaviour> {
public:
    using TouchAction = std::function<void(bool isFin)>;
    static constexpr float SLIDE = 350.0f;
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr const char* IMAGE_EVENT = "chageImgNum";

    Engine::ObjectRef<ButtonBase> TouchScreen;
    Engine::ObjectRef<Engine::GameObject> UIPart;
    std::vector<Engine::ObjectRef<Engine::GameObject>> BeforeTalentImage, NextTalentImage, NextAddTalentImage;
    Engine::ObjectRef<Engine::Text> BeforeTalentText, NextTalentText, BeforeLevel, NextLevel;
    Engine::Color changeColor1{}, changeColor2{}, changeColor3{};
    std::shared_ptr<Engine::Material> sp1, sp2, sp3;
    Engine::ObjectRef<Engine::Image> cardcolor;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _elementImg;
    Engine::ObjectRef<Engine::Animator> boxNumChange;
    Engine::ObjectRef<Engine::ParticleSystemRenderer> psr;
    Engine::ObjectRef<Engine::Image> CurrentCard, AfterCard;
    std::shared_ptr<Engine::Material> tex;
    Engine::Color _color{};

    bool isFinAnimation = false;
    TouchAction touchAction;
    int num = 0;
    int attributeNum = 0;
    // The card as the animation shows it.
    Card shownCard;

    void SetUI(const Card& card, const ReturnAction& data, TouchAction callback);
    void FinishedMove();
    void TouchScreenAnimation();
    void chageImgNum();
    // Whether the animation has played to its end.
    [[nodiscard]] bool Finished() const;

    static constexpr auto REFS = Engine::Refs(
        &TalentAnimationSample::TouchScreen, &TalentAnimationSample::UIPart,
        &TalentAnimationSample::BeforeTalentImage, &TalentAnimationSample::NextTalentImage,
        &TalentAnimationSample::NextAddTalentImage, &TalentAnimationSample::BeforeTalentText,
        &TalentAnimationSample::NextTalentText, &TalentAnimationSample::BeforeLevel,
        &TalentAnimationSample::NextLevel, Engine::Optional(&TalentAnimationSample::cardcolor),
        &TalentAnimationSample::_elementImg, Engine::Optional(&TalentAnimationSample::boxNumChange),
        Engine::Optional(&TalentAnimationSample::psr), &TalentAnimationSample::CurrentCard,
        &TalentAnimationSample::AfterCard);

protected:
    void Start() override;

private:
    int _imageHandler = 0;
};

}  // namespace Page::CardTop
