#pragma once

#include "Net/WebRequestManager.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "ui/WidgetTemplates.h"

namespace PagesBench {

// A page test's fixture driven from a benchmark: set up at Open, torn down at Close, each frame
// stepped as the tests step theirs (a short wait for loopback answers).
template <class Fixture>
class Road : public Fixture {
public:
    using Fixture::Step;
    void TestBody() override {}
    void Open() {
        this->SetUp();
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
    }
    void Close() {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        this->TearDown();
    }
    void Frame() {
        Step();
        auto& manager = Engine::WebRequestManager::Instance();
        if (manager.ActiveCount() > 0) manager.Wait(2);
    }
};

}  // namespace PagesBench
