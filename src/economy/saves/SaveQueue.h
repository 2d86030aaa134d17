// Decides whether and when a save file is written.
#pragma once

#include <vector>

namespace pell {

class SaveQueue {
 public:
  using Writer = void (*)();

  // A file is written only once it has been read into its records: after a broken table, saving
  // would put blanks over the player's progress.
  void allow(Writer writer);
  void request(Writer writer);

  // One second of the economy asks for the same files several times over, and only the last would
  // reach the disk. While the queue is held, each is written once, at the release.
  void hold() { held_ = true; }
  void release();

 private:
  struct File {
    Writer write;
    bool waiting = false;
  };

  std::vector<File> files_;
  bool held_ = false;
};

}  // namespace pell
