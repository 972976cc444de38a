/*
 * Carries a panel from hidden to shown to ended. The queue runs the job, the job calls Excute,
 * Excute shows the panel and starts Present, and Skip gives control back to the queue through the
 * kept callback.
 */
#include "pages/loginbonus/LoginBonusPanel.h"

#include <utility>

#include "Core/GameObject.h"
#include "Time/Time.h"
#include "scene/AppliSceneManager.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"

namespace Page::LoginBonus {
namespace {

class PanelJob final : public Common::Queue::IQueueObject {
public:
    explicit PanelJob(LoginBonusPanel& panel) : _panel(&panel) {}
    void Excute(Callback callback) override {
        if (auto* panel = _panel.Get()) {
            panel->Excute(std::move(callback));
        } else if (callback) {
            callback();
        }
    }

private:
    Engine::ObjectRef<LoginBonusPanel> _panel;
};

}  // namespace

std::shared_ptr<Common::Queue::IQueueObject> LoginBonusPanel::Job(LoginBonusPanel& panel) {
    return std::make_shared<PanelJob>(panel);
}

void LoginBonusPanel::Initialize(Logic::LoginBonus bonus, Callback) {
    _bonus = std::move(bonus);
    GetGameObject()->SetActive(false);
}

void LoginBonusPanel::Excute(Callback callback) {
    if (auto* navigator = AppliSceneManager::Instance()) {
        navigator->onNativeBackButton = [self = Engine::ObjectRef<LoginBonusPanel>(this)] {
            if (auto* panel = self.Get()) panel->OnNativeBackButton();
        };
    }
    _shownFrame = Engine::Time::FrameCount();
    GetGameObject()->SetActive(true);
    // Kept before Present, so a presentation that ends at once still finds it.
    _callback = std::move(callback);
    Present();
}

void LoginBonusPanel::Skip() {
    _ended = true;
    // The callback may destroy the panel, so it is looked up again before it is hidden.
    Engine::ObjectRef<LoginBonusPanel> self(this);
    if (auto callback = std::exchange(_callback, nullptr)) callback();
    if (auto* panel = self.Get()) panel->GetGameObject()->SetActive(false);
}

void LoginBonusPanel::OnNativeBackButton() {
    if (!TakesInput()) return;
    if (Popup::OnNativeBackButton()) return;
    if (PopupTab::OnNativeBackButton()) return;
    Skip();
}

bool LoginBonusPanel::TakesInput() const {
    // A panel shown in frame 100 takes input from frame 101 until it ends.
    return !_ended && Engine::Time::FrameCount() != _shownFrame;
}

}  // namespace Page::LoginBonus
