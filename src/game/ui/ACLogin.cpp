/*
 * Notes the call, then runs the step held in UserAuthStep, if any.
 */
#include "app/AC.h"

Slot<void()>& AC::UserAuthStep() {
    static ::Slot<void()> step;
    return step;
}

void AC::UserAuth() {
    NoteStandInCall("UserAuth");
    if (auto& step = UserAuthStep()) step();
}
