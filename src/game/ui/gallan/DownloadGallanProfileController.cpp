/*
 * Pages through a character table, showing one character's pictures and playing the voice on each
 * change. Initialize loads the table, picks the starting character and wires the buttons; Prev and
 * Next go through Step, which replaces _currentChara and refreshes everything with SetProfile.
 * Table lookup, picture display and voice playback are left to GallanProfileParts.
 * RegisterTemplate supplies the builder that creates the widgets and fills the links, which must
 * be in place before Initialize runs.
 */
#include "ui/gallan/DownloadGallanProfileController.h"

#include <algorithm>
#include <cstdio>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Assets/Sprite.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"
#include "ui/gallan/GallanProfileParts.h"

namespace Components {

namespace {

constexpr float SD_TAP_TIME = 0.4f;
using GallanProfileParts::ShowPicture;

}  // namespace

std::string DownloadGallanProfileController::VoiceCue(int charaId) {
    return Zelvin::Game::Sound::CueSheetNames::IntroductionCue(charaId);
}

// The order is a contract with SetProfile, which reads the entries by index 0 to 5.
std::vector<std::string> DownloadGallanProfileController::PicturePaths(int charaId) {
    const std::string id = std::to_string(charaId);
    // Only the figure pictures pad the id: 7 gives member/7 but sd/07_1 and sd/07_2. Sixteen bytes
    // hold any 32-bit int with sign and terminator.
    char two[16];
    std::snprintf(two, sizeof two, "%02d", charaId);
    const std::string base = TEXTURE_BASE_PATH;
    return {base + "member/" + id,          base + "name/" + id,       base + "comment/" + id,
            base + "detail_download/" + id, base + "sd/" + two + "_1", base + "sd/" + two + "_2"};
}

void DownloadGallanProfileController::Initialize() {
    _charaMasterList = GallanProfileParts::LoadCharaTable();
    _currentChara = GallanProfileParts::Find(_charaMasterList, 0);
    // Needs _currentChara set, since the picture paths come from its id. It also plays the voice,
    // so opening the page already speaks.
    SetProfile();
    // Listeners capture this reference and not the raw pointer, so a tap that arrives after the
    // controller is gone does nothing.
    Engine::ObjectRef<DownloadGallanProfileController> self(this);
    // An unlinked button is skipped. Listeners are added, not replaced, so Initialize is meant to
    // run once per object; a second run would make one tap on Next step twice.
    auto wire = [&self](const Engine::ObjectRef<ButtonBase>& button,
                        void (DownloadGallanProfileController::*act)()) {
        if (auto* b = button.Get())
            b->onClick.AddListener([self, act] {
                if (auto* live = self.Get()) (live->*act)();
            });
    };
    wire(_prevBtn, &DownloadGallanProfileController::Prev);
    wire(_nextBtn, &DownloadGallanProfileController::Next);
    wire(_voiceBtn, &DownloadGallanProfileController::PlayVoice);
    wire(_sdClickable, &DownloadGallanProfileController::PlaySdAnimation);
}

void DownloadGallanProfileController::SetProfile() {
    const auto paths = PicturePaths(_currentChara.id);
    ShowPicture(_member, paths[0]);
    ShowPicture(_name, paths[1]);
    ShowPicture(_comment, paths[2]);
    ShowPicture(_detail, paths[3]);
    ShowPicture(_sdImage1, paths[4]);
    ShowPicture(_sdImage2, paths[5]);
    PlayVoice();
}

void DownloadGallanProfileController::Step(int delta) {
    // With no rows to step through, the profile on show stays and its voice is not restarted.
    if (_charaMasterList.empty()) return;
    // The neighbour is looked up from the current id, so _currentChara is the only paging state
    // and no index has to be kept in step with it.
    _currentChara = GallanProfileParts::Step(_charaMasterList, _currentChara.id, delta);
    SetProfile();
}

void DownloadGallanProfileController::Prev() {
    Step(-1);
}

void DownloadGallanProfileController::Next() {
    Step(1);
}

// Serves the voice button as well as each profile change; the helper is given this controller to
// work on.
void DownloadGallanProfileController::PlayVoice() {
    GallanProfileParts::PlayVoice(*this, true);
}

void DownloadGallanProfileController::PlaySdAnimation() {
    // The name must match the trigger parameter that RegisterTemplate adds to the animator
    // controller.
    if (auto* animator = _sdAnimator.Get()) animator->SetTrigger(SD_TAP_TRIGGER);
}

// Switches off the whole button objects, leaving the listeners attached; Prev and Next still work
// when called from code.
void DownloadGallanProfileController::HideArrowButton() {
    if (auto* b = _prevBtn.Get()) b->GetGameObject()->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->GetGameObject()->SetActive(false);
}

void DownloadGallanProfileController::RegisterTemplate() {
    using namespace TemplateParts;
    // The builder only creates widgets and sets links. Pictures, voice and tap handling start when
    // Initialize is called on the finished object.
    Engine::Templates::Register(std::string(TEMPLATE), [](Engine::GameObject& root) {
        UiRoot(root);
        auto* profile = root.AddComponent<DownloadGallanProfileController>();
        const Engine::Color frame{1.0f, 1.0f, 1.0f, 0.55f};
        // Same centre as the member picture but 12 units larger each way, which leaves a border of
        // 6 on every side.
        Panel(root, "MemberFrame", {0.5f, 0.5f}, {-300.0f, 60.0f}, {292.0f, 432.0f}, frame);
        profile->_member =
            Panel(root, "Member", {0.5f, 0.5f}, {-300.0f, 60.0f}, {280.0f, 420.0f}, Engine::Color::white());
        profile->_name =
            Panel(root, "Name", {0.5f, 0.5f}, {130.0f, 220.0f}, {400.0f, 72.0f}, Engine::Color::white());
        profile->_comment =
            Panel(root, "Comment", {0.5f, 0.5f}, {130.0f, 120.0f}, {460.0f, 110.0f}, Engine::Color::white());
        profile->_detail =
            Panel(root, "Detail", {0.5f, 0.5f}, {130.0f, -30.0f}, {460.0f, 160.0f}, Engine::Color::white());

        // The two small figures bounce on a tap.
        auto* figure = Box(root, "SdFigure", {0.5f, 0.5f}, {440.0f, 130.0f}, {120.0f, 250.0f});
        // The two pictures hang from opposite edges of the box, each moved inward by 55, half its
        // height.
        profile->_sdImage1 =
            Panel(*figure, "Sd1", {0.5f, 1.0f}, {0.0f, -55.0f}, {110.0f, 110.0f}, Engine::Color::white());
        profile->_sdImage2 =
            Panel(*figure, "Sd2", {0.5f, 0.0f}, {0.0f, 55.0f}, {110.0f, 110.0f}, Engine::Color::white());
        // Alpha 0 keeps the tap area invisible; stretched over the box, it takes taps on either
        // figure and in the gap between them.
        auto* tapArea = Fill(*Stretch(*figure, "Tap"), {1.0f, 1.0f, 1.0f, 0.0f});
        profile->_sdClickable = tapArea->GetGameObject()->AddComponent<ButtonBase>();
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->name = "DownloadGallanSd";
        controller->AddParameter(SD_TAP_TRIGGER, Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = controller->AddLayer("Base");
        layer.AddState("idle", 1.0f, true);
        // The scale peaks at 1.15 on the middle key and is back at 1 on the last, so the return to
        // idle shows no jump.
        layer.AddState("tap", SD_TAP_TIME)
            .AddTrack(Engine::AnimationTrack::Scale(
                "", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.5f, {1.15f, 1.15f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}))
            .AddTransition("idle")
            .ExitTime(1.0f);
        // Starting from any state means the trigger needs no separate transition out of idle.
        layer.AddAnyStateTransition("tap").When(Engine::AnimatorConditionMode::If, SD_TAP_TRIGGER);
        layer.defaultState = "idle";
        profile->_sdAnimator = figure->AddComponent<Engine::Animator>();
        profile->_sdAnimator.Get()->SetRuntimeAnimatorController(controller);

        profile->_prevBtn = Button(root, "PrevButton", {-535.0f, 60.0f}, {56.0f, 120.0f}, PINK, "◀");
        profile->_nextBtn = Button(root, "NextButton", {535.0f, 60.0f}, {56.0f, 120.0f}, PINK, "▶");
        profile->_voiceBtn = Button(root, "VoiceButton", {-300.0f, -185.0f}, {180.0f, 44.0f}, PINK, "ボイス");
    });
}

}  // namespace Components
