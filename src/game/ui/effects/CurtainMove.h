#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/Image.h"

// The story's curtain: its next button slides in, and a tap then opens the curtain once.
class CurtainMove : public Engine::Copyable<CurtainMove, Engine::Behaviour> {
public:
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float OPEN_X = -1300.0f;

    Engine::ObjectRef<Engine::Image> nextButton;
    bool isFinish = false;
    // Advances the story when the curtain starts opening (the story root's front-image next).
    std::function<void()> onOpen;

    void NextAction();

protected:
    void Start() override;

public:
    static constexpr auto REFS = Engine::Refs(&CurtainMove::nextButton);
};
