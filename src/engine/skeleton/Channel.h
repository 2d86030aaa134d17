// The numbers that make up the pose of a bone and of its slot. A skeleton file gives each bone's
// resting values in this order, and names the channel of a curve by its number:
//
//   {"pictures": ["coin"],
//    "bones": [{"parent": -1, "rest": [0, 0, 0, 1, 1, 1, 255, 255, 255, 0]}],
//    "slots": [{"bone": 0, "additive": false}],
//    "animations": {"hop": {"length": 1, "events": [[0.5, "top"]],
//                           "curves": [{"bone": 0, "channel": 1, "keys": [[0, 0, 0], [1, 9,
//                           3]]}]}}}
//
// A key is [seconds, value, KeyEase]. The atlas file gives each picture's pixels, and its box
// around the bone:
//
//   {"image": "hop.png", "pictures": {"coin": {"region": [1, 1, 8, 8], "box": [-2, -2, 4, 4]}}}
#pragma once

namespace engine::channel {

enum Channel {
  X,
  Y,
  Rotation,
  ScaleX,
  ScaleY,
  Opacity,  // 0 to 1, handed down to the bones below
  Red,
  Green,
  Blue,
  Attachment,  // an index of "pictures"; -1 shows none
  Count,
};

}  // namespace engine::channel
