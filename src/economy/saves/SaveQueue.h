// One second of the economy asks for the same files several times over, and only the last would
// reach the disk. While the queue is held, each is put into words once, at the release.
#pragma once

#include <vector>

namespace pell {

class SaveQueue {
 public:
  using Writer = void (*)();

  void request(Writer writer);
  void hold() { held_ = true; }
  void release();

 private:
  bool held_ = false;
  std::vector<Writer> waiting_;
};

}  // namespace pell
