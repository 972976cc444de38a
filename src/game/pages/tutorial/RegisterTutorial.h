#pragma once

namespace Page {

// The first-run road's templates: the overlay and the tutorial pages of this folder.
void RegisterTutorial();

}  // namespace Page
