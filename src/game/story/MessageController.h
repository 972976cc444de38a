/*
 * Declares the message box controller, which holds references to the parts of the screen and the
 * progress of the one line now playing. Action resets that progress, and Update and OnClickNext
 * move it on until the stored callback ends the action. The sprite holder links the two phases: it
 * collects needs while rows are read and serves the sprites during play.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Sprite.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "story/CustomActionController.h"
#include "story/StoryActionSerifParam.h"
#include "story/StoryAssetHolder.h"

namespace Engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Zelvin::Game::Story {
class StoryLogText;
}

namespace Zelvin::Game::Story::Default {

// Shows a row's line in the message box: the name plate, the line typed out with its tags kept
// well formed, the box shake, the wait for a tap or auto advance, and the log entry.
class MessageController
    : public Engine::WithRefs<MessageController, CustomActionController<StoryActionSerifParam>> {
public:
    // The values travel as int in StoryActionSerifParam::effect, cast from BoxEffectType, so shake
    // must keep the same number in both enums.
    enum class eEffect { none = 0, shake = 1 };

    static constexpr const char* BOX_IMAGE_PATH = "initial/textures/page/story/story_textbox_";
    static constexpr const char* SHAKE_TRIGGER = "vibe";

    Engine::ObjectRef<Engine::Image> boxImage;
    std::shared_ptr<Engine::Sprite> defaultImage, defaultNamePlageImage;
    Engine::ObjectRef<Engine::GameObject> namePlate;
    Engine::ObjectRef<Engine::Text> textName, textLine;
    Engine::ObjectRef<Engine::GameObject> nextIcon, autoImage;
    Engine::ObjectRef<StoryLogText> logText;
    Engine::ObjectRef<Engine::Transform> logTextArea;
    // While true, taps and auto advance leave a finished line on screen; skip and back still end
    // it.
    bool isLimitFlag = false;
    // Seconds per character, counted on the line with its tags.
    float interval = 0.04F;

    // textLine is the one reference not marked Optional.
    static constexpr auto REFS = Engine::Refs(
        Engine::Optional(&MessageController::boxImage), Engine::Optional(&MessageController::namePlate),
        Engine::Optional(&MessageController::textName), &MessageController::textLine,
        Engine::Optional(&MessageController::nextIcon), Engine::Optional(&MessageController::autoImage),
        Engine::Optional(&MessageController::logText), Engine::Optional(&MessageController::logTextArea));

    void Initialize(StoryRoot* root) override;
    std::unique_ptr<IStoryAction> generateActionFromCSVRow(const ::DTO::DTODefaultStory& row) override;
    Engine::Routine PrefareResources(OnError onError) override;
    Engine::Routine Action(StoryActionSerifParam param, OnFinish onFinish) override;

    virtual void OnClickNext();
    virtual void Shake();
    virtual int MessageBoxEffectStringToInt(std::string_view effectCmd);
    virtual std::string AttatchNameColor(const std::string& name, const std::string& colorTag);

    [[nodiscard]] bool IsSerifAnimation() const { return isSerifAnimation; }
    // Lacks the end tags of what is still open, and keeps the partly typed text when a tap
    // completes the line.
    [[nodiscard]] const std::string& NowDispSerif() const { return nowDispSerif; }

protected:
    void Update() override;

    std::string serif_withTag;
    // Decoded to one element per code point, so an index here matches dispPureTxtCount and the tag
    // positions.
    std::u32string serif_pure;
    std::string nowDispSerif;
    int dispPureTxtCount = 0;
    std::vector<RichText> richTextTags;
    bool isSerifAnimation = false;
    double timeLineStart = 0.0;
    double timeUntilDisplay = 0.0;
    // Counts up only while auto mode is on and the line is complete.
    float timeSinceEnd = 0.0F;
    OnFinish endCallback;
    Engine::ObjectRef<Engine::Animator> messageBoxAnimator;
    Engine::ObjectRef<StoryRoot> _root;
    StoryAssetHolder<Engine::Sprite> spriteHolder;

private:
    void TypingStep();
    void EndTyping();
    void CallEnd();
    void SetMessageAreaActive(bool active);
};

using AppMessageController = MessageController;

}  // namespace Zelvin::Game::Story::Default
