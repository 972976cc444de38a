#pragma once

#include <string>
#include <string_view>

#include "Json/Json.h"

namespace Zelvin::Networking::API {

// The API store: the common key, also copied into the main save record.
struct APISaveData {
    static constexpr std::string_view FULL_TYPE_NAME = "Zelvin.Networking.API.APISaveData";
    // The store's logical name; the file is named by its SHA-256.
    static constexpr std::string_view FILE_NAME = "nnnQC2ThEFir";

    std::string commonKey;
};
ENGINE_JSON_RECORD(APISaveData, commonKey)

}  // namespace Zelvin::Networking::API
