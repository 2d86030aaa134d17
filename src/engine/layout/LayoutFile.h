// The bytes of a layout file: a signature, a checksum, then the fields of `LayoutData` in order.
// It is all inline, so that the baker writes with the very code that the game reads with.
#pragma once

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/layout/LayoutData.h"

namespace engine {
namespace layout_file {

inline constexpr std::string_view Signature = "PELLGUI1";

inline std::uint32_t checksum(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  // Bytes are taken as unsigned, so those above 127 aren't sign-extended, and the product wraps at
  // 32 bits by design of this FNV-1a hash.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

// Hands the fields of a record to a reader or a writer.
template <class Io, class Record>
void fields(Io& io, Record& r) {
  using T = std::remove_const_t<Record>;
  // The order of the fields here is the file format. Moving, adding or removing one changes reader
  // and writer together, but files already written no longer match.
  if constexpr (std::is_same_v<T, Point>) {
    io(r.x, r.y);
  } else if constexpr (std::is_same_v<T, Size>) {
    io(r.width, r.height);
  } else if constexpr (std::is_same_v<T, Color>) {
    io(r.r, r.g, r.b, r.a);
  } else if constexpr (std::is_same_v<T, TextStyle>) {
    io(r.font, r.size, r.color, r.outline, r.outlineColor, r.drop, r.across, r.down, r.wraps);
  } else if constexpr (std::is_same_v<T, LayoutNode>) {
    io(r.kind, r.parent, r.name, r.tag, r.z, r.at, r.size, r.anchor, r.scale, r.rotation, r.tint);
    io(r.visible, r.clips, r.enabled, r.picture, r.pressedPicture, r.disabledPicture, r.mirrored);
    io(r.additive, r.text, r.caption, r.style, r.percent, r.fill, r.gap, r.align, r.padTop);
    io(r.padBottom, r.contentHeight);
  } else if constexpr (std::is_same_v<T, LayoutKey>) {
    io(r.frame, r.ease, r.value[0], r.value[1], r.value[2], r.picture);
  } else if constexpr (std::is_same_v<T, LayoutTrack>) {
    io(r.node, r.channel, r.clock, r.period, r.phase, r.keys);
  } else {
    // Takes whatever no branch above names, which is meant for `LayoutData`. A new record type
    // needs a branch of its own.
    io(r.lastFrame, r.nodes, r.tracks);
  }
}

template <class T>
concept Scalar = std::is_scalar_v<T>;
template <class T>
concept Sequence = requires(T sequence) {
  // Strings and vectors can be resized, and so are stored as a count and their elements.
  sequence.resize(0);
};

struct Writer {
  std::string bytes;

  // The comma fold writes the values from left to right, which the format depends on.
  void operator()(const auto&... values) { (write(values), ...); }

  template <class T>
  void write(const T& value) {
    if constexpr (Scalar<T>) {
      // Copies the value as it lies in memory, so the baker and the game must agree on byte order
      // and type sizes.
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (Sequence<T>) {
      // "ab" becomes a four-byte count of 2 and then its two characters, six bytes in all.
      write(std::uint32_t(value.size()));
      for (const auto& element : value) write(element);
    } else {
      fields(*this, value);
    }
  }
};

struct Reader {
  std::string_view rest;
  // Once false it stays false: later reads return early and leave their values as they were.
  bool sound = true;

  void operator()(auto&... values) { (read(values), ...); }

  // Goes through a byte, because copying anything but 0 or 1 into a bool is undefined behaviour.
  void read(bool& flag) {
    std::uint8_t byte = 0;
    read(byte);
    flag = byte != 0;
  }

  template <class T>
  void read(T& value) {
    if constexpr (Scalar<T>) {
      sound = sound && rest.size() >= sizeof value;
      if (!sound) return;
      // The bytes needn't be aligned for the type, so they are copied rather than read in place.
      std::memcpy(&value, rest.data(), sizeof value);
      rest.remove_prefix(sizeof value);
      if constexpr (std::is_floating_point_v<T>) sound = std::isfinite(value);
    } else if constexpr (Sequence<T>) {
      std::uint32_t count = 0;
      read(count);
      value.clear();
      // Grows one element at a time and stops at the first failed read, so a huge count in a short
      // file doesn't reserve huge memory.
      for (; sound && count > 0; --count) {
        value.push_back({});
        read(value.back());
      }
    } else {
      fields(*this, value);
    }
  }
};

inline bool consistent(const LayoutData& data) {
  for (int index = 0; const LayoutNode& node : data.nodes) {
    // Node 2 may have parent -1, 0 or 1. `buildNodes` relies on this, as it looks up a parent
    // among the nodes already made.
    if (node.parent < LayoutNode::Root || node.parent >= index++) return false;
  }
  for (const LayoutTrack& track : data.tracks) {
    // `Layout` uses the node index and the last key without checking them, and divides by a loop's
    // period.
    if (track.node < 0 || track.node >= std::ssize(data.nodes) || track.keys.empty()) return false;
    if (track.clock == LayoutTrack::Clock::Loop && track.period <= 0) return false;
  }
  return data.lastFrame >= 0;
}

}  // namespace layout_file

inline std::string encodeLayout(const LayoutData& data) {
  // The body is written first, because its checksum goes ahead of it.
  layout_file::Writer body;
  body(data);
  layout_file::Writer head{std::string(layout_file::Signature)};
  head(layout_file::checksum(body.bytes));
  return head.bytes + body.bytes;
}

// None when the bytes are damaged.
inline std::optional<LayoutData> decodeLayout(std::string_view bytes) {
  if (!bytes.starts_with(layout_file::Signature)) return std::nullopt;
  layout_file::Reader reader{bytes.substr(layout_file::Signature.size())};
  std::uint32_t checksum = 0;
  reader(checksum);
  // Reading the checksum has moved `rest` on to the body, the same bytes that `encodeLayout`
  // summed.
  if (checksum != layout_file::checksum(reader.rest)) return std::nullopt;
  LayoutData data;
  reader(data);
  if (!reader.sound || !layout_file::consistent(data)) return std::nullopt;
  return data;
}

}  // namespace engine
