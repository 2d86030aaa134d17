// The engine, whole. A host or a test makes one Runtime; while it lives, `director()`, `files()`,
// `preferences()`, `wallClock()`, `audio()`, `http()` and `pictures()` reach its services.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct RuntimeOptions {
  std::string home;                      // the writable folder
  std::vector<std::string> dataFolders;  // searched in this order
  Size frame{720, 1280};                 // the device frame that the game sees
  std::optional<double> virtualClock;    // seconds since the epoch; none for the real clock
  bool sound = false;                    // whether to open a sound device
  std::string deviceLanguage = "en";     // two letters
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  // Ends the application and the scene, then waits for the files still being written.
  ~Runtime();

  static bool exists();
  static const RuntimeOptions& options();

  // One frame without drawing: a virtual clock advances by `seconds`, answers from other threads
  // are delivered, the director steps, and the frame's writes go to the disk as one batch.
  void step(float seconds);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace engine
