#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/Event.h"
#include "UI/EventInterfaces.h"
#include "app/ActionController.h"
#include "app/Config.h"

namespace Engine {
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

class TextBase;

// The press button of every screen: press look, click sound by name, a 0.2 s lock against double
// taps, no press with two or more fingers down, long tap after 0.7 s (which suppresses the click),
// and an enabled/disabled look by tint or by sprite swap.
class ButtonBase : public Engine::Copyable<ButtonBase, Engine::Behaviour>,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerExitHandler {
public:
    enum class seList { none = 0, top = 1, common_tap = 2, common_yes = 3, common_no = 4, mute = 5 };
    enum class animationList { none = 0, scale = 1, image = 2 };

    // Plays a sound effect by name; the default goes to the game's sound facade.
    using SePlayer = std::function<void(const std::string& name)>;
    static void SetSePlayer(SePlayer player);

    static constexpr float TOUCH_LIMIT_TIME = 0.2f;
    static constexpr float LONG_TAP_TIME = 0.7f;
    static constexpr float PRESS_SCALE = 0.9f;

    Engine::ObjectRef<TextBase> textObject;
    Engine::ObjectRef<Engine::Text> styledTextObject;
    std::shared_ptr<Engine::Material> onMaterial;
    std::shared_ptr<Engine::Material> disableMaterial;
    seList se = seList::none;
    animationList animationParam = animationList::scale;
    std::shared_ptr<Engine::Sprite> selectSprite;
    std::shared_ptr<Engine::Sprite> onSprite;
    std::shared_ptr<Engine::Sprite> offSprite;
    std::shared_ptr<Engine::Sprite> disableSprite;
    bool isToggleButton = false;
    bool isOn = true;
    bool isEnable = true;
    bool isEnableDisableColor = true;
    std::string value;
    Engine::Event<> onClick;
    Engine::Event<> onLongTap;
    Engine::Event<> onClickCancle;
    std::string prefabSceneChange;
    bool isTouchStart = false;
    bool isTouchLimit = false;
    Engine::ObjectRef<Engine::Image> image;
    Engine::ObjectRef<Engine::RectTransform> rect;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    bool isLongTaped = false;
    Zelvin::Game::ActionController longTapAction;
    Engine::Color disableColorScale{0.5f, 0.5f, 0.5f, 1.0f};
    bool isFirstSetEnable = true;
    bool isInitialized = false;

    ButtonBase() = default;
    ButtonBase(const ButtonBase& other);

    void Initialize();
    [[nodiscard]] bool IsEnable() const { return isEnable; }
    void SetEnable(bool isEnableFlag);
    void SetText(const std::string& t);
    void SetFontColor(Config::ColorType color);
    void SetFontSize(Config::FontSize size);
    void SetMaterial(std::shared_ptr<Engine::Material> material);
    void SetImage(std::shared_ptr<Engine::Sprite> sprite, bool setNativeSize);
    void SetImage(std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 size);
    void SetVisible(bool set);
    void SetOnOff(bool isOnFlag);
    void CancelLongTap();
    void InvokeEvent();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    // The sound name of a setting; empty for none and mute.
    [[nodiscard]] static std::string SeName(seList sound);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTouchAnimation(bool isTouching);
    void ApplyTint(bool apply);
    static SePlayer& Player();

public:
    static constexpr auto REFS = Engine::Refs(
        Engine::Optional(&ButtonBase::textObject), Engine::Optional(&ButtonBase::styledTextObject),
        Engine::RunTime(&ButtonBase::image), Engine::RunTime(&ButtonBase::rect));
};
