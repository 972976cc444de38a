#pragma once

namespace Orbix {

// Holds nothing; kept for the SDK's configuration set.
class AppConfig {};

}  // namespace Orbix
