/*
 * Declares the handler's state and the operations it offers to the root. The operations are
 * virtual, so a derived menu can change one and still be reached through the handlers that
 * Initialize installs. Scene objects are referenced, not owned, and the optional ones may be
 * missing.
 */
#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Core/Routine.h"
#include "story/Menu.h"
#include "story/StoryAttachedBehaviour.h"

class Popup;

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace Zelvin::Game::Story {
class AppliSkipTargetController;
}

namespace Zelvin::Game::Story::Default {

// Serves the story menu: auto advance, hiding the message box, the log, the settings panel and
// skip behind a confirmation. Its operations become the root's click handlers.
class MenuHandler : public Engine::WithRefs<MenuHandler, StoryAttachedBehaviour> {
public:
    // Names of animator states on the menu object; the fade-out is skipped if the animator lacks
    // its state.
    static constexpr const char* FADE_IN = "fadein";
    static constexpr const char* FADE_OUT = "fadeout";
    static constexpr const char* SKIP_TITLE = "ストーリー再生";
    static constexpr const char* SKIP_TEXT = "ストーリーをスキップしますか？";

    Engine::ObjectRef<Menu> menuObj;
    // True from OnClickHide until OnClickShowFromHide; the latter does nothing while it is false.
    bool isHideMessage = false;
    // Starts as true: the menu counts as folded until the first click on it.
    bool isHideMenu = true;
    Engine::ObjectRef<Engine::GameObject> settingMenu, showMessageMask, logArea;
    Engine::ObjectRef<Engine::ScrollRect> logTextScrollRect;
    // Set when the skip confirmation opens and tested to keep it single.
    Engine::ObjectRef<::Popup> skipPop;

    static constexpr auto REFS = Engine::Refs(
        &MenuHandler::menuObj, Engine::Optional(&MenuHandler::settingMenu), &MenuHandler::showMessageMask,
        &MenuHandler::logArea, Engine::Optional(&MenuHandler::logTextScrollRect),
        Engine::RunTime(&MenuHandler::skipPop));

    void Initialize(StoryRoot* root) override;
    virtual void OnClickShowFromHide();
    virtual void OnClickAuto();
    virtual void OnClickHide();
    // Started by OnClickHide; an override can replace the fade.
    virtual Engine::Routine OnHideAnimation();
    virtual void OnClickHideLog();
    virtual void OnClickLog();
    virtual void OnClickMenu();
    virtual void OnClickSetting();
    virtual void OnClickSkip();

private:
    AppliSkipTargetController* SkipTarget();
    void SetBackButton(bool active);
    static Engine::Routine FadeOut(Engine::ObjectRef<MenuHandler> self);

    Engine::ObjectRef<StoryRoot> _root;
    Engine::ObjectRef<AppliSkipTargetController> _skipTarget;
    // Set after the first search, whether or not it found anything.
    bool _skipTargetLooked = false;
};

using AppMenuHandler = MenuHandler;

}  // namespace Zelvin::Game::Story::Default
