#include "app/AC.h"

// FIXME: the login chain is not built yet; the stand-in records the call.
void AC::UserAuth() {
    StandInCalls().push_back("UserAuth");
}
