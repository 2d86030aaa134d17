// What the files of a skeleton hold. All its nodes share it, and every index in it is in range.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/KeyEase.h"
#include "engine/skeleton/Channel.h"

namespace engine {

using BonePose = std::array<float, channel::Count>;

struct SkeletonAnimation {
  struct Key {
    float time;
    float value;
    KeyEase ease;
  };
  struct Curve {
    std::size_t bone;
    std::size_t channel;
    std::vector<Key> keys;  // at least one, by time

    float valueAt(float time) const;
  };
  struct Event {
    float time;
    std::string name;
  };

  float length = 0;
  std::vector<Curve> curves;
  std::vector<Event> events;  // by time
};

struct SkeletonData {
  struct Attachment {
    Picture picture;
    Rect box;  // in the space of its bone
  };
  struct Slot {
    std::size_t bone;
    Blend blend;
  };

  std::string file;
  std::vector<Attachment> attachments;
  std::vector<int> parents;  // of each bone: an earlier one, or -1
  std::vector<BonePose> restPose;
  std::vector<Slot> slots;  // in drawing order
  std::map<std::string, SkeletonAnimation, std::less<>> animations;
};

}  // namespace engine
