/*
 * Shows one character at a time from the built-in table and lets the player page, hear the voice
 * and pick a favourite. Initialize loads the table, chooses the starting row and connects the
 * buttons; each page turn then replaces _currentChara and goes through SetProfile, which redraws
 * the pictures and starts the voice. The table handling, picture loading and voice playback come
 * from GallanProfileParts. Button and popup handlers hold object handles instead of raw pointers,
 * so they do nothing for an object that has gone.
 */
#include "ui/gallan/GallanProfileController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"
#include "ui/TemplateParts.h"

namespace Components {

using GallanProfileParts::ShowPicture;

// SetProfile reads this list by position, so the order must stay member, name, comment, detail. Id
// 3 gives "components/gallan_profile/Textures/member/3" first, with no file extension.
std::vector<std::string> GallanProfileController::PicturePaths(int charaId) {
    const std::string id = std::to_string(charaId);
    const std::string base = TEXTURE_BASE_PATH;
    return {base + "member/" + id, base + "name/" + id, base + "comment/" + id,
            base + "detail_profile/" + id};
}

// The row is chosen and drawn before any button is wired, so a press always finds a current
// character. Each call adds the four listeners again, so call it once per instance.
void GallanProfileController::Initialize(int currentId) {
    _charaMasterList = GallanProfileParts::LoadCharaTable();
    _currentChara = GallanProfileParts::Find(_charaMasterList, currentId);
    SetProfile();
    Engine::ObjectRef<GallanProfileController> self(this);
    auto wire = [&self](const Engine::ObjectRef<ButtonBase>& button, void (GallanProfileController::*act)()) {
        if (auto* b = button.Get())
            b->onClick.AddListener([self, act] {
                // The handle is resolved at the press, not at wiring time.
                if (auto* live = self.Get()) (live->*act)();
            });
    };
    wire(_prevBtn, &GallanProfileController::Prev);
    wire(_nextBtn, &GallanProfileController::Next);
    wire(_voiceBtn, &GallanProfileController::PlayVoice);
    wire(_select, &GallanProfileController::SelectGallan);
}

void GallanProfileController::SetProfile() {
    const auto paths = PicturePaths(_currentChara.id);
    ShowPicture(_member, paths[0]);
    ShowPicture(_name, paths[1]);
    ShowPicture(_comment, paths[2]);
    ShowPicture(_detail, paths[3]);
    PlayVoice();
}

// With an empty table the page stays as it is and no voice starts.
void GallanProfileController::Step(int delta) {
    if (_charaMasterList.empty()) return;
    _currentChara = GallanProfileParts::Step(_charaMasterList, _currentChara.id, delta);
    SetProfile();
}

void GallanProfileController::Prev() {
    Step(-1);
}

void GallanProfileController::Next() {
    Step(1);
}

void GallanProfileController::PlayVoice() {
    GallanProfileParts::PlayVoice(*this, false);
}

void GallanProfileController::SelectGallan() {
    auto* popup = AC::Popup("推し王子設定", _currentChara.name + "を推し王子に設定しますか？");
    if (!popup) return;
    Engine::ObjectRef<GallanProfileController> self(this);
    Engine::ObjectRef<::Popup> opened(popup);
    // The id is copied when the popup opens, so OK confirms the character named in the question
    // even if the page has changed since.
    const int id = _currentChara.id;
    PopupOptions options;
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [opened] {
        if (auto* live = opened.Get()) live->Close();
    };
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, opened, id] {
        // selectCallback is looked up at the press, so the owner may set it after the popup has
        // opened. Without one, OK just closes the popup.
        if (auto* live = self.Get())
            if (live->selectCallback) live->selectCallback(id);
        // Runs even when the controller is gone, so the popup does not stay open.
        if (auto* shown = opened.Get()) shown->Close();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void GallanProfileController::HideSelectButton() {
    if (auto* b = _select.Get()) b->GetGameObject()->SetActive(false);
}

void GallanProfileController::HideArrowButton() {
    if (auto* b = _prevBtn.Get()) b->GetGameObject()->SetActive(false);
    if (auto* b = _nextBtn.Get()) b->GetGameObject()->SetActive(false);
}

void GallanProfileController::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    Root(root, {1136.0f, 520.0f});
    auto* profile = root.AddComponent<GallanProfileController>();
    auto picture = [&root](const std::string& name, const Place& place) {
        auto* image = Box(root, name, place, Palette::WHITE)->GetComponent<Engine::Image>();
        image->preserveAspect = true;
        return image;
    };
    // The frame is 6 units larger than the member picture on each side, 292 x 432 around 280 x
    // 420, and has the same centre; move both together.
    Box(root, "MemberFrame", Centre({-300.0f, 20.0f}, {292.0f, 432.0f}), Palette::VEIL);
    profile->_member = picture("Member", Centre({-300.0f, 20.0f}, {280.0f, 420.0f}));
    profile->_name = picture("Name", Centre({130.0f, 180.0f}, {400.0f, 72.0f}));
    profile->_comment = picture("Comment", Centre({130.0f, 80.0f}, {460.0f, 110.0f}));
    profile->_detail = picture("Detail", Centre({130.0f, -80.0f}, {460.0f, 180.0f}));
    profile->_prevBtn =
        Button(root, "PrevButton", Centre({-535.0f, 20.0f}, {56.0f, 120.0f}), Palette::PINK, "◀");
    profile->_nextBtn =
        Button(root, "NextButton", Centre({535.0f, 20.0f}, {56.0f, 120.0f}), Palette::PINK, "▶");
    profile->_voiceBtn =
        Button(root, "VoiceButton", Centre({-300.0f, -225.0f}, {180.0f, 44.0f}), Palette::LILAC, "ボイス");
    profile->_select = Button(root, "SelectButton", Centre({130.0f, -225.0f}, {260.0f, 56.0f}), Palette::PINK,
                              "推し王子に設定");
}

}  // namespace Components
