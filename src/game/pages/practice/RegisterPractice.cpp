#include "pages/practice/RegisterPractice.h"

#include "pages/practice/PracticeTemplates.h"

namespace Page {

void RegisterPractice() {
    Practice::RegisterPracticeTemplates();
}

}  // namespace Page
