/*
 * Poses a node for one moment of a track: finds the keys around the frame, blends their values by
 * the later key's easing, and hands the result to the property that the channel names.
 */
#include "engine/layout/Tracks.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

// An easing may overshoot, so the value is clamped before it is narrowed.
std::uint8_t byte(float value) { return std::uint8_t(std::lround(std::clamp(value, 0.f, 255.f))); }

}  // namespace

void applyTrack(const LayoutTrack& track, float frame, const LayoutNode& resting,
                Point restingPosition, Node& node) {
  // The first key later than `frame`: with keys at 0 and 10, frame 10 already takes the second.
  // Keys must be sorted by frame, and there must be at least one.
  const auto next = std::ranges::upper_bound(track.keys, frame, {}, &LayoutKey::frame);
  const LayoutKey& key = next == track.keys.begin() ? *next : *std::prev(next);
  std::array value = key.value;
  // Ahead of the first key, `key` and `next` are the same one, so nothing is blended.
  if (next != track.keys.end() && next->frame > key.frame) {
    const float t = eased(next->ease, (frame - key.frame) / (next->frame - key.frame));
    for (std::size_t i = 0; i < value.size(); ++i) value[i] += (next->value[i] - value[i]) * t;
  }

  using Channel = LayoutTrack::Channel;
  switch (track.channel) {
    case Channel::Move:
      return node.setPosition(restingPosition + Point{value[0], value[1]});
    case Channel::Scale:
      return node.setScale({resting.scale.x * value[0], resting.scale.y * value[1]});
    case Channel::Rotate:
      return node.setRotation(resting.rotation + value[0]);
    case Channel::Opacity:
      return node.setOpacity(byte(resting.tint.a * value[0]));
    case Channel::Tint:
      return node.setTint({byte(value[0]), byte(value[1]), byte(value[2]), byte(node.opacity())});
    case Channel::Visible:
      // This reads the key, not the blend, so visibility switches only on reaching a key.
      return node.setVisible(key.value[0] != 0);
    case Channel::Picture:
      if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(key.picture);
  }
}

}  // namespace engine
