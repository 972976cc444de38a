#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "app/Slot.h"
#include "model/LoginBonus.h"
#include "scene/SceneRoot.h"
#include "ui/BundleWarmer.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class GameObject;
}

namespace Page::LoginBonus {

class LoginBonusPanel;

// The page "loginbonus": one panel per bonus the login delivered, shown one after another
// (birthday, beginner, limited, daily) once their pictures are downloaded and the music plays,
// then the home page.
class LoginBonusController
    : public Engine::WithRefs<LoginBonusController, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    static constexpr const char* NEXT_PAGE = "mypage";

    Engine::ObjectRef<Engine::GameObject> _dailyBonus;
    Engine::ObjectRef<Engine::GameObject> _eventBonus;
    Engine::ObjectRef<Engine::GameObject> _beginnerBonus;
    Engine::ObjectRef<Engine::GameObject> _birthdayBonus;

    using PrefabSceneRoot<>::Create;
    void Create() override;
    // Decodes one picture of the panels to come a frame; the first panel waits for its own.
    void Update() override;
    // Every panel, hidden, in the order they will be shown.
    std::unique_ptr<Common::Queue::QueueScheduler> CreateQueue();
    std::shared_ptr<Common::Queue::IQueueObject> BirthdayBonus(Logic::LoginBonus bonus);
    std::shared_ptr<Common::Queue::IQueueObject> BeginnerBonus(Logic::LoginBonus bonus);
    std::shared_ptr<Common::Queue::IQueueObject> EventBonus(Logic::LoginBonus bonus);
    std::shared_ptr<Common::Queue::IQueueObject> DailyBonus(Logic::LoginBonus bonus);
    // Starts the sound with the downloaded sheets and the home music, then calls back (also when
    // the sheets do not load).
    static void PreloadVoice(std::function<void()> callback);

    // Downloads the panels' bundles, then calls back; by default the asset delivery with its
    // loading indicator (tests put a stand-in here).
    using BundleDownload = ::Slot<void(const std::vector<std::string>& bundles, std::function<void()> done)>;
    static BundleDownload& bundleDownload();

    // The bundles asked for, in the order gathered (repeats kept).
    [[nodiscard]] const std::vector<std::string>& AssetBundleNames() const { return _assetBundleNames; }
    // The panels made for this run, in the order they are shown.
    [[nodiscard]] std::vector<LoginBonusPanel*> Panels() const;

private:
    std::shared_ptr<Common::Queue::IQueueObject> Add(
        const Engine::ObjectRef<Engine::GameObject>& panelTemplate, Logic::LoginBonus bonus);
    void Download();
    void RunQueue();

    std::unique_ptr<Common::Queue::QueueScheduler> _queue;
    std::vector<std::string> _assetBundleNames;
    std::vector<Engine::ObjectRef<LoginBonusPanel>> _panels;
    // Each panel's bundles, in the order the panels are shown.
    std::vector<std::vector<std::string>> _panelBundles;
    BundleWarmer _warmer;
    bool _warmingFirst = false;
    bool _finished = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&LoginBonusController::_dailyBonus, &LoginBonusController::_eventBonus,
                     &LoginBonusController::_beginnerBonus, &LoginBonusController::_birthdayBonus);
};

}  // namespace Page::LoginBonus
