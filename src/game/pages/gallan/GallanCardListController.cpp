/*
 * Shows one character's cards as a grid of icons, with dummies for the cards that have no memory
 * record. Create sends the view request, and its answer triggers SetIcon, which reads the records
 * still held in LocalData. The answer itself waits in userCache and reaches LocalData in
 * OnDestroy, so anything drawn before then uses the older state. SetIcon also notes each icon in
 * _itemDataList, and the toggle works on that list alone: it shows or hides existing icons and
 * builds none.
 */
#include "pages/gallan/GallanCardListController.h"

#include <string>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/LayoutRebuilder.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/CardView.h"
#include "pages/gallan/GallanListPages.h"
#include "ui/ButtonBase.h"
#include "ui/gallan/GallanMemoryListItem.h"
#include "ui/icon/Icon.h"
#include "ui/page/PageKit.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;

// The player's card of master `masterId`, first match; none when they hold none.
std::shared_ptr<Card> Owned(int masterId) {
    if (!LocalData::User) return nullptr;
    for (const auto& card : LocalData::User->Card)
        if (card && card->masterId == masterId) return card;
    return nullptr;
}

}  // namespace

void GallanCardListController::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    _charaId = param ? param->charaId : 0;
    PageKit::Bind(_toggleButton.Get(), *this, &GallanCardListController::ToggleList);
    auto created = AppliAPIManager::CreateRequest<API::Memory::CardView>();
    if (!created.Ok()) {
        Engine::Debug::LogError("[GallanCardListController] memory/card/viewBulk: no session");
        return;
    }
    auto request = created.Value();
    request->SetData(API::Memory::CardPost{_charaId});
    // The answer can arrive after the page is gone, so the callback holds an ObjectRef and checks
    // it instead of keeping a raw pointer.
    request->Send(
        [self =
             Engine::ObjectRef<GallanCardListController>(this)](const API::Memory::CardResponse& response) {
            auto* page = self.Get();
            if (!page) return;
            // Kept for the page's end, so the new marks show the state before this visit.
            page->userCache = response.User;
            page->setIsLoadingFinish(true);
            page->SetIcon();
        },
        {});
}

void GallanCardListController::OnDestroy() {
    // userCache is empty when no answer came before the page closed; there is then nothing to
    // merge or save.
    if (!userCache || !LocalData::User) return;
    LocalData::User->UpdateValue(userCache);
    (void)LocalData::Save();
}

// Clones the icon prefab under the content grid. The prefab is kept inactive, so the clone has to
// be switched on here. Returns null when the prefab, the grid or the clone is missing, and SetIcon
// then skips that entry.
Engine::GameObject* GallanCardListController::NewIcon() {
    auto* prefab = _cardIconPrefab.Get();
    auto* content = _content.Get();
    if (!prefab || !content) return nullptr;
    auto* icon = Engine::Instantiate(prefab, content->GetTransform());
    if (!icon) return nullptr;
    icon->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    icon->SetActive(true);
    return icon;
}

// Icons follow the order of the card table. A row with two records gives two icons, a row with
// none gives one dummy. Entries are appended to _itemDataList without clearing it, so a second run
// would add the whole set again.
void GallanCardListController::SetIcon() {
    const auto memory = LocalData::User ? LocalData::User->Memory : nullptr;
    for (const auto& row : MasterDataAccessor::card->All()) {
        if (row.charaId != _charaId) continue;
        std::vector<std::shared_ptr<::User::UserMemoryCard>> records;
        if (memory)
            for (const auto& record : memory->Card)
                if (record && record->masterId == row.id) records.push_back(record);
        if (records.empty()) {
            auto* go = NewIcon();
            if (!go) continue;
            if (auto* icon = go->GetComponent<Icon>()) icon->CreateDummy();
            _itemDataList.push_back({true, row.id, go});
            continue;
        }
        for (const auto& record : records) {
            auto* go = NewIcon();
            if (!go) continue;
            auto card = std::make_shared<Card>();
            card->masterId = row.id;
            // A special picture follows the card the player owns (its talent picks the picture).
            if (record->hasSpecial == 1)
                if (auto owned = Owned(row.id)) card = owned;
            (void)card->Master();
            if (auto* icon = go->GetComponent<Icon>()) {
                icon->Create(*card, true, MemoryStateOf(record.get()) == MemoryState::NEW, false);
                if (auto* button = icon->Clickable()) {
                    button->SetEnable(true);
                    // The image id is copied out because the listener outlives the local card
                    // pointer.
                    const std::string image = card->CardImageId();
                    button->onClick.AddListener([image] { AC::ViewCardImage(image); });
                }
            }
            _itemDataList.push_back({false, row.id, go});
        }
    }
}

void GallanCardListController::ToggleList() {
    _listType = _listType == ListType::ALL ? ListType::UNLOCK : ListType::ALL;
    if (auto* text = _buttonText.Get())
        text->SetText(_listType == ListType::UNLOCK ? ListPages::UNLOCK_TEXT : ALL_TEXT);
    ResetList();
}

void GallanCardListController::ResetList() {
    // Under UNLOCK a dummy gets false || !true, which hides it; under ALL the first test is true
    // for both kinds.
    for (const auto& item : _itemDataList)
        if (auto* go = item.card.Get()) go->SetActive(_listType == ListType::ALL || !item.isDummy);
    if (auto* content = _content.Get())
        if (auto* rect = content->GetTransform()->AsRect())
            Engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

}  // namespace Page::Gallan
