/*
 * Builds the bottom bar and routes its buttons to page changes or a step back. BuildFooter,
 * registered as the template, creates four buttons whose listeners call Footer methods; those pass
 * the request to the static Changer and Back slots. Until a slot is filled, its buttons do
 * nothing.
 */
#include "ui/Footer.h"

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"

Footer::PageChange& Footer::Changer() {
    static PageChange change;
    return change;
}

Footer::HistoryBack& Footer::Back() {
    static HistoryBack back;
    return back;
}

void Footer::SetVisible(bool isVisible) {
    GetGameObject()->SetActive(isVisible);
}

void Footer::OnClickStory() {
    if (Changer()) Changer()(STORY_PAGE);
}

void Footer::OnClickQuest() {
    if (Changer()) Changer()(QUEST_PAGE);
}

void Footer::OnClicMyRoom() {
    if (Changer()) Changer()(MYROOM_PAGE);
}

void Footer::BackScene() {
    if (backButtonAction) {
        // Runs a copy, because the action may clear or replace backButtonAction while it is still
        // running.
        auto action = backButtonAction;
        action();
        return;
    }
    if (Back()) Back()();
}

namespace {

using Engine::Color;
using Engine::GameObject;

void BuildFooter(GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    // Anchored across the parent's bottom edge with the pivot at the bottom: a width delta of 0
    // means full parent width, and the bar rises 96 units from the edge.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 0.0f});
    rt->SetPivot({0.5f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetSizeDelta({0.0f, 96.0f});
    root.AddComponent<Engine::Image>()->SetColor({0.16f, 0.1f, 0.2f, 0.92f});
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    auto* footer = root.AddComponent<Footer>();
    footer->_canvasGroup = group;

    struct Entry {
        const char* name;
        const char* label;
        float x;
        void (Footer::*action)();
    };
    const Entry entries[] = {
        {"BackButton", "戻る", 80.0f, &Footer::BackScene},
        {"StoryButton", "ストーリー", 400.0f, &Footer::OnClickStory},
        {"QuestButton", "クエスト", 568.0f, &Footer::OnClickQuest},
        {"MyRoomButton", "マイルーム", 736.0f, &Footer::OnClicMyRoom},
    };
    // The listeners hold this reference and test it, so a click after the footer is gone does
    // nothing.
    Engine::ObjectRef<Footer> self = footer;
    for (const Entry& e : entries) {
        auto* go = GameObject::CreateUI(e.name, root.GetTransform());
        auto* brt = go->GetTransform()->AsRect();
        // Anchored to the middle of the left edge, so x counts from the left. The three page
        // buttons sit 168 apart and are 150 wide, which leaves gaps of 18.
        brt->SetAnchorMin({0.0f, 0.5f});
        brt->SetAnchorMax({0.0f, 0.5f});
        brt->SetAnchoredPosition({e.x, 0.0f});
        brt->SetSizeDelta({150.0f, 76.0f});
        go->AddComponent<Engine::Image>()->SetColor({0.93f, 0.36f, 0.55f, 1.0f});
        auto* labelGo = GameObject::CreateUI("Label", go->GetTransform());
        auto* lrt = labelGo->GetTransform()->AsRect();
        lrt->SetAnchorMin({0.0f, 0.0f});
        lrt->SetAnchorMax({1.0f, 1.0f});
        lrt->SetSizeDelta({0.0f, 0.0f});
        auto* text = labelGo->AddComponent<Engine::Text>();
        text->SetText(e.label);
        text->fontSize = 22;
        text->alignment = Engine::TextAnchor::MiddleCenter;
        text->SetColor(Color::white());
        // The label covers the whole button, so it must not take the touches meant for it.
        text->raycastTarget = false;
        auto* button = go->AddComponent<ButtonBase>();
        // Copied out of the entry because the table is local and is gone by the time a click
        // arrives.
        auto action = e.action;
        button->onClick.AddListener([self, action] {
            if (auto* f = self.Get()) (f->*action)();
        });
    }
}

}  // namespace

// Must run before the footer is first created from its template name.
void Footer::RegisterTemplate() {
    Engine::Templates::Register(std::string(TEMPLATE), BuildFooter);
}
