#pragma once

#include <gtest/gtest.h>

#include "LoginRoad.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "pages/Features.h"
#include "ui/WidgetTemplates.h"

namespace PagesTest {

// A road through the real program's pages: players are made from the dev content's account
// states, as the dev server makes them, and every feature's templates are registered.
class FeatureRoad : public LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        ASSERT_TRUE(api.LoadGameData(CONTENT_MASTER).Ok());
        ASSERT_TRUE(api.LoadApiContent(CONTENT_API).Ok());
        AC::ResetOverlays();
        RegisterWidgetTemplates();
        Page::RegisterFeatures();
    }
    void TearDown() override {
        AppliAPIManager::Reset();
        AC::ResetOverlays();
        LoginRoad::TearDown();
    }
};

}  // namespace PagesTest
