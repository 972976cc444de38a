#include "app/AC.h"

std::function<void()>& AC::BackTopPageStep() {
    static std::function<void()> step;
    return step;
}

void AC::BackTopPage() {
    StandInCalls().push_back("BackTopPage");
    if (auto step = BackTopPageStep()) step();
}
