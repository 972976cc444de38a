#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/Routine.h"
#include "UI/Image.h"
#include "UI/Text.h"

// The toast: slides up and fades in, fades out, and removes itself (about 1.6 s in all).
class SimpleMessage : public Engine::Copyable<SimpleMessage, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/SimpleMessage";
    static constexpr float FADE_IN_TIME = 0.3f;
    static constexpr float MOVE_TIME = 0.4f;
    static constexpr float MOVE_HEIGHT = 50.0f;
    static constexpr float FADE_OUT_TIME = 1.2f;

    Engine::ObjectRef<Engine::Text> textComment;
    Engine::ObjectRef<Engine::Image> commentArea;
    bool _isFadeIn = false;
    bool _isFadeOut = false;

    void SetUI(const std::string& message);
    void PlayAnim();
    static void Create(const std::string& message) { (void)message; }

    // The toast template, laid out at 1136 x 640.
    static void RegisterTemplate();

private:
    static Engine::Routine Toast(Engine::ObjectRef<SimpleMessage> self);

public:
    static constexpr auto REFS = Engine::Refs(&SimpleMessage::textComment, &SimpleMessage::commentArea);
};
