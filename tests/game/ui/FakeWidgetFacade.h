/*
 * Replaces the widgets' facade with one that opens nothing and logs each call as text.
 * Constructing it installs it, and destroying it installs null, without bringing back an earlier
 * facade. Calls of every kind share one list, so a test can check their order as well as their
 * arguments.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/WidgetFacade.h"

namespace UiTest {

// Records every facade call the widgets make, as "call:args".
class FakeWidgetFacade : public Components::IWidgetFacade {
public:
    FakeWidgetFacade() { Install(this); }
    ~FakeWidgetFacade() override { Install(nullptr); }

    void SetSprite(SpriteType type, const std::string& name, Engine::Image*) override {
        calls.push_back("sprite:" + std::to_string(static_cast<int>(type)) + ":" + name);
    }
    void SetDummySprite(SpriteType type, Engine::Image*) override {
        calls.push_back("dummy:" + std::to_string(static_cast<int>(type)));
    }
    void ShowCardIntroductionPopup(int cardId) override { calls.push_back("card:" + std::to_string(cardId)); }
    // The ids keep their parameter order: asset 4, reference 11 and event 0 give "detail:4:11:0".
    void ShowAssetDetailPopup(int assetId, int referenceId, int eventId) override {
        calls.push_back("detail:" + std::to_string(assetId) + ":" + std::to_string(referenceId) + ":" +
                        std::to_string(eventId));
    }
    void PurchasePopup() override { calls.push_back("purchase"); }
    void ShowRecoveryPopup(RecoveryItem recovery) override {
        calls.push_back("recovery:" + std::to_string(static_cast<int>(recovery)));
    }
    void ShowTipsPopup(int tipsPageType) override { calls.push_back("tips:" + std::to_string(tipsPageType)); }
    void ShowRowAttentionPopup() override { calls.push_back("attention"); }

    std::vector<std::string> calls;
};

}  // namespace UiTest
