/*
 * Logs the call, then hands the engine a fresh delegate to own.
 */
#include "app/NativeEntry.h"

#include "app/AppDelegate.h"
#include "engine/system/Log.h"

namespace pell {

void nativeEntry() {
  engine::logDebug("main", __func__);
  engine::Application::install(std::make_unique<AppDelegate>());
}

}  // namespace pell
