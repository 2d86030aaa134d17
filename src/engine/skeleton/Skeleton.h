// A node that plays the keyed animations of a skeleton: pictures hung on a tree of bones.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// None, and a recorded miss, when either file is absent or malformed.
SkeletonDataPtr loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile);

class Skeleton : public Node {
 public:
  explicit Skeleton(SkeletonDataPtr data);

  // Drops whatever plays or waits and starts this animation.
  void play(std::string_view animation, bool loop);
  // Starts `delay` seconds after the one before it started; with no delay, when that one ends.
  void queue(std::string_view animation, bool loop, float delay = 0);
  const std::string& animation() const;
  void setTimeScale(float scale);

  // Called at the end of an animation, and of each pass of a looping one.
  void onComplete(std::function<void()> callback);
  void onEvent(std::function<void(const std::string& name)> callback);
};

}  // namespace engine
