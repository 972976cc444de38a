/*
 * Gives UI tests a running headless app with a canvas to build on and a log of the click sounds
 * that buttons ask for. SetUp starts the app first, resets the static screen, layer and input
 * state, then creates the scene objects and runs a frame.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "HeadlessApp.h"
#include "Input/Input.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "UI/Image.h"
#include "UI/InputSimulator.h"
#include "UI/SortingLayer.h"
#include "app/AC.h"
#include "app/TimerManager.h"
#include "ui/ButtonBase.h"

namespace UiTest {

// A headless app with an event system, a full-screen canvas and a recorded click sound.
class Fixture : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Engine::Screen::Reset();
        Engine::SortingLayer::Reset();
        Engine::Input::Reset();
        sounds.clear();
        ButtonBase::SetSePlayer([this](const std::string& name) { sounds.push_back(name); });
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        (void)AC::Instance();
        Step();
    }
    void TearDown() override {
        // The player set in SetUp captures this fixture, so it is removed before the fixture goes
        // away.
        ButtonBase::SetSePlayer({});
        TimerManager::Reset();
        HeadlessApp::TearDown();
        Engine::Input::Reset();
    }
    // Both calls are virtual, so a derived fixture's own SetUp and TearDown run too.
    void Restart() {
        TearDown();
        SetUp();
    }
    // A button of `size` centred on the canvas.
    ButtonBase* MakeButton(const std::string& name, Engine::Vector2 size = {200.0f, 80.0f}) {
        auto* go = Engine::GameObject::CreateUI(name, canvas->GetTransform());
        go->GetTransform()->AsRect()->SetSizeDelta(size);
        go->AddComponent<Engine::Image>();
        return go->AddComponent<ButtonBase>();
    }

    // Assigned anew by SetUp, so Restart replaces it.
    Engine::Canvas* canvas = nullptr;
    std::vector<std::string> sounds;
};

}  // namespace UiTest
