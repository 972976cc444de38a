/*
 * Lists one partner's talks from a stage in a scroller. Initialize stores the stage and user,
 * keeps the talk titles whose ids belong to the partner and reloads the scroller. The scroller
 * then asks this object for the row count, height and cells, and GetCellView hands each title to a
 * SynchroTalkPopupItem together with the stored partner, stage and user.
 */
#include "ui/cards/SynchroTalkPopup.h"

#include <regex>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "model/User.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/SynchroTalkPopupItem.h"

namespace Components {

// Reads the id from its end. For 11001205 the last seven digits are 1001, 2 and 05, so it belongs
// to partner 2; without the anchor, 1100, 1 and 20 would also match partner 1. An id ending in
// "00" is refused, and so is one too short to hold the whole pattern.
bool SynchroTalkPopup::IsPartnersTalk(int talkId, int partnerIndex) {
    // Anchored at the end: an eight-digit id holds other runs of four digits, index and two digits
    // that an unanchored search would take for the partner's.
    const std::regex pattern("[0-9]{4}" + std::to_string(partnerIndex) + "[0-9]{2}$");
    const std::string text = std::to_string(talkId);
    return std::regex_search(text, pattern) && !text.ends_with("00");
}

void SynchroTalkPopup::Initialize(int partnerIndex, int partnerId, Logic::Stage stage,
                                  std::shared_ptr<User> user) {
    // The stage is stored before the filter runs, because the loop below reads the titles from the
    // member and the parameter has been moved from.
    _stage = std::move(stage);
    _user = std::move(user);
    _partnerId = partnerId;
    // Clearing first lets a second call replace the partner's talks instead of adding to them.
    _talkTitleMasterList.clear();
    for (const auto& title : _stage.TalkTitleMasterList())
        if (IsPartnersTalk(title.talkId, partnerIndex)) _talkTitleMasterList.push_back(title);
    Reload();
}

// If this runs before Initialize, the title list is still empty and the scroller is told of zero
// rows.
void SynchroTalkPopup::OnEnable() {
    Reload();
}

// The data source is set on every reload, ahead of ReloadData, so the scroller has something to
// ask for its rows. Without a scroller nothing happens.
void SynchroTalkPopup::Reload() {
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

int SynchroTalkPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_talkTitleMasterList.size());
}

float SynchroTalkPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_HEIGHT;
}

Platform::Scroller::CellView* SynchroTalkPopup::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                            int) {
    auto* row = dynamic_cast<SynchroTalkPopupItem*>(list.GetCellView(cellViewPrefab.Get()));
    // An index outside the list returns the row as it came, so the element access below stays
    // within bounds.
    if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(_talkTitleMasterList.size())) return row;
    row->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
    row->GetGameObject()->SetActive(true);
    row->SetData(_partnerId, _talkTitleMasterList[dataIndex], _stage, _user);
    return row;
}

void SynchroTalkPopup::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    Root(root, {860.0f, 250.0f});
    auto* body = root.AddComponent<SynchroTalkPopup>();
    auto* area = Box(root, "Scroller", Stretch({-20.0f, -10.0f}), Palette::VEIL);
    area->AddComponent<Engine::RectMask2D>();
    auto* list = area->AddComponent<Platform::Scroller::Scroller>();
    list->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    body->scroller = list;

    // The row box is 94 units high against a ROW_HEIGHT of 100, which leaves a gap of 6. The parts
    // sit at y = 47, half of 94, and are thus centred vertically.
    auto* row = Box(root, "SynchroTalkPopupItem", TopLeft({420.0f, -50.0f}, {820.0f, ROW_HEIGHT - 6.0f}),
                    Palette::PANEL);
    auto* item = row->AddComponent<SynchroTalkPopupItem>();
    item->cellIdentifier = "SynchroTalkPopupItem";
    auto face = [&row](const std::string& name, float x) {
        auto* picture = Box(*row, name, BottomLeft({x, 47.0f}, {80.0f, 80.0f}), Palette::MIST);
        return picture->GetComponent<Engine::Image>();
    };
    // The faces span x 16 to 96 and 106 to 186. The lock below, centred at 101 and 180 wide,
    // covers 11 to 191 and ends before the title, which begins at 200.
    item->_partnerIcon = face("PartnerIcon", 56.0f);
    item->_lessonIcon = face("LessonIcon", 146.0f);
    item->_title = Label(*row, "Title", BottomLeft({480.0f, 47.0f}, {560.0f, 60.0f}),
                         {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    // Over the faces only: the title stays readable while the talk is locked.
    auto* lock = Box(*row, "Lock", BottomLeft({101.0f, 47.0f}, {180.0f, 84.0f}), Palette::DIM);
    Label(*lock, "LockText", Stretch(), {Size::BODY, Palette::WHITE}, "未読");
    item->_lock = lock;
    // The model row stays off; GetCellView switches on the rows it fills.
    row->SetActive(false);
    body->cellViewPrefab = item;
}

}  // namespace Components
