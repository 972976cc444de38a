/*
 * Walks the account transfer through its chain of popups: the transfer's top, the ID entry or a
 * social account, the comparison of both accounts, the overwrite question and the result. The dev
 * server holds the registered players while the scripted SDK answers verification and balance
 * calls, so an answer has to be set before the button press that asks for it. The tests cover a
 * completed transfer, a cancelled one, the warning on a new device and a refused social
 * verification. Stored results are read back through StoredPlayerId, which replaces the save data
 * in memory.
 */
#include <gtest/gtest.h>

#include "LoginRoad.h"
#include "pages/title/MigrationTopPopup.h"
#include "pages/title/UserRegistController.h"
#include "ui/InputFieldBase.h"

namespace {

using Page::Top::MigrationCautionPopup;
using Page::Top::MigrationRequestPopup;
using Page::Top::MigrationTopPopup;
using Platform::Payment::MigrationResult;
using TestSupport::ScriptedAnswer;

// Taking an account over on the title page, against the dev server, with a scripted SDK.
class TransferRoadTest : public PagesTest::LoginRoad {
protected:
    // The unnamed parameter is not read; it makes callers have a booted title page first. Waiting
    // for the title as well as the body means the popup is open under its caption, not merely
    // created. After a timeout the result can be null.
    MigrationTopPopup* OpenTransfer(Page::Top::TopController&) {
        EXPECT_TRUE(PagesTest::TapTitle("MigrationButton"));
        MigrationTopPopup* body = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            body = Engine::FindObjectOfType<MigrationTopPopup>();
            return body && PopupTitled("データ引き継ぎ");
        })) << Diagnose();
        Step(5);
        return body;
    }
    // An unset reference reads as an empty string, so polling conditions can look at a popup whose
    // fields are not bound yet.
    static std::string Text(const Engine::ObjectRef<Engine::Text>& text) {
        return text.Get() ? text.Get()->GetText() : std::string();
    }
    // Without the Reset, Data() would answer from memory and could hide a missing save. Changes
    // not saved before this call are lost.
    static std::string StoredPlayerId() {
        Zelvin::Game::ZelvinSaveData::Reset();
        return Zelvin::Game::ZelvinSaveData::Data().playerID;
    }
};

TEST_F(TransferRoadTest, ATransferByIdReplacesThisDevicesAccountAndTheNextStartLogsItIn) {
    const std::string source = RegisterPlayer();  // "テスト" on the server
    ASSERT_TRUE(api.SetTutorialAt(source, "2031-01-01 00:00:00"));
    const std::string own = RegisterPlayer();  // the account this device plays now
    ASSERT_NE(source, own);
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    DownloadInitialBundles();
    auto* transfer = OpenTransfer(*top);
    ASSERT_TRUE(transfer);
    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, std::vector<std::string>{"閉じる"});
    Screenshot("transfer-top");

    // A device with a player keeps the warning's own text.
    transfer->RequestMirationButton(0);
    ASSERT_TRUE(StepUntil([] { return PopupTitled("注意") != nullptr; }));
    // "すでに" opens the warning for a device without a player, which
    // ANewDeviceIsWarnedThatItTakesOverAnAccount expects in full; here it must be absent.
    EXPECT_EQ(TestSupport::OpenPopups().back().text.find("すでに"), std::string::npos);
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎIDを使う") != nullptr; }));
    auto* request = Engine::FindObjectOfType<MigrationRequestPopup>();
    ASSERT_TRUE(request);
    request->InputCode.Get()->SetText("AB12CD34");
    request->InputPassword.Get()->SetText("password123");
    Step(5);
    Screenshot("transfer-id");

    // Locked: the lock text, and the ID popup stays for another try.
    sdk->Script("VerifyMigrationCode", ScriptedAnswer::Failure(MigrationTopPopup::LOCKED, "locked"));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎ") != nullptr; }));
    EXPECT_EQ(TestSupport::OpenPopups().back().text,
              "失敗が規定回数に達したためロックされました\n規定回数（3時間に5回）");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎIDを使う") != nullptr; }));
    // Read before anything else is asked of the SDK, so the last call is still the verification
    // and its arguments show whether the typed code arrived.
    const std::string verified = sdk->Calls().back().arguments;
    EXPECT_NE(verified.find("AB12CD34"), std::string::npos) << verified;

    // Verified: both accounts side by side.
    sdk->Script("VerifyMigrationCode", ScriptedAnswer::Value(MigrationResult{source, 120, 30, "ticket"}));
    sdk->SetDefault("Balance", ScriptedAnswer::Value(Platform::Payment::BalanceRecord{50, 10, 40}));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    MigrationCautionPopup* caution = nullptr;
    // The popup can exist before its texts are filled. The nickname is not part of the
    // MigrationResult and the free amount comes from the separate balance answer, so one text from
    // each side is awaited before the rest are compared.
    ASSERT_TRUE(StepUntil([&] {
        caution = Engine::FindObjectOfType<MigrationCautionPopup>();
        return caution && Text(caution->AfterUserNickName) == "テスト" && Text(caution->BeforeFree) == "40";
    })) << Diagnose();
    EXPECT_EQ(Text(caution->AfterUserId), source);
    EXPECT_EQ(Text(caution->AfterCompensation), "120");
    EXPECT_EQ(Text(caution->AfterFree), "30");
    EXPECT_EQ(Text(caution->BeforeUserId), own);
    EXPECT_EQ(Text(caution->BeforeCompensation), "10");
    EXPECT_EQ(PopupTitled("引き継ぎIDを使う"), nullptr);
    Step(40);
    Screenshot("transfer-compare");

    EXPECT_TRUE(TestSupport::PressButton("OK"));
    // The spelling matters: "データ引継ぎ" is the overwrite question, "データ引き継ぎ" the transfer's top popup
    // and "引き継ぎ" the result.
    ASSERT_TRUE(StepUntil([] { return PopupTitled("データ引継ぎ") != nullptr; }));
    Step(5);
    Screenshot("transfer-overwrite");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎ") != nullptr; })) << Diagnose();
    EXPECT_EQ(TestSupport::OpenPopups().back().text,
              "データ引き継ぎました\n引き続き、「GALLAN OF MYRTH」をお楽しみください");
    // Two confirmations were pressed since the verification, yet only one transfer may reach the
    // SDK.
    EXPECT_EQ(sdk->CountOf("RequestMigration"), 1);

    // Saved at once: the source id, without the old account's key.
    EXPECT_EQ(StoredPlayerId(), source);
    // Relies on StoredPlayerId just above having dropped the copy in memory, so this looks at the
    // stored key.
    EXPECT_TRUE(Zelvin::Game::ZelvinSaveData::Data().commonKey.empty());

    // The next start authorises the transferred account and logs it in.
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    EXPECT_TRUE(TestSupport::PressButton("閉じる"));
    sdk->SetDefault("QueryXUserId", ScriptedAnswer::Value(Platform::Payment::UserIdRecord{source}));
    // Makes index 0 below the first call caused by the start tap, not one left from boot or the
    // comparison.
    api.ClearCalls();
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "mypage"; })) << Diagnose();
    const auto calls = api.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].endpoint, "maintenance/get");
    EXPECT_EQ(calls[0].post, R"({"playerId":")" + source + R"("})");
    EXPECT_EQ(Endpoints()[1], "user/authorize");
    EXPECT_EQ(LocalData::User->playerId.value_or(""), source);
}

