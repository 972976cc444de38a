/*
 * Sets up what the login bonus tests share: master rows, fake picture bundles, a recorded download
 * and a logged-in user with empty bonus lists. A test adds entries to Lists(), calls OpenPage()
 * and then polls Shown() or ShownAs() while stepping frames. The inputs are simulated events that
 * run through real frames, so time passes while they are sent. The rows, picture names and message
 * lengths are fixed here, and the tests derive their expected texts and frame counts from them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "FakeBundles.h"
#include "Input/Input.h"
#include "MasterDataFixture.h"
#include "OpenPopups.h"
#include "PageTest.h"
#include "Time/Time.h"
#include "Tween/Tweens.h"
#include "UI/CanvasGroup.h"
#include "UI/InputSimulator.h"
#include "masterdata/records/DTOEventBirthdayLoginBonusSetting.h"
#include "masterdata/records/DTOLoginBonus.h"
#include "masterdata/records/DTOLoginBonusReward.h"
#include "masterdata/records/DTOLoginBonusSetting.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/loginbonus/LoginBonusController.h"
#include "pages/loginbonus/LoginBonusPanel.h"
#include "pages/loginbonus/LoginBonusTemplate.h"
#include "scene/AppliSceneManager.h"
#include "ui/TemplateParts.h"

namespace LoginBonusTest {

using Page::LoginBonus::LoginBonusController;
using Page::LoginBonus::LoginBonusPanel;

// These master ids are also the last part of the reward and setting keys in PutMaster, so the two
// must change together.
inline constexpr int DAILY = 1;
inline constexpr int WINTER = 2;  // limited, ten days
inline constexpr int BIRTHDAY = 3;
inline constexpr int BEGINNER = 4;
inline constexpr int SHORT_LIMITED = 5;  // limited, seven days
// Frames of the fixed 1/60 s step in `seconds`.
inline int Frames(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that float arithmetic
    // leaves just under a whole number does not lose one. It holds for times from zero up.
    return static_cast<int>(seconds * 60.0f + 0.5f);
}

// The login bonus page on a 1136 × 640 canvas with its master rows, the pictures answered by a
// fake bundle source and the downloads recorded.
class LoginBonusFixture : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        auto* sound = Zelvin::Game::AppliSoundManager::Instance();
        sound->isStartInitialize = true;
        sound->isLocalMode = false;
        // Stands in for the bundle download: it records the names asked for and reports completion
        // at once, or keeps the callback for the test to run when holdDownload is set.
        download = LoginBonusController::bundleDownload().Install(
            [this](const std::vector<std::string>& names, std::function<void()> done) {
                downloads.push_back(names);
                if (holdDownload) {
                    heldDownload = std::move(done);
                } else {
                    done();
                }
            });
        bundles.immediate = true;
        PutMaster();
        PutPictures();
        LocalData::User->nominateCharaId = 1;
        // Lists() dereferences both objects, so they must exist before a test adds a bonus. Making
        // them anew gives each test empty lists.
        LocalData::User->Login = std::make_shared<::User::UserLogin>();
        LocalData::User->Login->Bonus = std::make_shared<::User::UserBonus>();
    }
    void TearDown() override {
        // The installed hook captures this fixture, so it has to go before the fixture does.
        download.Uninstall();
        Zelvin::Game::AppliSoundManager::Instance()->isStartInitialize = false;
        PageTest::TearDown();
    }

    void PutMaster() {
        master.Put<DTO::DTOLoginBonus>(
            "login/bonus", {{DAILY, "Daily", "毎日ログインボーナス", 1, "Daily", "2026-01-01 05:00:00",
                             "2030-12-31 23:59:59", 5},
                            {WINTER, "Limited", "冬のログインボーナス", 0, "Winter", "2026-12-01 05:00:00",
                             "2027-01-10 04:59:59", 7},
                            {BIRTHDAY, "Birthday", "蒼真の誕生日", 0, "Birthday01", "2027-04-02 00:00:00",
                             "2027-04-03 00:00:00", 24},
                            {BEGINNER, "Beginner", "はじめてログインボーナス", 0, "Beginner",
                             "2026-01-01 05:00:00", "2030-12-31 23:59:59", 5},
                            {SHORT_LIMITED, "Limited", "七日間ログインボーナス", 0, "Winter",
                             "2026-12-01 05:00:00", "2027-01-10 04:59:59", 7}});
        // Seven days with pickups on days 3 and 7 and a thumbnail on day 5. The other tables have
        // no thumbnail.
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/1", Rewards(7, {3, 7}, 5));
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/2", Rewards(10, {3, 7}));
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/3", Rewards(1, {}));
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/4", Rewards(7, {7}));
        master.Put<DTO::DTOLoginBonusReward>("login/bonus/reward/5", Rewards(7, {3, 7}));
        std::vector<DTO::DTOLoginBonusSetting> daily;
        // The seven rows differ just in id and day, so the daily timeline is the same for days 1
        // to 7. Fields not named here keep their defaults.
        for (int day = 1; day <= 7; ++day)
            daily.push_back({.id = day,
                             .day = day,
                             .charaId1 = 1,
                             .charaImageId1 = 1,
                             .expression11 = "smile",
                             .expression12 = "normal",
                             .expression13 = "shy",
                             .message1 = MESSAGE1,
                             .message2 = MESSAGE2,
                             .message3 = MESSAGE3,
                             .voice = "login_01"});
        master.Put<DTO::DTOLoginBonusSetting>("login/bonus/setting/1", daily);
        std::vector<DTO::DTOLoginBonusSetting> beginner;
        // Each day adds a character: day 1 has one, day 2 two, day 3 three. An id of 0 leaves the
        // place empty. No voice is set, which the beginner test relies on.
        for (int day = 1; day <= 3; ++day) {
            DTO::DTOLoginBonusSetting row{
                .id = day, .day = day, .message1 = MESSAGE1, .message2 = MESSAGE2, .message3 = MESSAGE3};
            row.charaId1 = 1;
            row.charaId2 = day >= 2 ? 2 : 0;
            row.charaId3 = day >= 3 ? 3 : 0;
            row.charaImageId1 = row.charaImageId2 = row.charaImageId3 = 1;
            row.expression11 = row.expression21 = row.expression31 = "smile";
            beginner.push_back(row);
        }
        master.Put<DTO::DTOLoginBonusSetting>("login/bonus/setting/4", beginner);
        // Birthday settings have their own record type and key, apart from the daily and beginner
        // ones.
        master.Put<DTO::DTOEventBirthdayLoginBonusSetting>(
            "event/login/bonus/setting/3",
            {{1, 1, 1, 1, 2, 3, 1, "smile", "shy", "smile", "normal", "おめでとう"}});
    }
    static std::vector<DTO::DTOLoginBonusReward> Rewards(int days, std::vector<int> pickups,
                                                         int thumbnailDay = 0) {
        // Builds rows for days 1 to `days`, with quantity 10 × day and the name 報酬 plus the day,
        // so an expected text can be worked out from the day alone. A thumbnailDay of 0 matches no
        // row.
        std::vector<DTO::DTOLoginBonusReward> rows;
        for (int day = 1; day <= days; ++day) {
            DTO::DTOLoginBonusReward row{
                .id = day, .day = day, .assetId1 = 1, .referenceId1 = 1, .assetNumber1 = 10 * day};
            row.name = "報酬" + std::to_string(day);
            row.isPickup = std::find(pickups.begin(), pickups.end(), day) != pickups.end() ? 1 : 0;
            if (day == thumbnailDay) row.thumbnail = "thumb5";
            rows.push_back(row);
        }
        return rows;
    }
    void PutPictures() {
        // The three themes hold sprites with the same six names, so a test can check a sprite's
        // name but not which theme it came from.
        for (const char* theme : {"daily", "winter", "beginner"}) {
            std::vector<std::shared_ptr<Engine::Asset>> sprites;
            for (const char* name : {"number", "logo", "frame", "balloon", "background", "marker"})
                sprites.push_back(TemplateParts::FlatSprite(Palette::GOLD, name));
            bundles.bundles[std::string("partial/textures/loginbonus/") + theme] = sprites;
        }
        // Each picture is named after the last part of its key, which is how the tests tell which
        // one was loaded. Removing a key before the page opens makes that load fail.
        for (const char* member :
             {"p1_1_smile", "p1_1_normal", "p1_1_shy", "p2_1_smile", "p3_1_smile", "p1_2_shy", "p1_3_smile"})
            bundles.bundles[std::string("partial/textures/member/story/") + member] = {
                TemplateParts::FlatSprite(Palette::LILAC, member)};
        for (const char* icon : {"1_1", "thumb5"})
            bundles.bundles[std::string("initial/textures/icon/") + icon] = {
                TemplateParts::FlatSprite(Palette::WHITE, icon)};
    }

    static std::shared_ptr<Logic::LoginBonus> Bonus(int masterId, int day, int id = 0) {
        auto bonus = std::make_shared<Logic::LoginBonus>();
        // Without an id, one is made from master and day: master 4 on day 2 gives 402. Two bonuses
        // of the same master and day would then share an id, so callers that queue several pass
        // their own.
        bonus->id = id == 0 ? masterId * 100 + day : id;
        bonus->masterId = masterId;
        bonus->day = day;
        return bonus;
    }
    ::User::UserBonus& Lists() { return *LocalData::User->Login->Bonus; }

    LoginBonusController* OpenPage() {
        // The pointer is kept for the panel queries below. A test that destroys the page must set
        // it back to null.
        page = Open<LoginBonusController>("loginbonus");
        return page;
    }
    // The panel on screen, none between panels.
    LoginBonusPanel* Shown() const {
        if (!page) return nullptr;
        for (auto* panel : page->Panels())
            if (panel->GetGameObject()->ActiveSelf()) return panel;
        return nullptr;
    }
    template <class T>
    T* ShownAs() const {
        // Null both when no panel is shown and when the one shown has another type, so it can be
        // polled until the wanted panel appears.
        return dynamic_cast<T*>(Shown());
    }
    int ShownCount() const {
        int count = 0;
        // Unlike Shown(), this needs an open page. It tells whether two panels overlap, which
        // Shown() hides by returning the first active one.
        for (auto* panel : page->Panels())
            if (panel->GetGameObject()->ActiveSelf()) ++count;
        return count;
    }
    [[nodiscard]] bool WentHome() const { return AppliSceneManager::Instance()->pageName == "mypage"; }

    // A tap on the screen's middle (what is under it does not matter to the panels).
    static void TapScreen() {
        Engine::InputSimulator sim;
        sim.Tap(Engine::Vector2{568.0f, 320.0f});
        sim.Run();
    }
    static void BackKey() {
        Engine::InputSimulator sim;
        sim.KeyPress(Engine::KeyCode::Escape);
        sim.Run();
    }
    // The release of the back key and a finger landing in the same coming frame.
    static void TapAndBackInOneFrame() {
        // With the frame count at 100, the key goes down in 101, its release and the touch land
        // together in 102, and the finger lifts in 103. The three steps below reach 103, so no
        // event is left for the test's next step.
        const std::uint64_t frame = Engine::Time::FrameCount() + 2;
        using Kind = Engine::InputEvent::Kind;
        Engine::Input::QueueEventAt(frame - 1, {Kind::KeyDown, 0, {}, Engine::KeyCode::Escape, {}});
        Engine::Input::QueueEventAt(frame, {Kind::KeyUp, 0, {}, Engine::KeyCode::Escape, {}});
        Engine::Input::QueueEventAt(frame, {Kind::TouchDown, 0, {568.0f, 320.0f}, Engine::KeyCode::None, {}});
        Engine::Input::QueueEventAt(frame + 1,
                                    {Kind::TouchUp, 0, {568.0f, 320.0f}, Engine::KeyCode::None, {}});
        Step(3);
    }
    static float Alpha(Engine::GameObject* object) {
        auto* group = object ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
        // -1 means the object or its canvas group is missing, which keeps that apart from a real
        // alpha of 0.
        return group ? static_cast<float>(group->alpha) : -1.0f;
    }
    // Frames until `predicate` holds, -1 when it never does within `limit`.
    template <class Predicate>
    int FramesUntil(Predicate&& predicate, int limit = 1200) {
        // The check comes before the step, so a condition that already holds gives 0. The -1 for a
        // timeout falls outside the ranges the tests compare with; the default limit is 20 s of
        // frames.
        for (int frame = 0; frame <= limit; ++frame) {
            if (predicate()) return frame;
            Step();
        }
        return -1;
    }

    // Typing time follows from these lengths at 0.05 s a character. On day 3 the placeholder in
    // the second message becomes 報酬3, which makes 3 + 3 + 2 = 8 characters, or 0.4 s.
    static constexpr const char* MESSAGE1 = "一つ目の言葉";        // 6 characters
    static constexpr const char* MESSAGE2 = "今日は[:name:]だよ";  // 3 + name + 2
    static constexpr const char* MESSAGE3 = "また明日ね";          // 5 characters

    TestSupport::MasterDataFixture master;
    UiTest::FakeBundles bundles;
    // One entry for each download request, holding the bundle names it asked for.
    std::vector<std::vector<std::string>> downloads;
    // Keeps the download running until the test finishes it.
    bool holdDownload = false;
    // Empty until a download starts while holdDownload is set; calling it lets the page go on.
    std::function<void()> heldDownload;
    LoginBonusController::BundleDownload::Token download;
    // Null until OpenPage() runs, and again once a test has destroyed the page.
    LoginBonusController* page = nullptr;
};

}  // namespace LoginBonusTest
