#include "pages/purchase/PurchaseController.h"

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/platform/OrbixManeger.h"
#include "scene/AppliSceneManager.h"
#include "ui/Popup.h"

namespace Page::Purchase {

void PurchaseController::Create(std::shared_ptr<SceneChangeParam::ChangeSceneBaseParam> param) {
    (void)param;
    Engine::ObjectRef<PurchaseController> self(this);
    Orbix::OrbixManeger::Instance().ConfirmRestoreTransaction([self] {
        auto* page = self.Get();
        if (!page) return;
        page->Show({});
        if (auto* content = page->_content.Get()) {
            std::vector<Engine::GameObject*> rows;
            for (int i = 0; i < content->GetTransform()->ChildCount(); ++i)
                rows.push_back(content->GetTransform()->GetChild(i)->GetGameObject());
            for (auto* row : rows)
                Engine::Object::Destroy(row);
        }
    });
    UpdateBalance({});
}

void PurchaseController::UpdateBalance(std::function<void()> callback) {
    Engine::ObjectRef<PurchaseController> self(this);
    Orbix::OrbixManeger::Instance().Balance([self, callback](Platform::Payment::BalanceRecord balance) {
        if (auto* page = self.Get()) {
            if (auto* text = page->_totalDia.Get()) text->SetText(std::to_string(balance.total));
            if (auto* text = page->_chargeDia.Get()) text->SetText(std::to_string(balance.paid));
            if (auto* text = page->_freeDia.Get()) text->SetText(std::to_string(balance.free));
        }
        if (LocalData::User)
            LocalData::User->UpdateDiamond(static_cast<int>(balance.paid), static_cast<int>(balance.free));
        if (callback) callback();
    });
}

void PurchaseController::Show(std::function<void()> callback) {
    auto* popup = AC::Popup("ダイヤ購入", _rect.Get(), false);
    if (!popup) return;
    Engine::ObjectRef<PurchaseController> self(this);
    Engine::ObjectRef<::Popup> opened(popup);
    PopupOptions options;
    options.size = PopupTypes::Size::L;
    options.allowAutoClose = false;
    PopupTypes::ButtonInfo ok;
    ok.title = "OK";
    ok.imageType = PopupTypes::ButtonImageTypes::OK_M;
    ok.isNativeBackButton = true;
    ok.onClick = [opened] {
        if (auto* p = opened.Get()) p->Close();
    };
    options.buttonInfoList = std::vector<PopupTypes::ButtonInfo>{ok};
    options.openAnimationEndDelegate = [callback] {
        if (callback) callback();
    };
    options.closeAnimationEndDelegate = [self] {
        if (auto* page = self.Get()) page->OnClose();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void PurchaseController::OnClose() {
    if (auto* navigator = AppliSceneManager::Instance()) navigator->HistoryPopBackScene();
}

}  // namespace Page::Purchase
