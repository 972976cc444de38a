/*
 * Builds quest widgets in code: a builder makes a box under the given root, adds the component,
 * creates the child parts and stores them in the component's references. The finished part is
 * switched off and its component returned. Two builders nest another's result: the talk widget
 * holds a hidden SyncroIcon and the mission row a hidden MissionIcon, both kept as prefab
 * references.
 */
#include "ui/cards/QuestWidgetTemplates.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/MissionIcon.h"
#include "ui/cards/MissionListItem.h"
#include "ui/cards/SyncroIcon.h"
#include "ui/cards/SyncroTalk.h"

namespace Components {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Switches the finished object off and passes its component through, so that a builder can end in
// one return statement.
template <class T>
T* Hidden(GameObject& go, T* part) {
    go.SetActive(false);
    return part;
}

}  // namespace

MissionIcon* BuildMissionIcon(GameObject& root) {
    auto* go = Box(root, "MissionIcon", Centre({0.0f, 0.0f}, {40.0f, 40.0f}), Palette::MIST);
    auto* icon = go->AddComponent<MissionIcon>();
    icon->_clearedView = Box(*go, "Cleared", Stretch({-8.0f, -8.0f}), Palette::GOLD);
    return Hidden(*go, icon);
}

SyncroIcon* BuildSyncroIcon(GameObject& root) {
    auto* go = Box(root, "SyncroIcon", Centre({0.0f, 0.0f}, {64.0f, 64.0f}), Palette::CLEAR);
    auto* icon = go->AddComponent<SyncroIcon>();
    // The order of these two arrays is a contract with SyncroIcon::SetAttribute, which shows entry
    // i for attribute value i + 1: Mentality is 1, Beauty 2, Vitality 3.
    const Engine::Color frames[] = {Palette::LILAC, Palette::PINK, Palette::ORANGE};
    const char* names[] = {"Mentality", "Beauty", "Vitality"};
    for (int i = 0; i < 3; ++i)
        icon->_attrList.emplace_back(Box(*go, names[i], Stretch(), frames[i]));
    auto* face = Box(*go, "Face", Stretch({-8.0f, -8.0f}), Palette::WHITE);
    icon->_charaIcon = face->GetComponent<Engine::Image>();
    return Hidden(*go, icon);
}

SyncroTalk* BuildSyncroTalk(GameObject& root) {
    auto* go = Box(root, "SyncroTalk", Centre({0.0f, 0.0f}, {330.0f, 76.0f}), Palette::CLEAR);
    auto* talk = go->AddComponent<SyncroTalk>();
    auto* icons = Box(*go, "IconList", TopLeft({110.0f, -38.0f}, {220.0f, 70.0f}), Palette::CLEAR);
    Row(*icons, 6.0f);
    talk->_iconList = icons->GetTransform();
    // The icon template hangs under the widget itself and not under IconList, so it takes no place
    // in the row laid out there.
    talk->_iconPrefab = BuildSyncroIcon(*go);
    Label(*go, "Caption", TopRight({-60.0f, -20.0f}, {110.0f, 30.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "シンクロ会話");
    talk->_syncroTalkProgressText = Label(*go, "Progress", TopRight({-75.0f, -54.0f}, {70.0f, 34.0f}),
                                          {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    // The percent sign is a label of its own, so text put into the progress label needs only the
    // number.
    Label(*go, "Percent", TopRight({-28.0f, -54.0f}, {30.0f, 34.0f}), {Size::CAPTION, Palette::INK_SOFT},
          "%");
    talk->_detailButton =
        Button(*go, "DetailButton", TopRight({-10.0f, -38.0f}, {8.0f, 8.0f}), Palette::CLEAR, "");
    return Hidden(*go, talk);
}

MissionListItem* BuildMissionRow(GameObject& root) {
    auto* row = Box(root, "MissionListItem", Centre({0.0f, 0.0f}, {820.0f, 80.0f}), Palette::WHITE);
    auto* item = row->AddComponent<MissionListItem>();
    // The holder has the same 40 by 40 size as the box of MissionIcon, so an icon placed in it
    // fits.
    auto* mark = Rect(*row, "ClearIcon", TopLeft({40.0f, -40.0f}, {40.0f, 40.0f}));
    item->_clearIcon = mark->GetTransform();
    item->_clearIconPrefab = BuildMissionIcon(*row);
    item->_description = Label(*row, "Description", TopLeft({380.0f, -26.0f}, {580.0f, 36.0f}),
                               {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    item->_progressGuage = Gauge(*row, "ProgressGuage", TopLeft({330.0f, -60.0f}, {480.0f, 12.0f}));
    item->_progressText = Label(*row, "Progress", TopRight({-70.0f, -40.0f}, {110.0f, 36.0f}),
                                {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    // This label has the same anchor, offset and size as the progress text, so the two overlap if
    // both are shown.
    item->_clearImg = Label(*row, "Cleared", TopRight({-70.0f, -40.0f}, {110.0f, 36.0f}),
                            {Size::BODY, Palette::GOLD}, "達成")
                          ->GetGameObject();
    return Hidden(*row, item);
}

}  // namespace Components
