#include "app/AC.h"

// FIXME: the title page and the bars are not built yet; the stand-in records the call.
void AC::BackTopPage() {
    StandInCalls().push_back("BackTopPage");
}
