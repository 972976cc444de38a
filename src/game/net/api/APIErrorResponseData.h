#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/transfer/ErrorResponseData.h"

namespace Zelvin::Networking::API {

// Texts of the errors the client makes itself.
inline constexpr std::string_view UNKNOWN_ERROR_MESSAGE = "原因不明エラー";
inline constexpr std::string_view DESERIALIZE_ERROR_MESSAGE = "予期せぬエラーが発生しました";
inline constexpr std::string_view VALIDATION_ERROR_MESSAGE = "Validationエラー";

// What an error callback receives: a transport failure (`httpError`, result 0), or a result code
// with its text.
class APIErrorResponseData {
public:
    std::optional<HTTP::ErrorResponseData> httpError;
    int result = 0;
    std::string apiError;

    explicit APIErrorResponseData(HTTP::ErrorResponseData httpError);
    APIErrorResponseData(int result, std::string message);

    // The transport's text when there is a transport failure, else the server's (or our own) text.
    [[nodiscard]] const std::string& message() const;
};

}  // namespace Zelvin::Networking::API
