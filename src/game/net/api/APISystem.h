#pragma once

namespace Zelvin::Networking::API {

// The connection back end of the API manager.
enum class APISystem { KilnWeb = 0 };

}  // namespace Zelvin::Networking::API
