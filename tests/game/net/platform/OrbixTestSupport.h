/*
 * Runs the Orbix wrapper against fake payment and social login SDKs, with process-wide state
 * cleared before and after each test. SetUp clears the state, installs the fakes and then binds
 * the configuration, while TearDown clears it all again. Tests reach the installed fakes through
 * raw pointers and follow the order of callbacks in the presenter's event list.
 */
#pragma once

#include <memory>
#include <string>

#include "FakePaymentSdk.h"
#include "HeadlessApp.h"
#include "Payment/PaymentSdk.h"
#include "RecordingPresenter.h"
#include "SocialLogin/SocialLoginKit.h"
#include "app/storage/ZelvinSaveData.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "net/platform/AppContainer.h"
#include "net/platform/LoginConfig.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"

namespace OrbixTest {

// The wrapper over the fakes, a recording presenter, a bound LoginConfig reading dev keys, and
// fresh process-wide state around each test.
class OrbixFakeTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // Has to come before the installs, since it resets both SDKs and the container.
        ResetState();
        auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
        // Taken before the move below empties the unique_ptr. The fixture doesn't own the fake, so
        // the pointer is not to be used once ResetState has run.
        sdk = fake.get();
        Platform::Payment::PaymentSdk::Install(std::move(fake));
        auto kit = std::make_unique<TestSupport::FakeSocialLogin>();
        social = kit.get();
        Platform::SocialLogin::SocialLoginKit::Install(std::move(kit));
        Orbix::LoginConfig::SetUrlReader([] {
            return std::optional<Orbix::OrbixUrlKeys>({"dev-app-id", "dev-app-secret"});
        });
        Orbix::AppContainer::Bind<Orbix::OrbixInitConfig>(std::make_shared<Orbix::LoginConfig>());
        presenter = std::make_unique<TestSupport::RecordingPresenter>();
    }
    void TearDown() override {
        presenter.reset();
        ResetState();
        HeadlessApp::TearDown();
    }

    static void ResetState() {
        Orbix::OrbixManeger::SetInstance(nullptr);
        Orbix::OrbixApi::initialized = false;
        Orbix::AppContainer::Reset();
        Orbix::LoginConfig::SetUrlReader(nullptr);
        Platform::Payment::PaymentSdk::Reset();
        Platform::SocialLogin::SocialLoginKit::Reset();
        Zelvin::Game::APIManager::Reset();
        Zelvin::Game::ZelvinSaveData::Reset();
        Zelvin::Game::GameDateTime::SetInstance(nullptr);
    }

    static Orbix::OrbixManeger& Orbix() { return Orbix::OrbixManeger::Instance(); }

public:
    // Used from the cases' tables.

    // Callbacks that write their run into the presenter's event list.
    Orbix::OrbixManeger::Action Note(std::string what) {
        // Holds the presenter by raw pointer, so the callback must not run after TearDown has
        // destroyed it.
        return [p = presenter.get(), what] { p->Note(what); };
    }
    Orbix::OrbixManeger::OnFailure NoteFailure() {
        // Code 16002 with an empty text is noted as "failure:16002:".
        return [p = presenter.get()](int code, std::string text) {
            p->Note("failure:" + std::to_string(code) + ":" + text);
        };
    }
    template <class T>
    Orbix::OrbixManeger::OnValue<T> NoteValue(std::string what) {
        // The value itself is dropped and just the label is noted.
        return [p = presenter.get(), what](T) { p->Note(what); };
    }

    TestSupport::FakePaymentSdk* sdk = nullptr;
    TestSupport::FakeSocialLogin* social = nullptr;
    std::unique_ptr<TestSupport::RecordingPresenter> presenter;
};

}  // namespace OrbixTest
