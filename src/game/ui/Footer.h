#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Core/GameObject.h"
#include "Core/Object.h"
#include "UI/CanvasGroup.h"
#include "app/SingletonFixture.h"
#include "app/Slot.h"
#include "ui/ButtonBase.h"

using BackButtonAction = std::function<void()>;

// The navigation bar along the bottom of the in-game screens; built from its template, kept for
// the run. A page may take over its back button while it is the current page.
class Footer : public Engine::Copyable<Footer, Zelvin::Util::SingletonFixture<Footer>> {
public:
    static constexpr bool CREATE_IF_MISSING = false;
    static constexpr std::string_view TEMPLATE = "initial/components/footer";
    static constexpr const char* STORY_PAGE = "story";
    static constexpr const char* QUEST_PAGE = "quest/top";
    static constexpr const char* MYROOM_PAGE = "myroom";

    // FIXME: the navigator installs ChangePrefabScene and HistoryPopBackScene here once the scene
    // framework is in.
    using PageChange = ::Slot<void(const std::string& page)>;
    using HistoryBack = ::Slot<void()>;
    static PageChange& Changer();
    static HistoryBack& Back();

    Engine::ObjectRef<Engine::CanvasGroup> _canvasGroup;
    BackButtonAction backButtonAction;

    [[nodiscard]] Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }
    void SetVisible(bool isVisible);
    void OnClickStory();
    void OnClickQuest();
    void OnClicMyRoom();
    void OnClickGacha() {}
    void OnClickMember() {}
    // The override when set, else one step back in the page history.
    void BackScene();

    static void RegisterTemplate();

    static constexpr auto REFS = Engine::Refs(&Footer::_canvasGroup);
};