TEST_F(TransferRoadTest, ACancelledComparisonLeavesANewDeviceToRegister) {
    const std::string source = RegisterPlayer();
    // This device has no player; the platform knows it under an id the server never registered.
    Zelvin::Game::ZelvinSaveData::Data().playerID.clear();
    // Clearing the id in memory alone would leave the stored record as it was, and StoredPlayerId
    // reads that record further down.
    ASSERT_TRUE(Zelvin::Game::ZelvinSaveData::Save().Ok());
    sdk->SetDefault("QueryXUserId", ScriptedAnswer::Value(Platform::Payment::UserIdRecord{"sdk-only-id"}));
    sdk->authorized = false;
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    DownloadInitialBundles();
    auto* transfer = OpenTransfer(*top);
    ASSERT_TRUE(transfer);
    // Goes straight to the ID popup, without the warning that RequestMirationButton(0) shows
    // first.
    transfer->MigrationPlatformProc(0);
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎIDを使う") != nullptr; }));
    sdk->Script("VerifyMigrationCode", ScriptedAnswer::Value(MigrationResult{source, 1, 2, "ticket"}));
    sdk->SetDefault("Balance", ScriptedAnswer::Value(Platform::Payment::BalanceRecord{0, 0, 7}));
    // No code or password is typed in this test; the scripted answer alone decides the
    // verification.
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    MigrationCautionPopup* caution = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        caution = Engine::FindObjectOfType<MigrationCautionPopup>();
        return caution && Text(caution->BeforeFree) == "7";
    })) << Diagnose();
    EXPECT_GE(sdk->CountOf("QueryXUserId"), 1) << "the device's account was asked for";
    // The SDK answers "sdk-only-id", but an id without a player on the server must not be shown as
    // this device's account.
    EXPECT_EQ(Text(caution->BeforeUserId), "");
    EXPECT_TRUE(TestSupport::PressButton("キャンセル"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("データ引き継ぎ") != nullptr; }));
    EXPECT_TRUE(TestSupport::PressButton("閉じる"));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().empty(); }));
    // Has to come before StoredPlayerId, whose Reset would wipe a wrongly kept id from memory and
    // let this pass.
    EXPECT_EQ(Zelvin::Game::ZelvinSaveData::Data().playerID, "") << "not in memory";

    // What a new run finds: the records as stored, and a title page built anew.
    EXPECT_EQ(StoredPlayerId(), "") << "not in the file";
    LocalData::Reset();
    AppliTemporarySaveData::Reset();
    LocalData::Load();
    AC::BackTopPage();
    // The old title page may still be found for some frames after BackTopPage, so a controller
    // equal to the earlier pointer is passed over. Only then does top move to the new page.
    ASSERT_TRUE(StepUntil([&] {
        auto* fresh = Engine::FindObjectOfType<Page::Top::TopController>();
        if (!fresh || fresh == top || !fresh->IsInteractive()) return false;
        top = fresh;
        return true;
    }));
    EXPECT_EQ(top->_idText.Get()->GetText(), "-");
    api.ClearCalls();
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return PopupTitled("利用規約") != nullptr; })) << Diagnose();
    EXPECT_TRUE(TestSupport::PressButton("同意する"));
    Page::UserRegist::UserRegistController* page = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        page = Engine::FindObjectOfType<Page::UserRegist::UserRegistController>();
        // Body() is part of the condition because the inputs are reached through it right
        // afterwards.
        return page && PopupTitled("プロフィール設定") && page->Body();
    })) << Diagnose();
    page->Body()->nickNameInput.Get()->SetText("あたらしい");
    page->Body()->lastNameInput.Get()->SetText("山田");
    page->Body()->firstNameInput.Get()->SetText("花子");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().size() == 1 && PopupTitled("プロフィール設定"); }));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    // The server registers this device as a new player (the session after it is the registration
    // road's own business).
    ASSERT_TRUE(StepUntil([&] { return api.PlayerCount() == 2; })) << Diagnose();
    const auto endpoints = Endpoints();
    ASSERT_GE(endpoints.size(), 2u);
    EXPECT_EQ(endpoints[0], "maintenance/get");
    // An entry, where the completed transfer in the first test leads to "user/authorize" at the
    // same position.
    EXPECT_EQ(endpoints[1], "user/entry");
    // The new id is not known to the test, so the player is looked up by the device id.
    const auto player = api.FindPlayerByDevice(Zelvin::Game::ZelvinSaveData::Data().DeviceID());
    ASSERT_TRUE(player);
    EXPECT_NE(player->playerId, source);
    EXPECT_EQ(player->nickName, "あたらしい");
}

