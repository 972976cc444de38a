/*
 * Registers the templates of the play, then those of its result, in one call.
 */
#include "pages/practice/RegisterPractice.h"

#include "pages/practice/InGameResultTemplates.h"
#include "pages/practice/PracticeTemplates.h"

namespace Page {

void RegisterPractice() {
    Practice::RegisterPracticeTemplates();
    Practice::RegisterInGameResultTemplates();
}

}  // namespace Page
