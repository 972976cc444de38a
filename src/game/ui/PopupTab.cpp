/*
 * Builds a popup's tabs from one template and swaps tab looks and bodies as tabs are clicked. Tabs
 * and bodies are paired purely by index, across two lists that Initialize fills and
 * OnClickTabButton reads.
 */
#include "ui/PopupTab.h"

#include <utility>

#include "Core/Templates.h"
#include "ui/PopupTabButton.h"

void PopupTab::Initialize(const std::vector<std::string>& titles,
                          const std::vector<Engine::GameObject*>& bodies) {
    TakeAnimator();
    for (auto* body : bodies) {
        // A null body takes no slot, so later ones move down: from {A, null, B}, B opens with tab
        // 1.
        if (!body) continue;
        if (auto* container = bodyObject.Get())
            body->GetTransform()->SetParent(container->GetTransform(), false);
        bodyInstanceObjectList.emplace_back(body);
        body->SetActive(false);
    }
    auto* tabTemplate = tabObject.Get();
    for (std::size_t i = 0; i < titles.size() && tabTemplate; ++i) {
        auto* parent = tabParent ? tabParent->GetTransform() : tabTemplate->GetTransform()->Parent();
        auto* tab = Engine::Instantiate(tabTemplate, parent, false);
        if (auto* tabButton = tab->GetComponent<::Components::PopupTabButton>()) {
            tabButton->popupTab = this;
            tabButton->Initialize(titles[i], static_cast<int>(i));
        }
        auto* memory = tab->GetComponent<::Components::MemoryButton>();
        if (memory) memory->Initialize();
        // Added even when null, so that positions here keep matching the index given to each tab
        // button.
        tabInstanceObjectList.emplace_back(memory);
        tab->SetActive(true);
    }
    if (!bodyInstanceObjectList.empty()) {
        if (auto* first = bodyInstanceObjectList.front().Get()) first->SetActive(true);
    }
    if (!tabInstanceObjectList.empty()) {
        if (auto* first = tabInstanceObjectList.front().Get()) first->Active();
    }
    if (tabTemplate) Engine::Object::Destroy(tabTemplate);
    GetGameObject()->SetActive(false);
}

void PopupTab::SetOptions(PopupTabOptions opt) {
    // Must precede the move: it fills in or trims the button list inside opt, and ActionAt later
    // looks up clicks in that same list.
    ApplyButtons(opt);
    options = std::move(opt);
}

void PopupTab::OnClickButton(std::size_t buttonIndex) {
    std::function<void()> action = ActionAt(buttonIndex);
    if (!action) {
        Close();
        return;
    }
    // The action may destroy this popup, so options are reached afterwards only through the
    // reference.
    Engine::ObjectRef<PopupTab> self = this;
    action();
    if (auto* alive = self.Get(); alive && alive->options && alive->options->allowAutoClose) alive->Close();
}

void PopupTab::OnClickTabButton(int tabIndex) {
    // Unset options count as on. When off, the tab looks still change but the bodies stay as they
    // are.
    const bool switchBodies = !options || options->enableSwitchTabButton;
    for (std::size_t i = 0; i < tabInstanceObjectList.size(); ++i) {
        if (auto* tab = tabInstanceObjectList[i].Get()) tab->Deactive();
    }
    if (switchBodies) {
        for (auto& body : bodyInstanceObjectList) {
            if (auto* go = body.Get()) go->SetActive(false);
        }
        // With three tabs and two bodies, tab 2 hides both bodies and shows none.
        if (tabIndex >= 0 && static_cast<std::size_t>(tabIndex) < bodyInstanceObjectList.size()) {
            if (auto* go = bodyInstanceObjectList[static_cast<std::size_t>(tabIndex)].Get())
                go->SetActive(true);
        }
    }
    if (tabIndex >= 0 && static_cast<std::size_t>(tabIndex) < tabInstanceObjectList.size()) {
        if (auto* tab = tabInstanceObjectList[static_cast<std::size_t>(tabIndex)].Get()) tab->Active();
    }
    // Runs last, so the callback sees the new tab and body already in place.
    if (tabActionDelegete) tabActionDelegete(tabIndex);
}
