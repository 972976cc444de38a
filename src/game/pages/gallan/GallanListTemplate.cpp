/*
 * Builds the team list page: a strip of tabs with a team panel under it. One tab, one panel and
 * one character cell are made here and stored as prefabs in GallanTeamController and GallanTeam.
 * Those classes also supply the names of the badge objects, so a name changed there changes here
 * too.
 */
#include "pages/gallan/GallanListTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/gallan/GallanTeam.h"
#include "pages/gallan/GallanTeamController.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Gallan {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr Vector2 TAB{250.0f, 52.0f};
// The height is used again for the row that holds the cells, so the two stay equal.
constexpr Vector2 CELL{180.0f, 270.0f};
// One name picture per team of the dev content, by position.
const Engine::Color TEAM_COLOURS[] = {Palette::PINK, Palette::LILAC, Palette::ORANGE, Palette::DIAMOND_BLUE};

// A corner mark "!" over `owner`, hidden until the page shows it.
GameObject* Mark(GameObject& owner, const std::string& name, const Place& place) {
    auto* mark = Box(owner, name, place, Palette::ALERT);
    Label(*mark, "Text", Stretch(), {Size::BODY, Palette::WHITE}, "!");
    mark->SetActive(false);
    return mark;
}

GameObject* BuildTab(GameObject& parent) {
    auto* go = Box(parent, "Tab", Centre({0.0f, 0.0f}, TAB), Palette::TAB_OFF);
    auto* button = go->AddComponent<ButtonBase>();
    auto* active = Box(*go, "Active", Stretch(), Palette::PINK);
    active->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* memory = go->AddComponent<Components::MemoryButton>();
    memory->_activeImage = active;
    memory->_text = Label(*go, "Label", Stretch(), {Size::BUTTON, Palette::INK});
    // ButtonBase and MemoryButton share this one label, so a change made through either shows on
    // the same text.
    button->styledTextObject = memory->_text;
    // The badge starts hidden, as Mark leaves it inactive.
    Mark(*go, GallanTeamController::TAB_BADGE, TopRight({-4.0f, -4.0f}, {30.0f, 30.0f}));
    return go;
}

GameObject* BuildCell(GameObject& parent) {
    auto* cell = Box(parent, "GallanCell", Centre({0.0f, 0.0f}, CELL), Palette::MIST);
    cell->AddComponent<ButtonBase>();
    // The frame fixes the corner position and the mark fills it, so the badge can be hidden while
    // its frame stays in place.
    auto* frame = Rect(*cell, GallanTeam::BADGE_FRAME, TopRight({-6.0f, -6.0f}, {40.0f, 40.0f}));
    Mark(*frame, GallanTeam::BADGE, Stretch());
    return cell;
}

GameObject* BuildTeamPanel(GameObject& parent) {
    auto* panel = Rect(parent, "GallanTeam", Stretch());
    auto* team = panel->AddComponent<GallanTeam>();
    team->_teamName = Box(*panel, "TeamName", TopLeft({170.0f, -34.0f}, {300.0f, 52.0f}), Palette::WHITE)
                          ->GetComponent<Engine::Image>();
    // Numbering starts at 1 and follows the colour order: PINK becomes team_name_1 and
    // DIAMOND_BLUE team_name_4. The order of _teamSprite is the order of the teams, so reordering
    // the colours reassigns the pictures.
    int n = 1;
    for (const auto colour : TEAM_COLOURS)
        team->_teamSprite.push_back(FlatSprite(colour, "team_name_" + std::to_string(n++)));
    auto* content = Rect(*panel, "ListContent", Centre({0.0f, -30.0f}, {1040.0f, CELL.y}));
    Row(*content, 48.0f);
    team->_listContent = content;
    team->_charaPrefab = BuildCell(*content);
    return panel;
}

}  // namespace

void BuildGallanList(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<GallanTeamController>();
    auto* tabs = Rect(root, "TabList", TopLeft({568.0f, -122.0f}, {1076.0f, TAB.y}));
    Row(*tabs, 16.0f);
    page->_tabList = tabs;
    page->_tabPref = BuildTab(*tabs);
    // Same x and width as the tab strip above, which keeps the edges of both in line; change them
    // together.
    auto* teams = Box(root, "TeamList", TopLeft({568.0f, -352.0f}, {1076.0f, 380.0f}), Palette::PANEL);
    page->_teamList = teams;
    page->_teamPrefab = BuildTeamPanel(*teams);
}

}  // namespace Page::Gallan
