/*
 * Drives the sharing overlay: it draws the report into a PNG, posts it with the player's text and
 * then submits the report, or discards it. OK enters SubmitReport, which asks for a PIN when no
 * token is stored and otherwise starts TweetAction; that runs Capture, UplodaImage and
 * MediaUploadCallback and ends in SendReport. _busy blocks OK and discard while work is under way,
 * and _posted lets a retry skip the post. Callbacks that need the overlay look it up through an
 * ObjectRef, as it may be gone. Both endings meet in DestorySceneObject.
 */
#include "pages/patrol/ReportTwitter.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Crypto/Crypto.h"
#include "Json/JsonUtility.h"
#include "Time/DateTime.h"
#include "Twitter/ITwitterClient.h"
#include "UI/Camera.h"
#include "UI/RenderTexture.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "model/Treasure.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/ReportDestoryRequest.h"
#include "net/api/messages/ReportSubmitRequest.h"
#include "net/platform/AppContainer.h"
#include "net/platform/OrbixInitConfig.h"
#include "pages/patrol/PatrolBody.h"
#include "pages/patrol/ReportFrame.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {
namespace {

// The first value in the data of both requests, submission and discard.
constexpr int PATROL_TYPE = 1;

void ShowError() {
    PageKit::OpenText(ReportTwitter::ERROR_TITLE, ReportTwitter::ERROR_TEXT,
                      {.size = PopupTypes::Size::S, .ok = PageKit::Ok()});
}

}  // namespace

// A failed lookup becomes null, so each caller has to test the result before using it.
std::shared_ptr<Platform::Twitter::ITwitterClient> ReportTwitter::Client() {
    auto client = Orbix::AppContainer::Resolve<Platform::Twitter::ITwitterClient>();
    return client.Ok() ? client.Value() : nullptr;
}

void ReportTwitter::Create(Callback done) {
    callback = std::move(done);
    using Frame = Page::Patrol::ReportFrame;
    // The null report stands for the player's current one in both copies, so the picture shows the
    // same report as the screen.
    if (auto* frame = Frame::ShowCopy(ReportFrame.Get(), ReportPanel.Get(), nullptr, SHOWN_SCALE, 0.02f))
        frameController = frame;
    if (auto* frame =
            Frame::ShowCopy(ReportFrame.Get(), ReportPanelForCapture.Get(), nullptr, CAPTURE_SCALE, 0.01f))
        captureFrame = frame;
    Engine::ObjectRef<ReportTwitter> self(this);
    if (auto* navigator = AppliSceneManager::Instance()) {
        // The navigator may keep this handler longer than the overlay lives, hence the lookup. A
        // popup gets the back press first; only when none takes it does the press count as the
        // discard button.
        navigator->onNativeBackButton = [self] {
            if (Popup::OnNativeBackButton()) return;
            if (auto* live = self.Get()) live->DestoryButton();
        };
    }
    PageKit::Bind(OKButton.Get(), *this, &ReportTwitter::SubmitReport);
    PageKit::Bind(CancelButton.Get(), *this, &ReportTwitter::DestoryButton);
}

void ReportTwitter::SubmitReport() {
    if (_busy) return;
    if (_posted) {
        // Posted already; only the submission failed. Never a second public post.
        SendReport();
        return;
    }
    auto client = Client();
    if (!client) {
        ShowError();
        return;
    }
    auto config = Orbix::AppContainer::Resolve<Orbix::OrbixInitConfig>();
    // Without a configuration the client keeps the consumer keys it has, and the flow goes on.
    if (config.Ok() && config.Value())
        client->SetConsumer(config.Value()->TwitterKey(), config.Value()->TwitterSecret());
    // The conditional yields a shared_ptr of its own, kept alive by the reference, so the pair
    // stays valid here even if the user's is replaced.
    const auto& twitter = LocalData::User ? LocalData::User->Twitter : nullptr;
    // An empty token, as ResetTweet leaves it, counts as no login. _busy is still false and
    // nothing resumes the post after the login, so the player presses OK again.
    if (!twitter || twitter->accessToken.value_or(std::string()).empty()) {
        TwitterPINCodePopup();
        return;
    }
    client->SetAccessToken(twitter->accessToken.value_or(std::string()),
                           twitter->accessTokenSecret.value_or(std::string()));
    // Set before the routine starts, so a second OK cannot begin another post.
    _busy = true;
    StartCoroutine(TweetAction(Engine::ObjectRef<ReportTwitter>(this)));
}

