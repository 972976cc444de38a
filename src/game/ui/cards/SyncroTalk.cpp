/*
 * Fills a strip with icons for up to three partners of a stage, shows the progress number of their
 * talks and opens a popup with a tab for each partner. SetData has to come first: it stores the
 * stage and the user, which ShowSynchroPopup reads later, when the detail button is clicked. Start
 * binds that button and OnDestroy unbinds it. A partner id of 0 marks an empty slot, both in the
 * strip and in the popup.
 */
#include "ui/cards/SyncroTalk.h"

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/cards/SynchroTalkPopup.h"
#include "ui/cards/SyncroIcon.h"

namespace Components {

using AttributeType = Zelvin::Game::EnumList::AttributeType;

void SyncroTalk::SetData(const Logic::Stage& stage, const std::shared_ptr<User>& user) {
    _stage = stage;
    _user = user;
    if (_iconList) {
        // The children are gathered before the first is destroyed, so that the walk by index can't
        // be upset by a list that shrinks under it. Clearing them lets SetData run again without
        // doubling the icons.
        std::vector<Engine::GameObject*> old;
        for (int i = 0; i < _iconList->ChildCount(); ++i)
            if (auto* child = _iconList->GetChild(i)) old.push_back(child->GetGameObject());
        for (auto* child : old)
            Engine::Object::Destroy(child);
    }
    const auto& master = _stage.Master();
    const int partners[3][2] = {{master.charaId1, master.charaAttribute1},
                                {master.charaId2, master.charaAttribute2},
                                {master.charaId3, master.charaAttribute3}};
    for (const auto& [charaId, attribute] : partners)
        if (charaId != 0) AddIcon(charaId, static_cast<AttributeType>(attribute));
    // Without a user there is no record, and the progress is then worked out from a null pointer.
    auto record = user ? user->GetUserQuestData(_stage.questType, _stage.stageId) : nullptr;
    SyncroTalkProgress(_stage.CalcSyncroTalkProgress(record.get()));
    if (_detailButton) _detailButton->SetEnable(!(user && user->IsTutorial()));
}

void SyncroTalk::AddIcon(int charaId, AttributeType attr) {
    if (!_iconPrefab || !_iconList) return;
    auto* made = Engine::Instantiate(_iconPrefab->GetGameObject(), _iconList.Get());
    auto* icon = made ? made->GetComponent<SyncroIcon>() : nullptr;
    if (!icon) return;
    made->SetActive(true);
    icon->Initialize(charaId, attr);
}

void SyncroTalk::Start() {
    // The listener keeps an ObjectRef instead of a bare this, so a click after the object is gone
    // does nothing.
    if (auto* button = _detailButton.Get())
        button->onClick.AddListener([self = Engine::ObjectRef<SyncroTalk>(this)] {
            if (auto* talk = self.Get()) talk->ShowSynchroPopup();
        });
}

void SyncroTalk::OnDestroy() {
    if (auto* button = _detailButton.Get()) button->onClick.RemoveAllListeners();
}

void SyncroTalk::ShowSynchroPopup() {
    const auto& master = _stage.Master();
    std::vector<std::string> titles;
    std::vector<Engine::GameObject*> bodies;
    const int partners[3] = {master.charaId1, master.charaId2, master.charaId3};
    // n is the partner's slot and not the tab's position: with ids 5, 0 and 7 the second tab is
    // built with n = 3.
    for (int n = 1; n <= 3; ++n) {
        const int charaId = partners[n - 1];
        if (charaId == 0) continue;
        auto* body = Engine::InstantiateAs<SynchroTalkPopup>(_syncroTalkPopupPrefab);
        if (!body) continue;
        body->Initialize(n, charaId, _stage, _user);
        // Titles and bodies grow together, so that each title has the same index as its body.
        titles.push_back(Zelvin::Game::MasterDataAccessor::chara->Find(charaId).name);
        bodies.push_back(body->GetGameObject());
    }
    if (bodies.empty()) return;
    auto* popup = AC::PopupTab(titles, bodies);
    if (!popup) return;
    PopupTabOptions options;
    options.allowAutoClose = true;
    PopupTypes::ButtonInfo ok;
    ok.title = "OK";
    ok.imageType = PopupTypes::ButtonImageTypes::OK_M;
    ok.isNativeBackButton = true;
    options.buttonInfoList = std::vector<PopupTypes::ButtonInfo>{ok};
    popup->SetOptions(std::move(options));
    popup->Open();
}

void SyncroTalk::SyncroTalkProgress(int value) {
    if (_syncroTalkProgressText) _syncroTalkProgressText->SetText(std::to_string(value));
}

}  // namespace Components
