#include "app/AC.h"

std::function<void()>& AC::UserAuthStep() {
    static std::function<void()> step;
    return step;
}

void AC::UserAuth() {
    NoteStandInCall("UserAuth");
    if (auto step = UserAuthStep()) step();
}
