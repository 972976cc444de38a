#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOProfileFirstname.h"
#include "masterdata/records/DTOProfileLastname.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "scene/SceneRoot.h"

class Popup;
namespace Components {
class InputFieldBase;
}

namespace Page::UserRegist {

// The input body of the profile popup: the three names and the random-name button.
class UserRegistPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/user_regist/Prefabs/UserRegistPopup";
    static constexpr const char* LASTNAME_TABLE = "master/lastname";
    static constexpr const char* FIRSTNAME_TABLE = "master/firstname";

    Engine::ObjectRef<Components::InputFieldBase> lastNameInput;
    Engine::ObjectRef<Components::InputFieldBase> firstNameInput;
    Engine::ObjectRef<Components::InputFieldBase> nickNameInput;
    std::vector<DTO::DTOProfileLastname> lastnameList;
    std::vector<DTO::DTOProfileFirstname> firstnameList;

    [[nodiscard]] std::string LastName() const;
    [[nodiscard]] std::string FirstName() const;
    [[nodiscard]] std::string NickName() const;
    // Reads both built-in name tables (once).
    void LoadNameTables();
    // A random family name, and a random given name for both the given name and the nickname.
    void NameSetButton();

protected:
    void Start() override { LoadNameTables(); }

private:
    bool _tablesLoaded = false;
};

// The registration page: the profile popup, the checks, the confirmation, the platform
// authorisation and "user/entry", then the session start.
class UserRegistController : public Zelvin::Game::Scene::PrefabSceneRoot<> {
public:
    static constexpr const char* PAGE = "page/user_regist/Prefabs/MainContent";
    static constexpr std::size_t FAMILY_NAME_UNITS = 5;
    static constexpr std::size_t GIVEN_NAME_UNITS = 5;
    static constexpr std::size_t NICKNAME_UNITS = 8;

    // Page setting: the template of the input body.
    std::string bodyTemplate = UserRegistPopup::TEMPLATE;
    // Kept hidden between attempts, so the typed texts stay.
    Engine::ObjectRef<Popup> _userRegistPopup;

    using Zelvin::Game::Scene::PrefabSceneRoot<>::Create;
    void Create() override;
    Popup* UserRegistPopup();
    void ConfirmUserRegist(const std::string& lastName, const std::string& firstName,
                           const std::string& nickName);
    void Regist(const std::string& lastName, const std::string& firstName, const std::string& nickName);
    void ScucessRegist(const API::UserRegisterResponse& response);

    // What a typed name becomes: invisible and control characters (line feeds included, bidi
    // overrides, zero-width marks) removed, then white space trimmed at both ends.
    [[nodiscard]] static std::string CleanName(std::string_view text);
    // The first `units` UTF-16 units of `text`; a character that does not fit whole is left out.
    [[nodiscard]] static std::string CutName(std::string_view text, std::size_t units);

    // The body inside the profile popup, while it exists.
    [[nodiscard]] Page::UserRegist::UserRegistPopup* Body() const;

    // Registers the page's and the body's templates.

protected:
    void OnDestroy() override;

private:
    API::UserRegisterPost _post;
};

}  // namespace Page::UserRegist
