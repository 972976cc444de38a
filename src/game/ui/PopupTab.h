#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/MemoryButton.h"
#include "ui/PopupBase.h"
#include "ui/PopupOptions.h"

// The popup window with a row of tabs switching between bodies. The back key reaches a tabbed
// popup only when no plain popup is open.
class PopupTab : public Engine::Copyable<PopupTab, PopupBase<PopupTab, PopupTabOptions>> {
public:
    using TabAction = std::function<void(int tabIndex)>;

    Engine::ObjectRef<Engine::GameObject> tabParent;
    // The tab button template inside the popup, destroyed once the tabs are built.
    Engine::ObjectRef<Engine::GameObject> tabObject;
    std::vector<Engine::ObjectRef<Engine::GameObject>> bodyInstanceObjectList;
    std::vector<Engine::ObjectRef<Components::MemoryButton>> tabInstanceObjectList;
    int tabSlidePos = 146;
    TabAction tabActionDelegete;

    void Initialize(const std::vector<std::string>& titles, const std::vector<Engine::GameObject*>& bodies);
    void SetOptions(PopupTabOptions opt);
    // The action runs first, then Close when allowAutoClose is on; without an action: Close.
    void OnClickButton(std::size_t buttonIndex);
    void OnClickTabButton(int tabIndex);

    static const std::vector<Engine::ObjectRef<PopupTab>>& popupTabList() { return OpenList(); }

    static constexpr auto REFS = Engine::Refs(&PopupTab::tabParent, &PopupTab::tabObject,
                                              Engine::RunTime(&PopupTab::bodyInstanceObjectList),
                                              Engine::RunTime(&PopupTab::tabInstanceObjectList));
};
