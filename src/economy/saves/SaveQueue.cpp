/*
 * Keeps one entry per allowed writer, found by its function address; a request runs that writer or
 * marks it for the release, and without an entry is dropped.
 */
#include "economy/saves/SaveQueue.h"

#include <utility>

#include "core/util/Lookup.h"

namespace pell {

void SaveQueue::allow(Writer writer) {
  if (!findRow(files_, &File::write, writer)) files_.push_back({writer});
}

void SaveQueue::request(Writer writer) {
  File* file = findRow(files_, &File::write, writer);
  if (!file) return;
  if (held_) {
    file->waiting = true;
  } else {
    file->write();
  }
}

void SaveQueue::release() {
  held_ = false;
  for (File& file : files_) {
    if (std::exchange(file.waiting, false)) file.write();
  }
}

}  // namespace pell
