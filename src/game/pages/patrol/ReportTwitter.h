#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Core/Routine.h"
#include "app/ZelvinFixture.h"
#include "model/Reward.h"

namespace Engine {
class Camera;
class GameObject;
class Texture2D;
}  // namespace Engine
namespace Components {
class InputFieldBase;
}
namespace Platform::Twitter {
class ITwitterClient;
}
class ButtonBase;

namespace Page::Patrol {

class ReportFrame;

// The sharing overlay of a complete report: the player's text, the captured report posted with
// fixed hashtags, and only after a good post the report submitted for its rewards; or discarded.
class ReportTwitter : public Engine::Copyable<ReportTwitter, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* TweetHash = " #ガラマヴ #みまわり ";
    static constexpr const char* PIN_TITLE = "PINコード入力";
    static constexpr const char* ERROR_TITLE = "ツイーターエラー";
    static constexpr const char* ERROR_TEXT = "ツイーターとの連携エラーです。\nもう一度試してください";
    static constexpr const char* DISCARD_TITLE = "レポート破棄";
    static constexpr const char* DISCARD_TEXT = "レポートを破棄しますか？";
    static constexpr const char* DISCARD_OK = "破棄する";
    static constexpr const char* MEDIA_UPLOAD = "media/upload";
    static constexpr const char* STATUS_UPDATE = "statuses/update";
    static constexpr float SHOWN_SCALE = 0.7f;
    static constexpr float CAPTURE_SCALE = 1.2f;

    // The report's rewards after a submission; none after a discard.
    using RewardList = std::optional<std::vector<Logic::Reward>>;
    using Callback = std::function<void(RewardList rewardList)>;

    Engine::ObjectRef<Engine::GameObject> TwitterPinRegistPopup;
    Engine::ObjectRef<Engine::Camera> CaptureCamera;
    Engine::ObjectRef<Engine::GameObject> ReportFrame;
    Engine::ObjectRef<Engine::GameObject> ReportPanel;
    Engine::ObjectRef<Engine::GameObject> ReportPanelForCapture;
    Engine::ObjectRef<ButtonBase> CancelButton;
    Engine::ObjectRef<ButtonBase> OKButton;
    Engine::ObjectRef<Components::InputFieldBase> TweetText;

    Engine::ObjectRef<Engine::GameObject> twiterWeb;
    Engine::ObjectRef<Page::Patrol::ReportFrame> frameController;
    Engine::ObjectRef<Page::Patrol::ReportFrame> captureFrame;
    Callback callback;
    std::string TweetFileName;
    std::vector<std::uint8_t> imgBinary;

    void Create(Callback done);
    void SubmitReport();
    void DestoryButton();
    void TwitterPINCodePopup();
    void TwiterLogin();
    void GenerateAccessToken(const std::string& pin);
    void SetTwitterAccess(const std::string& pin) { GenerateAccessToken(pin); }
    static Engine::Routine TweetAction(Engine::ObjectRef<ReportTwitter> self);
    // False when nothing could be drawn (no renderer): then nothing may be posted.
    bool Capture();
    using IsLogin = std::function<void(bool success, long status)>;
    void UplodaImage(IsLogin isLogin);
    void MediaUploadCallback(const std::string& body, IsLogin isLogin);
    [[nodiscard]] static std::string AddHashTag(std::string_view text);
    void Tweet(const std::string& text);
    // A failed post. Only a refused authorisation (401) forgets the stored tokens.
    void ResetTweet(long status);
    void DestoryReport();
    void DestorySceneObject(RewardList rewardList);

    // Colour divided by alpha wherever alpha is above 0 (the capture target holds premultiplied
    // colour); rows as they are.
    static void Unpremultiply(Engine::Texture2D& texture);
    // The upload answer's media_id as a 64-bit integer, never through a double; none when absent.
    [[nodiscard]] static std::optional<std::int64_t> ReadMediaId(const std::string& body);

    // The client, found through the app container.
    [[nodiscard]] static std::shared_ptr<Platform::Twitter::ITwitterClient> Client();
    // Between OK and the end of the post or the submission: a second OK is ignored.
    [[nodiscard]] bool IsBusy() const { return _busy; }

    static constexpr auto REFS = Engine::Refs(
        &ReportTwitter::TwitterPinRegistPopup, &ReportTwitter::CaptureCamera, &ReportTwitter::ReportFrame,
        &ReportTwitter::ReportPanel, &ReportTwitter::ReportPanelForCapture, &ReportTwitter::CancelButton,
        &ReportTwitter::OKButton, &ReportTwitter::TweetText, Engine::RunTime(&ReportTwitter::twiterWeb),
        Engine::RunTime(&ReportTwitter::frameController), Engine::RunTime(&ReportTwitter::captureFrame));

private:
    void SendReport();

    bool _busy = false;
    // The post went out; a new OK after a failed submission sends only the submission.
    bool _posted = false;
};

}  // namespace Page::Patrol
