#include "pages/rehearsal/RehearsalTemplates.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "pages/rehearsal/RehearsalListAnimation.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/rehearsal/RehearsalListItem.h"

namespace Page::Rehearsal {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;

GameObject* Page(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    return &root;
}

// A template kept hidden under the page, for the page to copy.
template <class T>
T* HiddenCopy(GameObject& root, std::string_view name) {
    auto* go = Engine::Instantiate(name, root.GetTransform());
    if (!go) return nullptr;
    go->SetActive(false);
    return go->GetComponent<T>();
}

}  // namespace

void BuildRehearsalList(GameObject& root) {
    auto* page = Page(root)->AddComponent<RehearsalListScene>();
    auto* area = Box(root, "RehearsalList", Centre({0.0f, -10.0f}, {1136.0f, 400.0f}), Palette::CLEAR);
    area->AddComponent<Engine::RectMask2D>();
    auto* scroller = area->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    scroller->spacing = 24.0f;
    scroller->padding.left = 60.0f;
    scroller->padding.right = 60.0f;
    page->_rehearsalListScroller = scroller;
    page->_rehearsalListItemWidth = 300.0f;
    page->_rehearsalListItemPrefab = HiddenCopy<RehearsalListItem>(root, RehearsalListItem::TEMPLATE);
    auto* animation = root.AddComponent<RehearsalListAnimation>();
    animation->_scrollView = area->GetTransform()->AsRect();
    page->_animationComponent = animation;
}

}  // namespace Page::Rehearsal
