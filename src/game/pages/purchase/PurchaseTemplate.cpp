#include "pages/purchase/PurchaseTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/purchase/PurchaseController.h"
#include "ui/TemplateParts.h"

namespace Page::Purchase {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;

constexpr Vector2 TOP{0.5f, 1.0f};
// The body of a large popup frame.
constexpr Vector2 BODY_SIZE{1037.0f, 294.0f};

// One balance figure: its name and the number beside it.
Engine::Text* Balance(GameObject& parent, const std::string& name, const std::string& label, float x) {
    auto* box = Panel(parent, name, {0.0f, 0.5f}, {x, 0.0f}, {300.0f, 52.0f}, Engine::Color::white());
    Label(*box->GetGameObject(), "Label", {-80.0f, 0.0f}, {120.0f, 52.0f}, 22, INK, label);
    return Label(*box->GetGameObject(), "Value", {60.0f, 0.0f}, {160.0f, 52.0f}, 26, PINK, "0",
                 Engine::TextAnchor::MiddleRight);
}

void BuildPurchasePage(GameObject& root) {
    UiRoot(root);
    auto* page = root.AddComponent<PurchaseController>();
    auto* body = Box(root, "Rect", {0.5f, 0.5f}, {0.0f, 0.0f}, BODY_SIZE);
    auto* balance = Panel(*body, "Balance", TOP, {0.0f, -36.0f}, {BODY_SIZE.x, 72.0f}, PALE);
    auto& row = *balance->GetGameObject();
    page->_totalDia = Balance(row, "TotalDia", "ダイヤ", 180.0f);
    page->_chargeDia = Balance(row, "ChargeDia", "有償", 518.0f);
    page->_freeDia = Balance(row, "FreeDia", "無償", 856.0f);
    page->_content = Box(*body, "Content", TOP, {0.0f, -186.0f}, {BODY_SIZE.x, 212.0f});
    page->_rect = body;
}

}  // namespace

void RegisterPurchaseTemplates() {
    Engine::Templates::Register(std::string(PURCHASE_TEMPLATE), BuildPurchasePage);
}

}  // namespace Page::Purchase
