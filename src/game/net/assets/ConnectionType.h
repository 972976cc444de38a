#pragma once

namespace Zelvin::Game {

// The transfer back end of the download queue.
enum class ConnectionType { KILN_WEB_REQUEST = 0 };

}  // namespace Zelvin::Game
