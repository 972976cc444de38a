/*
 * Announces newly opened love stories as a chain of callbacks. Initialize works out which stories
 * a level rise has opened and preloads the voice sheet, AfterPreload shows the picture and starts
 * the voice and opening animation, OnOpened creates the title line, and the tap that closes that
 * line leads to Finish. Any step may run long after it was set up, so the callbacks hold an
 * ObjectRef and do nothing once their object is gone. Missing parts shorten the chain instead of
 * stopping it.
 */
#include "ui/story/LoveStoryPopup.h"

#include <cstdio>
#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Input/Input.h"
#include "Text/Strings.h"
#include "Time/Time.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "media/AppliSoundManager.h"
#include "model/DateTimeUtil.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "scene/AnimationController.h"

namespace Components {

void StoryTitleLine::AnimationStart(const std::string& title, Action callback) {
    if (_titleText) _titleText->SetText(title);
    _callback = std::move(callback);
    _completeAll = false;
    // Without a controller the line counts as complete at once, but it still waits for a tap in a
    // later frame before the callback runs.
    if (!_animationController) {
        _completeAll = true;
        _completedFrame = Engine::Time::FrameCount();
        return;
    }
    Engine::ObjectRef<StoryTitleLine> self(this);
    _animationController->AnimationStart(
        [self] {
            if (auto* line = self.Get()) {
                line->_completeAll = true;
                line->_completedFrame = Engine::Time::FrameCount();
            }
        },
        false, true);
}

void StoryTitleLine::Update() {
    // If a tap ends the animation in frame 120, that same tap is still down here in frame 120 and
    // is ignored; a tap from frame 121 on closes the line.
    if (!_completeAll || !_callback || _completedFrame == Engine::Time::FrameCount()) return;
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    // Moved into a local first: the callback may destroy this line, and the emptied member makes
    // later Updates return early, so it runs once.
    auto callback = std::exchange(_callback, nullptr);
    GetGameObject()->SetActive(false);
    callback();
}

std::string LoveStoryPopup::VoiceCue(int charaId) {
    // Large enough for any 32-bit id: "9", up to 11 characters of number, "042" and the terminator
    // make 16. The width is a minimum, so 7 gives "907042" and 123 gives "9123042".
    char cue[16];
    std::snprintf(cue, sizeof cue, "9%02d042", charaId);
    return cue;
}

std::vector<DTO::DTOCharaLove> LoveStoryPopup::OpenStories(Logic::Chara& oldChara, Logic::Chara& newChara) {
    std::vector<DTO::DTOCharaLove> open;
    const int from = oldChara.Level();
    const int to = newChara.Level();
    if (from == to) return open;
    const auto& rows = newChara.LoveStoryMasterList();
    // Going from level 2 to 4 checks levels 3 and 4, so a jump over several levels misses none. A
    // new level below the old one never enters the loop and gives an empty list.
    for (int level = from + 1; level <= to; ++level) {
        for (const auto& row : rows) {
            if (row.level == level && Utils::DateTimeUtil::IsInTerm(row.startAt, "")) open.push_back(row);
        }
    }
    return open;
}

void LoveStoryPopup::Initialize(const Logic::Chara& chara, Action callback) {
    _completeCallback = std::move(callback);
    _newChara = chara;
    // With no user, the old side is a default character with only the id filled in, and the rise
    // is measured from that character's level.
    _oldChara = LocalData::User ? *LocalData::User->FindChara(chara.masterId) : Logic::Chara{};
    if (!LocalData::User) _oldChara.masterId = chara.masterId;
    _openStoryList = OpenStories(_oldChara, _newChara);
    if (_openStoryList.empty()) {
        // Nothing opened: the callback runs before Initialize returns, so the caller must be ready
        // for it by then.
        Finish();
        return;
    }
    _charaVoiceQueName = VoiceCue(_newChara.masterId);
    _charaVoiceQueSheetName = VOICE_SHEET;
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) {
        AfterPreload();
        return;
    }
    Engine::ObjectRef<LoveStoryPopup> self(this);
    // A sheet that fails may report its error and a finish: the sequence goes on once.
    auto once = std::make_shared<bool>(false);
    // Both handlers share one flag. If the error comes first and a finish follows, the sequence
    // has already gone on without voice, and the finish returns before it can mark the preload as
    // successful.
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [self, once] {
            auto* popup = self.Get();
            if (!popup || std::exchange(*once, true)) return;
            popup->_isVoicePreloadSuccess = true;
            popup->AfterPreload();
        },
        [self, once](const std::string&) {
            auto* popup = self.Get();
            if (!popup || std::exchange(*once, true)) return;
            popup->AfterPreload();
        },
        std::vector<std::string>{_charaVoiceQueSheetName});
}

void LoveStoryPopup::AfterPreload() {
    if (_memberImage)
        AC::SetSprite(AC::SpriteType::Member, AC::GetMemberStoryImageName(_newChara.masterId, 1, "a"),
                      _memberImage.Get());
    if (_isVoicePreloadSuccess) {
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
            sound->PlaySound(_charaVoiceQueSheetName, _charaVoiceQueName, GetGameObject());
    }
    // Nothing waits for the effect; only the opening animation below decides when OnOpened runs.
    if (_effectAnimation) _effectAnimation->AnimationStart({}, false, false);
    Engine::ObjectRef<LoveStoryPopup> self(this);
    auto opened = [self] {
        if (auto* popup = self.Get()) popup->OnOpened();
    };
    if (_animationController) {
        _animationController->AnimationStart(opened, false, false);
    } else {
        opened();
    }
}

void LoveStoryPopup::OnOpened() {
    const std::string name = _newChara.Master().name;
    // The count is of opened rows, not of levels gained: one level with two rows in term gives 2.
    const std::string title = Engine::Strings::Replace(Engine::Strings::Replace(TITLE_FORMAT, "{0}", name),
                                                       "{1}", std::to_string(_openStoryList.size()));
    Engine::ObjectRef<LoveStoryPopup> self(this);
    auto finish = [self] {
        if (auto* popup = self.Get()) popup->Finish();
    };
    StoryTitleLine* line = nullptr;
    if (_titlePrefab && _titleArea) {
        auto* made = Engine::Instantiate(_titlePrefab->GetGameObject(), _titleArea.Get());
        if (made) {
            // The template line is kept inactive, so its copy is switched on before its animation
            // starts.
            made->SetActive(true);
            line = made->GetComponent<StoryTitleLine>();
            auto* rect = made->GetTransform()->AsRect();
            auto* shape = _titlePrefab->GetTransform()->AsRect();
            if (rect && shape) rect->SetAnchoredPosition(shape->AnchoredPosition());
        }
    }
    // With no prefab, area or StoryTitleLine component there is nothing to tap, so the popup ends
    // at once instead of waiting forever.
    if (!line) {
        finish();
        return;
    }
    line->AnimationStart(title, finish);
}

void LoveStoryPopup::Finish() {
    if (_finished) return;
    // Set before the callback runs, so a callback that calls Finish again returns at the check
    // above.
    _finished = true;
    auto callback = std::exchange(_completeCallback, nullptr);
    // The callback may itself destroy the popup, so the object is looked up again afterwards and
    // no member is touched directly.
    Engine::ObjectRef<LoveStoryPopup> self(this);
    if (callback) callback();
    if (auto* popup = self.Get()) Engine::Object::Destroy(popup->GetGameObject());
}

}  // namespace Components
