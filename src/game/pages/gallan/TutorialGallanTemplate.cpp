/*
 * Builds both tutorial pages the same way: a UI root, the page's controller, and an ordinary page
 * template instantiated below it as a hidden prefab for the controller to copy.
 */
#include "pages/gallan/TutorialGallanTemplate.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/gallan/GallanListTemplate.h"
#include "pages/gallan/GallanMemoryTemplate.h"
#include "pages/gallan/TutorialGallanController.h"
#include "pages/gallan/TutorialGallanListController.h"
#include "ui/TemplateParts.h"

namespace Page::Gallan {

namespace {

template <class Root>
void Build(Engine::GameObject& root, std::string_view content) {
    TemplateParts::UiRoot(root);
    auto* page = root.AddComponent<Root>();
    auto* prefab = Engine::Instantiate(content, root.GetTransform());
    if (!prefab) return;
    // The controller's Create makes and shows its own copy under the same root, so this one has to
    // be hidden or the page would appear twice.
    prefab->SetActive(false);
    page->_pagePrefab = prefab;
}

}  // namespace

void BuildTutorialGallanList(Engine::GameObject& root) {
    Build<TutorialGallanListController>(root, GALLAN_LIST_TEMPLATE);
}

void BuildTutorialGallan(Engine::GameObject& root) {
    Build<TutorialGallanController>(root, GALLAN_MEMORY_TEMPLATE);
}

}  // namespace Page::Gallan
