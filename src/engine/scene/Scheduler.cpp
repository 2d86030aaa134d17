/*
 * Runs the due tasks by kind, then by priority, then by arrival. New tasks wait in arrivals_ until
 * the next step, so a callback that adds one cannot grow the list being walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::add(std::shared_ptr<Task> task) {
  if (task->scheduled) return;
  task->scheduled = true;
  arrivals_.push_back(std::move(task));
}

void Scheduler::step(float seconds) {
  admitArrivals();
  for (Tasks& tasks : byKind_) {
    bool anyIdle = false;
    for (const auto& task : tasks) {
      const bool ended = task->due() && !task->advance(seconds, task->stopped);
      if (ended && !task->stopped) task->node->stop(task->id);
      anyIdle |= !task->due();
    }
    if (anyIdle) dropIdle(tasks);
  }
}

void Scheduler::admitArrivals() {
  for (auto& task : arrivals_) {
    Tasks& tasks = byKind_[std::size_t(task->kind)];
    const auto place = std::ranges::upper_bound(tasks, task->priority, {}, &Task::priority);
    tasks.insert(place, std::move(task));
  }
  arrivals_.clear();
}

void Scheduler::dropIdle(Tasks& tasks) {
  std::erase_if(tasks, [](const auto& task) {
    // Clearing the flag lets add() accept the task again when its node returns to the scene.
    task->scheduled = task->due();
    return !task->scheduled;
  });
}

}  // namespace engine
