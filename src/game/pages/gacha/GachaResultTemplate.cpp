/*
 * Builds the object tree of the result page in code and registers the builder under the template
 * name. The finished parts are wired into the fields that GachaResultScene and GachaResultPopup
 * read. The popup body and the small thumbnail are left inactive in the tree, since they serve as
 * templates to copy from.
 */
#include "pages/gacha/GachaResultTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "pages/gacha/GachaResultPopup.h"
#include "pages/gacha/GachaResultScene.h"
#include "pages/gacha/GachaRewardThumbnail.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Gacha {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The button goes on the same object as the picture's Image, because SetRewardImage looks up the
// Image through the button's object. The MIST tint shows until a sprite arrives and the colour is
// set to white.
GachaRewardThumbnail* Thumbnail(GameObject& parent, const std::string& name, Vector2 size) {
    auto* holder = Box(parent, name, Centre({0.0f, 0.0f}, size), Palette::CLEAR);
    auto* thumbnail = holder->AddComponent<GachaRewardThumbnail>();
    auto* picture = Box(*holder, "RewardImage", Stretch(), Palette::MIST);
    thumbnail->_rewardImage = picture->AddComponent<ButtonBase>();
    auto* mark = Box(*holder, "New", TopLeft({30.0f, -12.0f}, {56.0f, 22.0f}), Palette::ALERT);
    Label(*mark, "Label", Stretch({-4.0f, -2.0f}), {Size::TINY, Palette::WHITE}, "NEW");
    mark->SetActive(false);
    thumbnail->_newImage = mark;
    return thumbnail;
}

}  // namespace

void BuildGachaResult(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<GachaResultScene>();
    page->_backgroundImage =
        Box(root, "Background", Stretch(), Palette::WHITE)->GetComponent<Engine::Image>();

    auto* body = Box(root, "GachaResultPopup", Centre({0.0f, 0.0f}, {1000.0f, 330.0f}), Palette::CLEAR);
    auto* result = body->AddComponent<GachaResultPopup>();
    auto* single = Rect(*body, "RewardSingleArea", Stretch());
    result->_rewardSingleArea = single;
    result->_rewardSingleThumbnail = Thumbnail(*single, "RewardSingleThumbnail", {230.0f, 323.0f});
    auto* multi = Box(*body, "RewardMultiArea", Centre({0.0f, 0.0f}, {760.0f, 320.0f}), Palette::CLEAR);
    // Six cells of 110 with five gaps of 20 fill the width of 760; two rows of 154 with a gap of
    // 10 take 318 of the 320 in height.
    Grid(*multi, {110.0f, 154.0f}, {20.0f, 10.0f});
    result->_rewardMultiArea = multi->GetTransform();
    // A child of the body and not of the grid, so the template takes up no cell.
    auto* cell = Thumbnail(*body, "RewardThumbnail", {110.0f, 154.0f});
    cell->GetGameObject()->SetActive(false);
    result->_thumbnailTemplate = cell;
    body->SetActive(false);
    page->_gachaResultPopupTemplate = result;
}

void RegisterGachaResultTemplate() {
    Engine::Templates::Register(std::string(GACHA_RESULT_TEMPLATE), BuildGachaResult);
}

}  // namespace Page::Gacha
