#pragma once

// Registers the builder of every widget template the game instantiates by name: the popup
// frames and text body, the toast, the header and footer, the shared page bundle's "Icon" and
// "Badge", the asset popup bodies and the recovery popup bodies. Bundles of the dev content name
// these builders.
void RegisterWidgetTemplates();
