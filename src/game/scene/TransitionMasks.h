#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "UI/CanvasGroup.h"
#include "UI/RawImage.h"
#include "app/Slot.h"
#include "app/ZelvinFixture.h"
#include "scene/TransitionSceneAnimater.h"

namespace Engine {
class Texture2D;
}

namespace Components {

// Faded cover: `_mask` is shown while the mask covers the screen.
class BasicMask : public Zelvin::Game::ZelvinFixture {
public:
    static constexpr float FADE_TIME = 0.2f;

    Engine::ObjectRef<Engine::GameObject> _mask;
    Engine::ObjectRef<Engine::CanvasGroup> _CanvasGroup;

    void FadeIn(std::function<void()> callback);
    void FadeOut(std::function<void()> callback);

protected:
    void Awake() override;
    void Start() override;
};

// A still picture of the last drawn frame.
class CaptureMask : public Zelvin::Game::ZelvinFixture {
public:
    Engine::ObjectRef<Engine::RawImage> _maskImage;

    // Reads the drawn screen at the end of a frame (the engine's screen read); without a renderer
    // the picture is black. Replaceable for tests.
    static ::Slot<std::shared_ptr<Engine::Texture2D>(int width, int height)>& screenReader();

    void FadeIn(std::function<void()> callback);
    void FadeOut(std::function<void()> callback);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Capture();
};

// The card pages' mask: fades in while its picture slides left, holds, then fades out. It runs on
// real time, so a paused game (time scale 0) still changes pages.
class CardSenceMask : public Zelvin::Game::ZelvinFixture {
public:
    static constexpr float FADE_TIME = 0.2f;
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float SLIDE_TO_X = -100.0f;
    static constexpr float HOLD_TIME = 0.5f;

    // The cover's root, the group whose opacity fades, and the moving picture inside the cover.
    Engine::ObjectRef<Engine::GameObject> _mask;
    Engine::ObjectRef<Engine::CanvasGroup> _CanvasGroup;
    Engine::ObjectRef<Engine::GameObject> _Mask;

    void FadeIn(std::function<void()> callback);
    void FadeOut(std::function<void()> callback);

protected:
    void Awake() override;
    void Start() override;
};

// A second card cover: kept across engine scene loads, transparent from its start.
class CardTopMask : public Zelvin::Game::ZelvinFixture {
public:
    Engine::ObjectRef<Engine::GameObject> _mask;
    Engine::ObjectRef<Engine::CanvasGroup> _CanvasGroup;

protected:
    void Awake() override;
    void Start() override;
};

// The four page masks share their form: a template instantiated at the top level whose mask
// component plays both phases.
template <class T>
class ChangeSceneMaskBase : public Zelvin::Game::TransitionSceneAnimater::TransitionSceneAnimaterBase {
public:
    float animationTime = 0.0f;
    Engine::ObjectRef<T> mask;

    ~ChangeSceneMaskBase() override { Release(); }
    void Initialize() override;
    void PlayOut(std::function<void()> onFinished) override {
        if (T* live = mask.Get()) {
            live->FadeIn([onFinished] {
                if (onFinished) onFinished();
            });
        } else if (onFinished) {
            onFinished();
        }
    }
    void PlayIn(std::function<void()> onFinished) override {
        if (T* live = mask.Get()) {
            live->FadeOut([onFinished] {
                if (onFinished) onFinished();
            });
        } else if (onFinished) {
            onFinished();
        }
    }
    void Release() override;

protected:
    [[nodiscard]] virtual const char* TemplatePath() const = 0;
};

class ChangeSceneBasicMask : public ChangeSceneMaskBase<BasicMask> {
protected:
    const char* TemplatePath() const override { return "components/mask/BasicMask"; }
};
class ChangeSceneTransparentMask : public ChangeSceneMaskBase<BasicMask> {
protected:
    const char* TemplatePath() const override { return "components/mask/TransparentMask"; }
};
class ChangeSceneCaptureMask : public ChangeSceneMaskBase<CaptureMask> {
protected:
    const char* TemplatePath() const override { return "components/mask/CaptureMask"; }
};
class ChangeSceneCardMask : public ChangeSceneMaskBase<CardSenceMask> {
protected:
    const char* TemplatePath() const override { return "components/mask/CardSceneMask"; }
};

// Registers the four built-in mask templates (idempotent).
void RegisterMaskTemplates();

}  // namespace Components

// A marker some page templates carry; it does nothing.
class EndAnimationMask : public Zelvin::Game::ZelvinFixture {};