void ReportTwitter::TwitterPINCodePopup() {
    Engine::GameObject* body = CloneBody(TwitterPinRegistPopup.Get());
    Engine::ObjectRef<ReportTwitter> self(this);
    Engine::ObjectRef<Engine::GameObject> bodyRef(body);
    if (auto* login = body ? body->GetComponentInChildren<ButtonBase>() : nullptr)
        login->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->TwiterLogin();
        });
    PageKit::OpenBody(PIN_TITLE, body,
                      {.ok = PageKit::Ok([self, bodyRef] {
                           // The popup can outlast the overlay, so both references are looked up
                           // at the press, and the PIN is read only then.
                           auto* live = self.Get();
                           auto* shown = bodyRef.Get();
                           auto* field =
                               shown ? shown->GetComponentInChildren<Components::InputFieldBase>() : nullptr;
                           if (live && field) live->GenerateAccessToken(field->GetText());
                       }),
                       .cancel = PageKit::Cancel()});
}

void ReportTwitter::TwiterLogin() {
    auto client = Client();
    if (!client) return;
    // In this login a PIN belongs to one request token, so the token of an earlier try is dropped
    // before a new one is asked for.
    client->ClearRequestToken();
    Engine::ObjectRef<ReportTwitter> self(this);
    client->RequestToken([self](bool success, std::string url) {
        auto* live = self.Get();
        if (!success || !live) return;
        // The page is kept in twiterWeb so that the callback given here can find and destroy it.
        live->twiterWeb = AC::ShowWebviewFull(url, [self] {
            auto* shown = self.Get();
            if (auto* web = shown ? shown->twiterWeb.Get() : nullptr) Engine::Object::Destroy(web);
        });
    });
}

void ReportTwitter::GenerateAccessToken(const std::string& pin) {
    if (pin.empty()) return;
    auto client = Client();
    if (!client) return;
    // The callback uses no overlay member, so the pair is stored even if the overlay has closed
    // meanwhile. A failed exchange leaves the earlier pair as it was.
    client->AccessToken(pin, [](bool success, std::string token, std::string secret) {
        if (!success || !LocalData::User) return;
        auto oauth = std::make_shared<User::Oauth>();
        oauth->accessToken = std::move(token);
        oauth->accessTokenSecret = std::move(secret);
        // The pair is replaced as a whole object, so a token never sits beside the secret of
        // another login.
        LocalData::User->Twitter = std::move(oauth);
        // The session cache is encrypted: the pair is never stored in clear.
        (void)LocalData::Save();
    });
}

// Runs in stages: capture, then upload and post, then submission. It is static and looks the
// overlay up again after each wait, because the overlay can be destroyed in between. The result
// and the status are shared pointers, since the answer may come when the routine no longer exists.
Engine::Routine ReportTwitter::TweetAction(Engine::ObjectRef<ReportTwitter> self) {
    auto result = std::make_shared<std::string>();
    auto status = std::make_shared<long>(0);
    {
        auto* live = self.Get();
        if (!live) co_return;
        // The wait below ends on a name that is not empty, so an old one must go first. Capture
        // sets the new name before it returns.
        live->TweetFileName.clear();
        if (!live->Capture()) {
            // Nothing drawn: a blank picture is never posted.
            live->_busy = false;
            ShowError();
            co_return;
        }
    }
    auto untilCaptured = Engine::WaitWhile([self] { return self && self->TweetFileName.empty(); });
    co_await untilCaptured;
    {
        auto* live = self.Get();
        if (!live) co_return;
        live->UplodaImage([result, status](bool success, long code) {
            *result = success ? "true" : "false";
            *status = code;
        });
    }
    // An empty result means no answer yet; the callback writes "true" or "false".
    auto untilAnswered = Engine::WaitWhile([result] { return result->empty(); });
    co_await untilAnswered;
    auto* live = self.Get();
    if (!live) co_return;
    // The status is 0 when the failure did not come from a server answer, such as a missing client
    // or an answer without media_id.
    if (result->find("false") != std::string::npos) {
        live->_busy = false;
        live->ResetTweet(*status);
        co_return;
    }
    // Set before the submission is tried: if that fails, the next OK goes straight to SendReport.
    // _busy is handed on still set.
    live->_posted = true;
    live->SendReport();
}

