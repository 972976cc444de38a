/*
 * Runs a setup callback on the header or footer, either at once or from a temporary object that
 * polls for the bar each frame. Both public waits go through the WhenReady template, and each
 * pending call gets its own BarWaiter, so the header and footer don't wait for each other.
 * ShowTitled asks for each bar first and then queues its settings.
 */
#include "ui/BarsWhenReady.h"

#include <string>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "app/AC.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"

namespace Bars {
namespace {

// Counted in Update calls: 600 is 10 s at 60 frames per second.
constexpr int FRAME_LIMIT = 600;

template <class Bar>
class BarWaiter : public Engine::Copyable<BarWaiter<Bar>, Engine::Behaviour> {
public:
    std::function<void(Bar&)> apply;
    int frames = 0;

protected:
    void Update() override {
        if (auto* bar = Bar::Instance()) {
            // Moved to a local first, so the call below doesn't depend on the waiter that is being
            // destroyed.
            auto run = std::move(apply);
            Engine::Object::Destroy(this->GetGameObject());
            if (run) run(*bar);
            return;
        }
        // On giving up, the callback is dropped without being called and the caller isn't told.
        if (++frames >= FRAME_LIMIT) Engine::Object::Destroy(this->GetGameObject());
    }
};

template <class Bar>
void WhenReady(std::function<void(Bar&)> apply) {
    if (auto* bar = Bar::Instance()) {
        apply(*bar);
        return;
    }
    auto* go = Engine::GameObject::Create("BarWaiter");
    go->AddComponent<BarWaiter<Bar>>()->apply = std::move(apply);
}

}  // namespace

void WhenHeaderReady(std::function<void(Components::Header&)> apply) {
    WhenReady<Components::Header>(std::move(apply));
}

void WhenFooterReady(std::function<void(Footer&)> apply) {
    WhenReady<Footer>(std::move(apply));
}

void ShowTitled(int headerType, const char* title, bool footerVisible) {
    AC::CreateHeader();
    // The callback may run frames later, so it keeps its own copy of the title instead of the
    // caller's pointer. A null title becomes empty and leaves the header's title as it is.
    std::string text = title ? title : "";
    WhenHeaderReady([headerType, text](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(static_cast<Components::HeaderType>(headerType));
        if (!text.empty()) header.SetTitle(text, Components::Header::TIPS_NONE);
    });
    AC::CreateFooter();
    WhenFooterReady([footerVisible](Footer& footer) { footer.SetVisible(footerVisible); });
}

}  // namespace Bars
