// Skeletons, in the form that engine/skeleton/Channel.h describes.
#include <algorithm>
#include <cmath>

#include "bake/Color.h"
#include "bake/Recipes.h"
#include "bake/pictures/Atlas.h"
#include "engine/graphics/PixelPackFormat.h"
#include "engine/scene/KeyEase.h"
#include "engine/skeleton/Channel.h"

namespace bake {
namespace {

using namespace engine::channel;

// What the content calls a channel, or a run of them that is set together.
struct Property {
  std::string_view name;
  Channel first;
  std::size_t count;
};
// A run covers neighbouring channels, counted up from `first`. The order matters to addBone, where
// later entries overwrite earlier ones: "at" [3, 4] together with "x" 10 gives 10 and 4.
constexpr Property Properties[] = {
    {"at", X, 2},          {"x", X, 1},
    {"y", Y, 1},           {"rotate", Rotation, 1},
    {"scale", ScaleX, 2},  {"scaleX", ScaleX, 1},
    {"scaleY", ScaleY, 1}, {"opacity", Opacity, 1},
    {"tint", Red, 3},      {"picture", Attachment, 1},
};

// Keeps four decimals, so 0.123456 becomes 0.1235.
Value rounded(double number) { return std::round(number * 1e4) / 1e4; }

// The file refers to things by position, so names are turned into indexes here, and an unknown one
// fails at its place in the source.
int indexOfName(const std::vector<std::string>& names, const Value& name, std::string_view what) {
  const auto found = std::ranges::find(names, name.string());
  if (found == names.end()) name.fail("there is no " + std::string(what) + " " + name.json());
  return int(found - names.begin());
}

// Turns one skeleton's source into the value of its JSON file. The constructor reads everything
// and replaces names by indexes; file() then sorts the slots and puts the parts together.
class Compiler {
 public:
  explicit Compiler(const Value& source) {
    // The density is only let through here; planSkeletons reads it.
    source.allowOnly({"pictures", "animations", "bones", "density"});
    for (const auto& [name, picture] : source["pictures"].members()) pictures_.push_back(name);
    for (const auto& [name, settings] : source["animations"].members()) {
      settings.allowOnly({"length", "events"});
      animations_[name].settings = settings;
    }
    // Comes last, because bones look up the pictures and animations gathered above.
    for (const Value& bone : source["bones"].list()) addBone(bone);
  }

  Value file() {
    // Slots go from the lowest z to the highest, and equal ones keep the order of their bones. The
    // bones themselves stay put, as slots, parents and curves refer to them by index.
    std::ranges::stable_sort(slots_, {}, &Slot::z);
    List slots;
    for (const Slot& slot : slots_) {
      slots.emplace_back(Members{{"bone", slot.bone}, {"additive", slot.additive}});
    }
    Members animations;
    for (const auto& [name, animation] : animations_)
      animations.emplace_back(name, finish(animation));
    return Members{{"pictures", List(pictures_.begin(), pictures_.end())},
                   {"bones", bones_},
                   {"slots", slots},
                   {"animations", animations}};
  }

 private:
  struct Slot {
    int bone;
    bool additive;
    double z;
  };
  // Gathers the curves of all bones. lastKey is the latest key among them, and the length if the
  // source gives none.
  struct Animation {
    Value settings;
    List curves;
    double lastKey = 0;
  };

  // Gives as many numbers as the property has channels: a picture becomes its index, or -1 for
  // null, and a tint becomes red, green and blue.
  std::vector<double> numbersOf(const Property& property, const Value& value) const {
    if (property.first == Attachment) {
      return {value.isNull() ? -1.0 : indexOfName(pictures_, value, "picture")};
    }
    if (property.first != Red) return value.numbers(property.count);
    const auto color = colorOf(value);
    return {color.begin(), color.end()};
  }

  // Until the bone is appended to bones_, bones_.size() is its own index. The slot and addCurves
  // rely on that, so they must come before the append.
  void addBone(const Value& bone) {
    bone.allowOnly({"name", "parent", "at", "x", "y", "rotate", "scale", "scaleX", "scaleY",
                    "opacity", "picture", "tint", "blend", "z", "keys"});
    // Indexed by Channel: by default a bone is unmoved, unscaled, opaque, tinted white and without
    // a picture.
    List rest{0, 0, 0, 1, 1, 1, 255, 255, 255, -1};
    for (const Property& property : Properties) {
      if (const Value* value = bone.find(property.name)) {
        std::ranges::transform(numbersOf(property, *value), rest.begin() + property.first, rounded);
      }
    }
    // Being mentioned is enough: a picture of null still gets a slot, and so does a bone whose
    // picture is set only by an animation.
    bool showsPicture = bone.find("picture");
    if (const Value* keys = bone.find("keys")) {
      for (const auto& [name, curves] : keys->members()) {
        const auto animation = animations_.find(name);
        if (animation == animations_.end()) curves.fail("there is no animation \"" + name + "\"");
        for (const auto& [property, curve] : curves.members()) {
          addCurves(animation->second, property, curve);
        }
        showsPicture |= curves.find("picture") != nullptr;
      }
    }
    if (showsPicture) {
      const Value* blend = bone.find("blend");
      const bool additive = blend && indexOfName({"normal", "add"}, *blend, "blend") == 1;
      slots_.push_back({int(bones_.size()), additive, bone.number("z", 0)});
    }

    // The bone's own name is not in the list yet, so a parent always has a lower index than its
    // child.
    const Value* parent = bone.find("parent");
    bones_.emplace_back(
        Members{{"parent", parent ? indexOfName(boneNames_, *parent, "earlier bone") : -1},
                {"rest", rest}});
    const std::string name = bone.string("name", "");
    if (!name.empty() && std::ranges::count(boneNames_, name) > 0) {
      bone.fail("there is already a bone \"" + name + "\"");
    }
    // Unnamed bones are added too, which keeps the indexes of boneNames_ and bones_ in step.
    boneNames_.push_back(name);
  }