void ReportTwitter::SendReport() {
    auto report =
        LocalData::User && LocalData::User->Treasure ? LocalData::User->Treasure->CurrentReport() : nullptr;
    auto created = AppliAPIManager::CreateRequest<API::ReportSubmitRequest>();
    if (!created.Ok()) {
        // A call from TweetAction arrives with _busy set, so leaving without clearing it would
        // block both buttons for good.
        _busy = false;
        return;
    }
    // Without a current report the frame id goes out as 0.
    created.Value()->SetData({PATROL_TYPE, report ? report->frameId : 0});
    // Needed for the retry from SubmitReport, which arrives with _busy false.
    _busy = true;
    Engine::ObjectRef<ReportTwitter> self(this);
    // Failures show the app-wide error popup; the overlay stays for a new OK.
    created.Value()->SetOnRequestComplete([self] {
        if (auto* live = self.Get()) live->_busy = false;
    });
    created.Value()->Send(
        [self](const API::PatrolResponse& response) {
            // The user data is merged and saved before the overlay is looked up, so it is kept
            // even if the overlay is gone, and the callback already sees the new state.
            if (LocalData::User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            // A missing reward becomes an empty list, because none would tell the callback that
            // the report was discarded.
            if (auto* live = self.Get())
                live->DestorySceneObject(response.Reward.value_or(std::vector<Logic::Reward>{}));
        },
        {});
}

bool ReportTwitter::Capture() {
    auto* camera = CaptureCamera.Get();
    if (!camera) return false;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    Engine::Texture2D texture(width, height, Engine::TextureFormat::RGBA32, false);
    auto target = std::make_shared<Engine::RenderTexture>(width, height);
    auto kept = camera->targetTexture;
    camera->targetTexture = target;
    const bool drawn = camera->Render();
    // The camera gets its usual target back before the result is tested, so a failed draw leaves
    // it unchanged.
    camera->targetTexture = kept;
    if (!drawn) return false;
    // ReadPixels copies from the active target, so the capture is made active for that one call.
    Engine::RenderTexture::SetActive(target.get());
    texture.ReadPixels(Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    Engine::RenderTexture::SetActive(nullptr);
    // PNG stores colour that is not multiplied by alpha, so this has to come before the encoding;
    // otherwise half-transparent edges would turn out too dark.
    Unpremultiply(texture);
    imgBinary = texture.EncodeToPNG();
    if (imgBinary.empty()) return false;
    const auto now = Zelvin::Game::GameDateTime::Now();
    // Named last, so a name that is not empty means imgBinary holds a picture. The time part has
    // 17 digits, down to the millisecond.
    TweetFileName = "capture1_" + now.ToString("yyyyMMddHHmmssfff") + ".png";
    return true;
}

void ReportTwitter::Unpremultiply(Engine::Texture2D& texture) {
    Engine::Color32* pixels = texture.PixelData();
    const std::size_t count =
        static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height());
    for (std::size_t i = 0; i < count; ++i) {
        auto& p = pixels[i];
        // Alpha 0 would divide by zero, and such a pixel has no colour to restore.
        if (p.a == 0) continue;
        // Adding a / 2 rounds to the nearest value: with a = 128, c = 64 gives (16320 + 64) / 128
        // = 128. A colour above its alpha would pass the byte range, as c = 130 gives 259, so the
        // result is capped at 255.
        auto channel = [a = p.a](std::uint8_t c) {
            return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
        };
        p.r = channel(p.r);
        p.g = channel(p.g);
        p.b = channel(p.b);
    }
    texture.Apply();
}

// The first of two posts: the picture goes up alone, and the second post refers to it by the id in
// the answer. isLogin is handed on, so a success is reported only after the second post.
void ReportTwitter::UplodaImage(IsLogin isLogin) {
    auto client = Client();
    if (!client) {
        isLogin(false, 0);
        return;
    }
    Engine::ObjectRef<ReportTwitter> self(this);
    // The picture travels as text in a form field; Base64 turns 3 bytes into 4 characters, about a
    // third more than imgBinary.
    client->Post(MEDIA_UPLOAD, {{"media_data", Engine::Crypto::Base64Encode(imgBinary)}},
                 [self, isLogin](bool success, long status, std::string body) {
                     auto* live = self.Get();
                     if (!live) return;
                     if (!success) {
                         isLogin(false, status);
                         return;
                     }
                     live->MediaUploadCallback(body, isLogin);
                 });
}

std::optional<std::int64_t> ReportTwitter::ReadMediaId(const std::string& body) {
    auto json = Engine::JsonUtility::Parse(body);
    if (!json || !json.Value().is_object()) return std::nullopt;
    const auto& id = json.Value()["media_id"];
    if (id.is_number_unsigned()) {
        const auto value = id.get<std::uint64_t>();
        // An id above INT64_MAX gives none instead of wrapping to a negative number.
        if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (id.is_number_integer()) return id.get<std::int64_t>();
    // An id sent as a string, or as a number with a fraction, ends here too and makes the upload
    // count as failed.
    return std::nullopt;
}

void ReportTwitter::MediaUploadCallback(const std::string& body, IsLogin isLogin) {
    const auto mediaId = ReadMediaId(body);
    auto client = Client();
    if (!mediaId || !client) {
        isLogin(false, 0);
        return;
    }
    // The text is read after the upload, so what the player typed meanwhile is still included.
    const std::string text = TweetText ? TweetText->GetText() : std::string();
    client->Post(STATUS_UPDATE, {{"media_ids", std::to_string(*mediaId)}, {"status", AddHashTag(text)}},
                 [isLogin](bool success, long status, std::string) { isLogin(success, status); });
}

// The tags are joined on before the newline replacement, so that covers the whole text. "Hi" is
// passed on as "Hi #ガラマヴ #みまわり ", and an empty text leaves just the tags.
std::string ReportTwitter::AddHashTag(std::string_view text) {
    return AC::ReplaceNewlineCode(std::string(text) + TweetHash);
}

// Posts the text as given, without tags or picture, and ignores the outcome. It sets no tokens, so
// it depends on those the client already has.
void ReportTwitter::Tweet(const std::string& text) {
    if (auto client = Client())
        client->Post(STATUS_UPDATE, {{"status", text}}, [](bool, long, std::string) {});
}

void ReportTwitter::ResetTweet(long status) {
    // Empty strings make the next OK open the PIN popup. With another status, such as 0 or 500,
    // the pair stays and the next OK tries the post again.
    if (status == 401 && LocalData::User) {
        auto oauth = std::make_shared<User::Oauth>();
        oauth->accessToken = std::string();
        oauth->accessTokenSecret = std::string();
        LocalData::User->Twitter = std::move(oauth);
        (void)LocalData::Save();
    }
    ShowError();
}

void ReportTwitter::DestoryButton() {
    // The native back button comes through here too, so neither way can discard during a post or a
    // submission.
    if (_busy) return;
    Engine::ObjectRef<ReportTwitter> self(this);
    PageKit::OpenText(DISCARD_TITLE, DISCARD_TEXT,
                      {.size = PopupTypes::Size::M,
                       .ok = PageKit::Ok(
                           [self] {
                               if (auto* live = self.Get()) live->DestoryReport();
                           },
                           DISCARD_OK),
                       .cancel = PageKit::Cancel()});
}

void ReportTwitter::DestoryReport() {
    // Tested again, since time passes between the question and the player's answer.
    if (_busy) return;
    auto created = AppliAPIManager::CreateRequest<API::ReportDestoryRequest>();
    if (!created.Ok()) return;
    // The second value, the frame id in a submission, is 0 for a discard.
    created.Value()->SetData({PATROL_TYPE, 0});
    _busy = true;
    Engine::ObjectRef<ReportTwitter> self(this);
    created.Value()->SetOnRequestComplete([self] {
        if (auto* live = self.Get()) live->_busy = false;
    });
    created.Value()->Send(
        [self](const API::PatrolResponse&) {
            // The answer is not merged.
            if (auto* live = self.Get()) live->DestorySceneObject(std::nullopt);
        },
        {});
}

void ReportTwitter::DestorySceneObject(RewardList rewardList) {
    Engine::ObjectRef<ReportTwitter> self(this);
    // The callback is emptied before it is called, so it runs at most once even if it leads back
    // here. It may also destroy the overlay itself, so the object is looked up again before it is
    // destroyed.
    if (auto done = std::exchange(callback, nullptr)) done(std::move(rewardList));
    if (auto* live = self.Get()) Engine::Object::Destroy(live->GetGameObject());
}

}  // namespace Page::Patrol
