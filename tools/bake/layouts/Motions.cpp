// The compiler's part that turns keys and named motions into tracks.
#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "bake/layouts/Compiler.h"

namespace bake::layouts {
namespace {

using engine::LayoutKey;
using engine::LayoutTrack;
using Channel = LayoutTrack::Channel;
using KeyValue = std::array<float, 3>;

// tracksOf goes through the whole table for each key, so one key can set several channels.
constexpr std::pair<std::string_view, Channel> Channels[] = {
    {"move", Channel::Move},       {"scale", Channel::Scale}, {"rotate", Channel::Rotate},
    {"opacity", Channel::Opacity}, {"tint", Channel::Tint},   {"visible", Channel::Visible},
    {"picture", Channel::Picture}};

// Packs a value into three floats: x and y for move and scale, the three colour channels for tint,
// and the first float alone for the rest, with 1 or 0 for visible. Unused floats are 0. The caller
// has checked that the attribute is there, so the fallbacks serve one left blank. Pictures are
// text and don't come through here.
KeyValue readValue(AttributeReader& read, std::string_view name, Channel channel) {
  if (channel == Channel::Move || channel == Channel::Scale) {
    const auto [x, y] = read.pair(name, {0, 0});
    return {x, y};
  }
  if (channel == Channel::Tint) {
    const auto color = engine::Color::hex(read.color(name).value_or(0xffffff));
    return {float(color.r), float(color.g), float(color.b)};
  }
  return {channel == Channel::Visible ? float(read.flag(name, true)) : read.number(name, 0)};
}

}  // namespace

// Collects an element's motion from its own keys, from the motions named in its attributes and
// from child elements with the same three names. The node must already be in data_, because
// addTracks looks up its kind.
void Compiler::addMotions(const Element& element, AttributeReader& read, int node) {
  static constexpr std::pair<std::string_view, Clock> Clocks[] = {
      {"play", Clock::Timeline}, {"loop", Clock::Loop}, {"enter", Clock::Entrance}};
  addTracks(tracksOf(element, Clock::Timeline), node, element.place);
  for (const auto& [name, clock] : Clocks) {
    if (const auto motions = read.take(name)) {
      for (const std::string& word : wordsOf(motions->text)) {
        addTracks(namedMotion(word, motions->place, clock), node, motions->place);
      }
    }
    for (const Element& child : element.children) {
      if (child.tag != name) continue;
      AttributeReader readChild(child, plan_.notation);
      // Only a loop asks for a phase, so finish() rejects the attribute on the other two.
      const float phase = clock == Clock::Loop ? readChild.number("phase", 0) : 0;
      readChild.finish();
      Tracks tracks = tracksOf(child, clock);
      for (LayoutTrack& track : tracks) track.phase = phase;
      addTracks(std::move(tracks), node, child.place);
    }
  }
}

// "bob*2@10" is bob at half its speed, 10 frames late (a loop starts 10 frames in).
Compiler::Tracks Compiler::namedMotion(const std::string& word, const Place& place,
                                       Clock clock) const {
  // The groups are the name, the stretch after * and the offset after @. With at most 26 digits, a
  // number stays far below the largest float, so std::stof can't throw for being out of range.
  static const std::regex Form(R"(([\w-]+)(?:\*(\d{0,6}\.?\d{1,20}))?(?:@(\d{0,6}\.?\d{1,20}))?)");
  std::smatch parts;
  const Markup* motion =
      std::regex_match(word, parts, Form) ? library_.find("motion", parts[1]) : nullptr;
  if (!motion) throw Error(place, fmt::format("there is no motion \"{}\"", word));
  const float stretch = parts[2].matched ? std::stof(parts[2]) : 1;
  const float offset = parts[3].matched ? std::stof(parts[3]) : 0;

  Tracks tracks = tracksOf(expander_.expand(*motion), clock);
  for (LayoutTrack& track : tracks) {
    track.period *= stretch;
    track.phase = offset;
    // With "bob*2@10", a key at frame 30 moves to 30 * 2 + 10 = 70. In a loop it moves to 60 and
    // the 10 is kept only as the phase, since the period is stretched but not shifted, and shifted
    // keys would run past its end.
    for (LayoutKey& key : track.keys)
      key.frame = key.frame * stretch + (clock == Clock::Loop ? 0 : offset);
  }
  return tracks;
}

// One track for each channel that the <key> children of `holder` set.
Compiler::Tracks Compiler::tracksOf(const Element& holder, Clock clock) const {
  std::map<Channel, std::vector<LayoutKey>> keys;
  float last = 0;
  for (const Element& element : holder.children) {
    if (element.tag != "key") continue;
    AttributeReader read(element, plan_.notation);
    LayoutKey key;
    key.frame = read.number("frame", -1);
    // The fallback of -1 lets a missing frame fail the same test as a negative one.
    if (key.frame < 0) throw Error(element.place, "a <key> needs a frame, from 0");
    // Taken over all the keys, so that the channels of one motion share a period: with move keys
    // up to frame 40 and opacity keys up to 20, both tracks get 40.
    last = std::max(last, key.frame);
    key.ease = read.choice(
        "ease", {"linear", "step", "in", "out", "inOut", "backIn", "backOut", "bounce", "elastic"},
        key.ease);
    for (const auto& [name, channel] : Channels) {
      if (!element.attributes.contains(name)) continue;
      LayoutKey& added = keys[channel].emplace_back(key);
      if (channel == Channel::Picture) {
        added.picture = picture(read, name);
      } else {
        added.value = readValue(read, name, channel);
      }
    }
    read.finish();
  }
  Tracks tracks;
  for (auto& [channel, list] : keys) {
    // Keys may be written in any order. The sort is stable, so two on the same frame stay as
    // written.
    std::ranges::stable_sort(list, {}, &LayoutKey::frame);
    tracks.push_back({.channel = channel, .clock = clock, .period = last, .keys = std::move(list)});
  }
  return tracks;
}

// Motions that follow each other on one channel become one track, which holds still between them.
void Compiler::addTracks(Tracks tracks, int node, const Place& place) {
  for (LayoutTrack& track : tracks) {
    track.node = node;
    if (track.clock == Clock::Loop && track.period <= 0)
      throw Error(place, "a loop needs a length");
    if (track.channel == Channel::Picture &&
        data_.nodes[node].kind != engine::LayoutNode::Kind::Sprite) {
      throw Error(place, "only a <sprite> can have picture keys");
    }
    const auto earlier = std::ranges::find_if(data_.tracks, [&](const LayoutTrack& other) {
      return other.node == node && other.channel == track.channel;
    });
    if (earlier == data_.tracks.end()) {
      data_.tracks.push_back(std::move(track));
      continue;
    }
    std::vector<LayoutKey>& keys = earlier->keys;
    // Puts the earlier motion into `keys`, whichever was added first. With 50 to 80 present and 0
    // to 50 added, 50 <= 50 swaps them and they join at frame 50. With 0 to 60 added there is no
    // swap, and 0 < 80 below reports the overlap. Neither list is empty, as tracksOf makes a track
    // only for a channel with a key.
    if (track.keys.back().frame <= keys.front().frame) std::swap(keys, track.keys);
    if (earlier->clock != track.clock || track.clock == Clock::Loop ||
        track.keys.front().frame < keys.back().frame) {
      throw Error(place, "two motions drive one channel at once: give one to a <node> around this");
    }
    // Without this, the later motion's first key would keep its own ease, and the channel would
    // drift towards it through the gap.
    track.keys.front().ease = engine::KeyEase::Step;
    keys.insert(keys.end(), track.keys.begin(), track.keys.end());
  }
}

}  // namespace bake::layouts
