/*
 * Builds the download page's object tree in code and registers the builder under the controller's
 * prefab path. Build adds the controller to the root first, then stores each part in the
 * controller's fields as it is made. The profile is not built here: the page keeps an asset with
 * its template name, and the controller instantiates it when shown.
 */
#include "pages/download/DownloadTemplate.h"

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "pages/download/DownloadController.h"
#include "ui/TemplateParts.h"
#include "ui/gallan/DownloadGallanProfileController.h"

namespace Page::Download {

namespace {

using namespace TemplateParts;
using Engine::Color;
using Engine::GameObject;

void Build(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<DownloadController>();
    root.AddComponent<DownloadResult>();

    // Siblings are added from back to front: backdrop, background, download view, mask.
    // ShowProfile inserts the profile right after the background, so moving these parts changes
    // what covers it.
    Fill(*Stretch(root, "Backdrop"), {0.97f, 0.86f, 0.90f, 1.0f});
    auto* background = Stretch(root, "Background");
    Fill(*background, {0.93f, 0.71f, 0.80f, 1.0f});
    Label(*background, "Title", {0.0f, 60.0f}, {900.0f, 80.0f}, 48, {0.55f, 0.16f, 0.38f, 1.0f},
          "ロマンス カードゲーム");
    page->_background = background;

    // The gauge band along the bottom.
    auto* view = Child(root, "DownloadView", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 50.0f}, {0.0f, 100.0f});
    Fill(*view, {0.29f, 0.2f, 0.26f, 0.82f});
    Label(*view, "Caption", {-430.0f, 18.0f}, {220.0f, 36.0f}, 22, Color::white(), "ダウンロード中…",
          Engine::TextAnchor::MiddleLeft);
    auto* bar = Box(*view, "Gauge", {0.5f, 0.5f}, {0.0f, -14.0f}, {760.0f, 22.0f});
    Fill(*bar, {0.18f, 0.12f, 0.16f, 1.0f});
    auto* fill = Stretch(*Stretch(*bar, "Fill Area"), "Fill");
    Fill(*fill, PINK);
    auto* gauge = bar->AddComponent<Engine::Slider>();
    gauge->fillRect = fill->GetTransform()->AsRect();
    // The slider serves as a display only: UpdateView sets its value, and the player cannot drag
    // it.
    gauge->SetInteractable(false);
    page->_progressGuage = gauge;
    page->_progressText =
        Label(*view, "Percent", {440.0f, -14.0f}, {100.0f, 36.0f}, 26, Color::white(), "0%");
    page->_downloadSize = Label(*view, "Count", {440.0f, 20.0f}, {140.0f, 30.0f}, 20, PALE, "",
                                Engine::TextAnchor::MiddleCenter);
    page->_downloadView = view;

    auto* mask = Stretch(root, "LoadingMask");
    Fill(*mask, {0.08f, 0.05f, 0.1f, 0.7f});
    Label(*mask, "Label", {0.0f, 0.0f}, {400.0f, 60.0f}, 30, Color::white(), "Now Loading…");
    // The mask is not deactivated here; the controller's Create hides it and the end of the
    // initial download shows it again.
    page->_loadingMask = mask;

    page->_profilePrefab = std::make_shared<Engine::TemplateAsset>(
        std::string(Components::DownloadGallanProfileController::TEMPLATE),
        std::string(Components::DownloadGallanProfileController::TEMPLATE));
}

}  // namespace

void RegisterDownloadTemplates() {
    Components::DownloadGallanProfileController::RegisterTemplate();
    Engine::Templates::Register(DownloadController::PREFAB_PATH, Build);
}

}  // namespace Page::Download