  // Splits the keys into one curve for each channel: the key [0.5, [3, 4]] of "at" gives 0.5 and 3
  // to X, and 0.5 and 4 to Y, with the same easing.
  void addCurves(Animation& animation, const std::string& name, const Value& keys) {
    const auto property = std::ranges::find(Properties, name, &Property::name);
    if (property == std::end(Properties)) keys.fail("there is no channel \"" + name + "\"");
    // Without keys there is no curve, and the bone keeps its rest value in that channel.
    if (keys.isNull() || keys.list().empty()) return;
    std::vector<List> curves(property->count);
    double time = 0;
    for (const Value& key : keys.list()) {
      const List& parts = key.list();
      if (parts.size() < 2 || parts.size() > 3) key.fail("a key is [seconds, value, easing]");
      // Compares rounded times, as they are written. Two keys may share a time, but none may go
      // back.
      if (rounded(parts[0].number()).number() < time) key.fail("keys go in order of time, from 0");
      time = rounded(parts[0].number()).number();
      int ease = int(engine::KeyEase::Linear);
      if (parts.size() == 3) ease = indexOfName(easings_, parts[2], "easing");
      // An index can't be blended, so a picture switches at its key whatever easing is given. The
      // given name has still been checked.
      if (property->first == Attachment) ease = int(engine::KeyEase::Step);
      const std::vector<double> values = numbersOf(*property, parts[1]);
      for (std::size_t i = 0; i < curves.size(); ++i) {
        curves[i].emplace_back(List{time, rounded(values[i]), ease});
      }
    }
    animation.lastKey = std::max(animation.lastKey, time);
    int channel = property->first;
    for (const List& curve : curves) {
      animation.curves.emplace_back(
          Members{{"bone", int(bones_.size())}, {"channel", channel++}, {"keys", curve}});
    }
  }

  // An event takes one time or a list: "step" at [0.2, 0.6] becomes two entries, [0.2, "step"] and
  // [0.6, "step"]. They are sorted by time, and those at the same time keep their order.
  static Value finish(const Animation& animation) {
    const double length = animation.settings.number("length", animation.lastKey);
    if (length < 0) animation.settings.fail("the length is negative");
    List events;
    if (const Value* given = animation.settings.find("events")) {
      for (const auto& [name, times] : given->members()) {
        for (const Value& time : times.isList() ? times.list() : List{times}) {
          if (time.number() > length) time.fail("the event comes after the end");
          events.emplace_back(List{time, name});
        }
      }
    }
    std::ranges::stable_sort(events, {},
                             [](const Value& event) { return event.list()[0].number(); });
    return Members{{"length", length}, {"events", events}, {"curves", animation.curves}};
  }

  // The position of a name is used as its KeyEase value, so the names must be in the order of that
  // enum.
  const std::vector<std::string> easings_{std::begin(engine::KeyEaseNames),
                                          std::end(engine::KeyEaseNames)};
  std::vector<std::string> pictures_;
  std::vector<std::string> boneNames_;
  List bones_;
  std::vector<Slot> slots_;
  std::map<std::string, Animation> animations_;
};

// Entry i of the atlas belongs to drawing i. The box is measured from the pivot, upwards, in
// pixels divided by density: with the pivot at 50, 50, a trimmed part at 10, 20 of 60 by 40 pixels
// and density 2, it is -20, -5, 30, 20.
Value atlasFile(const std::vector<Drawing>& drawings, const Atlas& atlas, const std::string& image,
                double density) {
  Members pictures;
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const auto& [region, trimmed] = atlas.entries[i];
    const double left = trimmed.x - drawings[i].pivotX;
    const double bottom = drawings[i].pivotY - trimmed.y - trimmed.height;
    List box;
    for (const double pixels : {left, bottom, double(trimmed.width), double(trimmed.height)}) {
      box.push_back(rounded(pixels / density));
    }
    pictures.emplace_back(
        drawings[i].name,
        Members{{"region", List{region.x, region.y, region.width, region.height}}, {"box", box}});
  }
  // Only the file name is kept, without folders, as the image is written beside the atlas.
  return Members{{"image", std::filesystem::path(image).filename().string()},
                 {"pictures", pictures}};
}

}  // namespace

// The JSON is made at once, while packing and encoding the pictures is left to a job that runs
// only when the drawings or the density change.
void planSkeletons(Plan& plan) {
  for (const auto& [kind, name, source, place] : plan.statements("skeleton")) {
    plan.addFile(name.string() + ".json", Compiler(source).file().json() + "\n", place);

    const double density = source.number("density", UsualDensity);
    std::vector<Drawing> drawings;
    for (const auto& [key, picture] : source["pictures"].members()) {
      drawings.push_back(compose(plan, key, picture, density));
    }
    const std::string image = name.string() + ".png";
    // The outputs are in the order in which `make` returns their bytes. The fingerprint needs the
    // drawings, so it is taken before they are moved away.
    Job job{{name.string() + ".atlas", image, name.string() + engine::pixel_pack::Extension},
            fingerprintOf(drawings, density)};
    // The job runs after this loop has ended, so it owns what it needs, except for the plan, which
    // must outlive it.
    job.make = [&plan, image, density, place = place, drawings = std::move(drawings)] {
      const Atlas atlas = packAtlas(drawings, plan.cacheFolder, place);
      return std::vector{atlasFile(drawings, atlas, image, density).json(),
                         encodePng(atlas.texture), atlas.pixelPack()};
    };
    plan.addJob(std::move(job), place);
  }
}

}  // namespace bake