TEST_F(TransferRoadTest, ANewDeviceIsWarnedThatItTakesOverAnAccount) {
    // No RegisterPlayer before the boot: the device has no account of its own, which selects the
    // longer warning.
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    auto* transfer = OpenTransfer(*top);
    ASSERT_TRUE(transfer);
    transfer->RequestMirationButton(0);
    ASSERT_TRUE(StepUntil([] { return PopupTitled("注意") != nullptr; }));
    EXPECT_EQ(TestSupport::OpenPopups().back().text,
              "すでに「GALLAN OF "
              "MYRTH」をプレイしているデータを引き継ぎます\n以前のゲームデータでプレイすることができます");
    Step(5);
    Screenshot("transfer-warning-new-device");
}

TEST_F(TransferRoadTest, ASocialTransferAlsoShowsTheComparisonAndAFailureChangesNothing) {
    const std::string source = RegisterPlayer();
    // This device has no player of its own.
    Zelvin::Game::ZelvinSaveData::Data().playerID.clear();
    ASSERT_TRUE(Zelvin::Game::ZelvinSaveData::Save().Ok());
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    auto* transfer = OpenTransfer(*top);
    ASSERT_TRUE(transfer);

    // A verification the SDK refuses: the one failure text, nothing stored.
    sdk->Script("VerifySocialMigration", ScriptedAnswer::Failure(8000, "not linked"));
    transfer->MigrationPlatformProc(2);
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎ") != nullptr; })) << Diagnose();
    EXPECT_EQ(
        TestSupport::OpenPopups().back().text,
        "ログインに失敗したため、\nデータ引き継ぎ設定が正常に完了しませんでした。\n再度お試しください。");
    EXPECT_EQ(StoredPlayerId(), "");
    EXPECT_TRUE(TestSupport::PressButton("OK"));

    // A linked LINE account: the same comparison as the ID way before anything is replaced.
    sdk->Script("VerifySocialMigration", ScriptedAnswer::Value(MigrationResult{source, 0, 5, "ticket"}));
    transfer->MigrationPlatformProc(2);
    ASSERT_TRUE(StepUntil([] { return PopupTitled("ユーザーデータ確認") != nullptr; })) << Diagnose();
    // Verification alone must not start the transfer; the request may follow only after the
    // comparison and the overwrite question are both confirmed.
    EXPECT_EQ(sdk->CountOf("RequestMigration"), 0);
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("データ引継ぎ") != nullptr; }));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("引き継ぎ") != nullptr; })) << Diagnose();
    EXPECT_EQ(StoredPlayerId(), source);
}

}  // namespace
