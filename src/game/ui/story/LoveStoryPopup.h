#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOCharaLove.h"
#include "model/Chara.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine
class AnimationController;

namespace Components {

// The line "…のストーリーを…話獲得しました" at the end of the love-story announcement: the first
// tap after its animation closes it.
class StoryTitleLine : public Engine::Copyable<StoryTitleLine, Engine::Behaviour> {
public:
    using Action = std::function<void()>;

    Engine::ObjectRef<Engine::Text> _titleText;
    Engine::ObjectRef<AnimationController> _animationController;
    bool _completeAll = false;
    Action _callback;

    // Shows `title` and plays the line in (a tap skips to its end); `callback` on the closing tap.
    void AnimationStart(const std::string& title, Action callback);

protected:
    void Update() override;

private:
    // The frame the animation ended in: the tap that skipped it there does not also close.
    std::uint64_t _completedFrame = 0;

public:
    static constexpr auto REFS =
        Engine::Refs(&StoryTitleLine::_titleText, &StoryTitleLine::_animationController);
};

// Announces the love stories a character's rise in love level has made available: the
// character's picture and unlock voice, the opening animation, then the title line. The result
// screens create it from their template and wait for its callback.
class LoveStoryPopup : public Engine::Copyable<LoveStoryPopup, Engine::Behaviour> {
public:
    using Action = std::function<void()>;

    static constexpr const char* TITLE_FORMAT = "{0}のストーリーを{1}話獲得しました";
    static constexpr const char* VOICE_SHEET = "07_loveStoryOpen";

    Engine::ObjectRef<Engine::Image> _memberImage;
    Engine::ObjectRef<StoryTitleLine> _titlePrefab;
    Engine::ObjectRef<Engine::Transform> _titleArea;
    Engine::ObjectRef<AnimationController> _animationController;
    Engine::ObjectRef<AnimationController> _effectAnimation;

    Action _completeCallback;
    Logic::Chara _newChara{};
    Logic::Chara _oldChara{};
    std::vector<DTO::DTOCharaLove> _openStoryList;
    bool _isVoicePreloadSuccess = false;
    std::string _charaVoiceQueName;
    std::string _charaVoiceQueSheetName;

    // Call while LocalData::User still holds the character as it was; `chara` carries the new
    // experience. `callback` runs exactly once at the end, then the popup's object goes.
    void Initialize(const Logic::Chara& chara, Action callback);
    void Finish();

    // The love steps of levels above the old one up to the new one that have started, by level
    // and then in table order.
    [[nodiscard]] static std::vector<DTO::DTOCharaLove> OpenStories(Logic::Chara& oldChara,
                                                                    Logic::Chara& newChara);
    // "9{id:00}042".
    [[nodiscard]] static std::string VoiceCue(int charaId);

private:
    void AfterPreload();
    void OnOpened();

    bool _finished = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &LoveStoryPopup::_memberImage, &LoveStoryPopup::_titlePrefab, &LoveStoryPopup::_titleArea,
        &LoveStoryPopup::_animationController, &LoveStoryPopup::_effectAnimation);
};

}  // namespace Components
