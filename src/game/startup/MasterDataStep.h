#pragma once

#include <functional>

// Master data at login: once the catalogues are prepared, the master bundle comes before the
// other initial bundles, and master tables are read from it from then on (until then they come
// from the package's built-in copies).
namespace MasterDataStep {

// Wraps the login's answer to "are initial bundles missing?": brings the master bundle first,
// switches master data to it, then calls `next` with the answer asked anew.
std::function<void(bool)> Before(std::function<void(bool missing)> next);

// The front's catalogue check with the master bundle brought in between.
void IsExistInitialDownloadAsset(std::function<void(bool missing)> callback);

// Master tables from the delivered bundle; tables read earlier are dropped so none is mixed in.
void UseDeliveredTables();

}  // namespace MasterDataStep
