/*
 * Loads a skeleton and its atlas from JSON and works out the value of a curve at a given time. The
 * readers check indices, order and sizes as they go and throw on the first fault, so playing and
 * drawing can index without checks of their own. loadSkeleton() catches the error and drops the
 * half-built data. Bones are read before slots and animations, whose bone numbers are checked
 * against the bone count.
 */
#include "engine/skeleton/SkeletonData.h"

#include <json/json.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Misses.h"
#include "engine/graphics/PixelPack.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

// The JSON library throws on a wrong type, and whatever else is wrong is thrown the same way.
void require(bool sound) {
  if (!sound) throw Json::RuntimeError("malformed skeleton");
}

Json::Value parseFile(const std::string& name) {
  // A file that cannot be read becomes empty text, which fails to parse and so ends as a malformed
  // one does.
  const std::string text = files().read(name).value_or("");
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  Json::Value root;
  require(reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject());
  return root;
}

float numberOf(const Json::Value& value) {
  constexpr double Largest = 1e6;
  // The type test matters for absent values: they read as null, which asDouble() would turn into
  // 0.
  require(value.isNumeric() && std::abs(value.asDouble()) <= Largest);
  return value.asFloat();
}

std::size_t indexOf(const Json::Value& value, std::size_t count) {
  require(value.isUInt() && value.asUInt() < count);
  return value.asUInt();
}

Rect rectOf(const Json::Value& value) {
  return {numberOf(value[0]), numberOf(value[1]), numberOf(value[2]), numberOf(value[3])};
}

void readAttachments(SkeletonData& data, const Json::Value& names, const std::string& atlasFile) {
  const Json::Value atlas = parseFile(atlasFile);
  // The image is looked for beside the atlas: "art/hop.json" naming "hop.png" gives "art/hop.png".
  const std::string image =
      std::filesystem::path(atlasFile).replace_filename(atlas["image"].asString());
  const PixelPack pack(image);
  // The order of the names is kept, because the attachment channel picks a picture by its index.
  for (const Json::Value& name : names) {
    const Json::Value& entry = atlas["pictures"][name.asString()];
    const Rect box = rectOf(entry["box"]);
    Picture picture{.texture = pictures().texture(image),
                    .region = rectOf(entry["region"]),
                    .size = box.size(),
                    .trimmed = Rect::of({}, box.size())};
    require(picture.texture && !picture.size.empty());
    pack.separate(picture);
    data.attachments.push_back({picture, box});
  }
}

void readBone(SkeletonData& data, const Json::Value& bone) {
  const int parent = bone["parent"].asInt();
  // A parent must already have been read, so the first bone can only have -1. Skeleton::paint()
  // relies on this to pose the bones in one pass.
  require(parent >= -1 && parent < std::ssize(data.parents));
  data.parents.push_back(parent);
  BonePose& pose = data.restPose.emplace_back();
  for (unsigned i = 0; i < pose.size(); ++i) pose[i] = numberOf(bone["rest"][i]);
}

SkeletonAnimation readAnimation(const Json::Value& source, std::size_t boneCount) {
  SkeletonAnimation animation{.length = numberOf(source["length"])};
  for (const Json::Value& event : source["events"]) {
    animation.events.push_back({numberOf(event[0]), event[1].asString()});
  }
  // Events must be in order of time, because playback stops at the first one that lies ahead.
  require(animation.length >= 0 &&
          std::ranges::is_sorted(animation.events, {}, &SkeletonAnimation::Event::time));
  for (const Json::Value& curve : source["curves"]) {
    std::vector<SkeletonAnimation::Key> keys;
    for (const Json::Value& key : curve["keys"]) {
      keys.push_back(
          {numberOf(key[0]), numberOf(key[1]), KeyEase(indexOf(key[2], std::size(KeyEaseNames)))});
    }
    // valueAt() needs at least one key, and its binary search needs them sorted.
    require(!keys.empty() && std::ranges::is_sorted(keys, {}, &SkeletonAnimation::Key::time));
    animation.curves.push_back({indexOf(curve["bone"], boneCount),
                                indexOf(curve["channel"], channel::Count), std::move(keys)});
  }
  return animation;
}

}  // namespace

float SkeletonAnimation::Curve::valueAt(float time) const {
  // This finds the first key after the time; before the first key or after the last, the nearest
  // value holds. Keys at 0 and 1 with values 0 and 9 give 4.5 at 0.5 if the second is linear,
  // since the ease belongs to the key ahead. Where two keys share a time the search passes both,
  // so the division below is never by zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  const float progress = eased(next->ease, (time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * progress;
}

SkeletonDataPtr loadSkeleton(const std::string& skeletonFile, const std::string& atlasFile) {
  try {
    const Json::Value root = parseFile(skeletonFile);
    const auto data = std::make_shared<SkeletonData>(SkeletonData{.file = skeletonFile});
    readAttachments(*data, root["pictures"], atlasFile);
    // An absent list of pictures, slots or animations reads as null and counts as empty, but bones
    // must be there, if only as an empty array.
    require(root["bones"].isArray());
    for (const Json::Value& bone : root["bones"]) readBone(*data, bone);
    for (const Json::Value& slot : root["slots"]) {
      data->slots.push_back({indexOf(slot["bone"], data->parents.size()),
                             slot["additive"].asBool() ? Blend::Add : Blend::Normal});
    }
    for (const std::string& name : root["animations"].getMemberNames()) {
      data->animations[name] = readAnimation(root["animations"][name], data->parents.size());
    }
    return data;
  } catch (const Json::Exception&) {
    // The miss names the skeleton file even when the fault lies in the atlas.
    recordMiss("skeleton", skeletonFile);
    return nullptr;
  }
}

}  // namespace engine
