#pragma once

// The navigator loads page bundles through the asset delivery: installed at start-up, removed
// when the run ends (or a test tears down).
namespace ScenePageBundles {

void Install();
void Uninstall();

}  // namespace ScenePageBundles
