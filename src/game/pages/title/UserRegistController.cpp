/*
 * Takes a new player from the profile form to a running session. The form's OK hands the typed
 * names to ConfirmUserRegist, which cleans, checks and cuts them and asks for confirmation; Regist
 * then authorises with the platform and sends the request, and ScucessRegist stores the result and
 * creates the session. Wrong input, a cancel and a failed request lead back to the same form
 * popup, while a failed authorisation leads to the title. The names to send wait in `_post`, which
 * the request and the success handler both read. Callbacks hold an ObjectRef, because the page can
 * be gone when they run.
 */
#include "pages/title/UserRegistController.h"

#include <random>

#include "Assets/TextAsset.h"
#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "Notifications/InstallAttribution.h"
#include "Text/Utf8.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "front/AppliAPIManager.h"
#include "masterdata/parsers/BinaryParser.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/platform/OrbixErrorManager.h"
#include "net/platform/OrbixManeger.h"
#include "ui/InputFieldBase.h"
#include "ui/Popup.h"

namespace Page::UserRegist {

namespace {

constexpr const char* PROFILE_TITLE = "プロフィール設定";

// A missing field reads as an empty text, which ConfirmUserRegist then treats as not filled in.
std::string TextOf(const Engine::ObjectRef<Components::InputFieldBase>& field) {
    auto* input = field.Get();
    return input ? input->GetText() : std::string();
}

// A missing table is logged and gives an empty list; NameSetButton then leaves the fields as they
// are.
template <class Record>
std::vector<Record> ReadTable(const char* path) {
    auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) {
        Engine::Debug::LogError(std::string("registration: the name table ") + path + " is missing");
        return {};
    }
    Zelvin::DTO::BinaryParser<Record> parser;
    parser.SetTableName(path);
    return parser.Parse(std::span<const std::uint8_t>(asset->Bytes()));
}

// Invisible characters that can make a name look like another one or reorder what follows it.
bool IsInvisible(char32_t c) {
    // Tabs fall in this range too, so a tab inside a name is removed rather than kept as a space:
    // "a", tab, "b" becomes "ab".
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // controls, line feed too
    if (c >= 0x200B && c <= 0x200F) return true;            // zero-width, directional marks
    if (c >= 0x202A && c <= 0x202E) return true;            // bidi embeddings and overrides
    if (c >= 0x2060 && c <= 0x2064) return true;            // word joiner and invisible operators
    if (c >= 0x2066 && c <= 0x2069) return true;            // bidi isolates
    // The byte order mark and the Arabic letter mark have no visible shape. The replacement
    // character is dropped as well, so that it does not count as a letter of the name.
    return c == 0xFEFF || c == 0x061C || c == Engine::Utf8::REPLACEMENT_CHARACTER;
}

// Spaces that may stand inside a name but not at its ends, among them the full-width space 0x3000
// of Japanese input. Tabs and line feeds are absent because CleanName has already removed them
// through IsInvisible.
bool IsBlank(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// ---- input body

std::string UserRegistPopup::LastName() const {
    return TextOf(lastNameInput);
}
std::string UserRegistPopup::FirstName() const {
    return TextOf(firstNameInput);
}
std::string UserRegistPopup::NickName() const {
    return TextOf(nickNameInput);
}

// Start and the random button both call this, and the first call does the reading. The flag is set
// before the tables are read, so a missing table is not tried and logged again at each tap.
void UserRegistPopup::LoadNameTables() {
    if (_tablesLoaded) return;
    _tablesLoaded = true;
    lastnameList = ReadTable<DTO::DTOProfileLastname>(LASTNAME_TABLE);
    firstnameList = ReadTable<DTO::DTOProfileFirstname>(FIRSTNAME_TABLE);
}

void UserRegistPopup::NameSetButton() {
    LoadNameTables();
    // Also protects the ranges below: `size() - 1` on an empty list would wrap round to a huge
    // unsigned index.
    if (lastnameList.empty() || firstnameList.empty()) return;
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pickLast(0, lastnameList.size() - 1);
    std::uniform_int_distribution<std::size_t> pickFirst(0, firstnameList.size() - 1);
    const std::string& lastName = lastnameList[pickLast(random)].lastName;
    const std::string& firstName = firstnameList[pickFirst(random)].firstName;
    if (auto* input = lastNameInput.Get()) input->SetText(lastName);
    if (auto* input = firstNameInput.Get()) input->SetText(firstName);
    // Takes the given name already drawn, not a third draw, so nickname and given name match.
    if (auto* input = nickNameInput.Get()) input->SetText(firstName);
}

// ---- page

void UserRegistController::Create() {
    // Inside this class the name means the method below, not the form body's class. That is why
    // Body() spells the class out with its namespace.
    UserRegistPopup();
}

// Both the first showing and each return to the form come through here. While the popup exists it
// is opened again with its texts; otherwise it is built. Gives null if the body or the popup
// cannot be made.
Popup* UserRegistController::UserRegistPopup() {
    if (auto* kept = _userRegistPopup.Get()) {
        kept->Open();
        return kept;
    }
    auto* body = Engine::Instantiate(bodyTemplate);
    if (!body) {
        Engine::Debug::LogError("registration: the profile body " + bodyTemplate + " is missing");
        return nullptr;
    }
    auto* popup = AC::Popup(PROFILE_TITLE, body, false);
    if (!popup) return nullptr;
    Engine::ObjectRef<UserRegistController> self(this);
    PopupOptions options;
    options.allowAutoClose = false;
    options.size = PopupTypes::Size::M;
    options.enableCloseAnimationFinishDelegate = false;
    options.okButtonTitle = "OK";
    // Popup and body are looked up at the tap, not captured. If either is gone nothing is closed
    // or sent.
    options.okButtonDelegate = [self] {
        auto* live = self.Get();
        if (!live) return;
        auto* kept = live->_userRegistPopup.Get();
        auto* names = live->Body();
        if (!kept || !names) return;
        // Closing keeps the popup and its body alive, so the names can still be read on the next
        // line and the form can come back.
        kept->Close();
        live->ConfirmUserRegist(names->LastName(), names->FirstName(), names->NickName());
    };
    popup->SetOptions(std::move(options));
    _userRegistPopup = popup;
    popup->Open();
    return popup;
}

Page::UserRegist::UserRegistPopup* UserRegistController::Body() const {
    auto* popup = _userRegistPopup.Get();
    auto* body = popup ? popup->bodyInstanceObject.Get() : nullptr;
    return body ? body->GetComponentInChildren<Page::UserRegist::UserRegistPopup>(true) : nullptr;
}

// Works on whole code points, so a multi-byte character is not split. Invisible characters go
// first because one at the edge would otherwise shield a space from the trim: zero-width space,
// space, "A" becomes "A". Spaces between letters stay. A text of blanks ends with `begin == end`
// and gives an empty name.
std::string UserRegistController::CleanName(std::string_view text) {
    std::u32string kept;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = Engine::Utf8::NextCodePoint(text, pos);
        if (!IsInvisible(c)) kept.push_back(c);
    }
    std::size_t begin = 0;
    std::size_t end = kept.size();
    while (begin < end && IsBlank(kept[begin]))
        ++begin;
    while (end > begin && IsBlank(kept[end - 1]))
        --end;
    return Engine::Utf8::Encode(std::u32string_view(kept).substr(begin, end - begin));
}

// Counts UTF-16 units, not characters or bytes. Most kana and kanji take one unit, an emoji
// outside the basic plane two: with a limit of 8, seven letters and such an emoji make 9 units, so
// only the seven letters remain.
std::string UserRegistController::CutName(std::string_view text, std::size_t units) {
    return std::string(Engine::Utf8::TruncateUtf16(text, units));
}

void UserRegistController::ConfirmUserRegist(const std::string& lastName, const std::string& firstName,
                                             const std::string& nickName) {
    Engine::ObjectRef<UserRegistController> self(this);
    // Copied into the button handlers, since this function has returned by the time a button is
    // tapped.
    auto reopen = [self] {
        if (auto* live = self.Get()) live->UserRegistPopup();
    };
    // Emptiness is judged on what would be sent: a name of blanks is no name.
    const std::string family = CleanName(lastName);
    const std::string given = CleanName(firstName);
    const std::string nick = CleanName(nickName);
    if (family.empty() || given.empty() || nick.empty()) {
        auto* error = AC::Popup("入力エラー", "未入力箇所があります");
        if (!error) return;
        Engine::ObjectRef<Popup> held(error);
        PopupOptions options;
        options.allowAutoClose = false;
        PopupTypes::ButtonInfo ok;
        ok.title = "OK";
        ok.imageType = PopupTypes::ButtonImageTypes::OK_M;
        ok.isNativeBackButton = true;
        ok.onClick = [held, reopen] {
            if (auto* popup = held.Get()) popup->Close();
            reopen();
        };
        options.buttonInfoList = std::vector<PopupTypes::ButtonInfo>{ok};
        error->SetOptions(std::move(options));
        error->Open();
        return;
    }
    // Cut after cleaning, so removed characters use up no units: a leading space and five kana
    // still keep all five. The emptiness check above remains valid, because one character takes at
    // most 2 units and the smallest limit is 5.
    const std::string cutFamily = CutName(family, FAMILY_NAME_UNITS);
    const std::string cutGiven = CutName(given, GIVEN_NAME_UNITS);
    const std::string cutNick = CutName(nick, NICKNAME_UNITS);
    // Shows the cut names, not the typed ones, so the player confirms exactly what will be sent.
    const std::string text = "以下の内容で設定しますか\n\nユーザー名：" + cutNick + "\n\n苗字：" + cutFamily +
                             "\t\t名前：" + cutGiven + "\n\n\n\n<color='red'>※あとから変更可能です</color>";
    auto* confirm = AC::Popup(PROFILE_TITLE, text);
    if (!confirm) return;
    Engine::ObjectRef<Popup> held(confirm);
    PopupOptions options;
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.cancelButtonDelegate = [held, reopen] {
        if (auto* popup = held.Get()) popup->Close();
        reopen();
    };
    options.okButtonTitle = "OK";
    // The names are captured by value; the locals end with this function, long before the tap.
    options.okButtonDelegate = [held, self, cutFamily, cutGiven, cutNick] {
        if (auto* popup = held.Get()) popup->Close();
        if (auto* live = self.Get()) live->Regist(cutFamily, cutGiven, cutNick);
    };
    confirm->SetOptions(std::move(options));
    confirm->Open();
}

void UserRegistController::Regist(const std::string& lastName, const std::string& firstName,
                                  const std::string& nickName) {
    // The order here is nickname, family name, given name, unlike the parameters. All three are
    // strings, so a swap would compile unnoticed.
    _post = API::UserRegisterPost{nickName, lastName, firstName};
    Engine::ObjectRef<UserRegistController> self(this);
    auto& save = Zelvin::Game::ZelvinSaveData::Data();
    // A copy, taken before the authorisation changes the id in the save data. The steps below
    // compare with it and restore it.
    const std::string storedBefore = save.playerID;
    Orbix::OrbixManeger::Instance().Authorized(
        [self, storedBefore] {
            auto* live = self.Get();
            if (!live) return;
            // The authorisation stored the SDK's id; until "user/entry" succeeds the file keeps
            // what it held, so a failed registration is offered again after a restart.
            auto& data = Zelvin::Game::ZelvinSaveData::Data();
            // File and memory part here. With A stored before and B from the SDK, A is put back
            // just for the Save() and B then returns to memory for the request. A failed save is
            // only logged and the registration goes on.
            const std::string sdkId = data.playerID;
            if (sdkId != storedBefore) {
                data.playerID = storedBefore;
                if (auto saved = Zelvin::Game::ZelvinSaveData::Save(); !saved)
                    Engine::Debug::LogWarning("registration: " + saved.GetError().message);
                data.playerID = sdkId;
            }
            auto created = AppliAPIManager::CreateRegisterRequest();
            if (!created) {
                Engine::Debug::LogError("registration: " + created.GetError().message);
                live->UserRegistPopup();
                return;
            }
            // Once the error popup is dealt with, the form opens again with the typed names.
            AppliAPIManager::SetErrorPopupCallback(*created.Value(), [self] {
                if (auto* again = self.Get()) again->UserRegistPopup();
            });
            created.Value()->SetData(live->_post);
            created.Value()->Send(
                [self](const API::UserRegisterResponse& response) {
                    if (auto* done = self.Get()) done->ScucessRegist(response);
                },
                // Tidying only (the front shows the error): the title must not take the
                // unregistered id for a known player.
                [storedBefore](auto&, const auto&) {
                    Zelvin::Game::ZelvinSaveData::Data().playerID = storedBefore;
                });
        },
        [](int code, const std::string&) {
            // Without authorisation no request is sent; the error popup leads back to the title
            // page.
            Orbix::OrbixErrorManager::Instance()->ShowErrorPopup(code, [] { AC::BackTopPage(); });
        },
        false);
}

// The names come from `_post`, as sent, and only the player id from the reply. A reply without a
// user or an id leaves the stored id alone. The session is created last, after names and id are in
// place.
void UserRegistController::ScucessRegist(const API::UserRegisterResponse& response) {
    if (!LocalData::User) LocalData::User = std::make_shared<::User>();
    LocalData::User->nickName = _post.nickName;
    LocalData::User->lastName = _post.lastName;
    LocalData::User->firstName = _post.firstName;
    // The request stored the id, the register type and the common key on receipt.
    if (response.User && !response.User->playerId.empty())
        Zelvin::Game::ZelvinSaveData::Data().playerID = response.User->playerId;
    Platform::Notifications::InstallAttribution::Track(Config::EVENT_TOKEN_FIRST_BOOT);
    AC::Instance()->CreateSession(nullptr);
}

// Destroys the popup instead of closing it: a closed one would remain hidden, with an OK handler
// that no longer finds its page.
void UserRegistController::OnDestroy() {
    // The hidden profile popup lives under the popup layer, not the page.
    if (auto* popup = _userRegistPopup.Get()) Engine::Object::Destroy(popup->GetGameObject());
    PrefabSceneRoot<>::OnDestroy();
}

}  // namespace Page::UserRegist
