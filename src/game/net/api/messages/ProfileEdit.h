#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"
#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/ResponseBase.h"

namespace API {

struct ProfileEditPost {
    std::string firstName;
    std::string lastName;
    std::string nickName;
    std::string introduction;
};
ENGINE_JSON_RECORD_DECLARE(ProfileEditPost)

class ProfileEditResponse : public ResponseBase {
public:
};
ENGINE_JSON_RECORD_DERIVED(ProfileEditResponse, ResponseBase)

// "profile/edit": edits the profile; an unset member goes out as "" and changes nothing.
class ProfileEdit final
    : public Zelvin::Networking::API::JsonAPIRequest<ProfileEditPost, ProfileEditResponse> {
public:
    ProfileEdit();
    ~ProfileEdit() override;

    static constexpr std::string_view API_NAME = "profile/edit";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API

CLIENT_ENDPOINT_EXTERN(::API::ProfileEdit)
