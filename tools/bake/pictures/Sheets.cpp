// Sprite sheets, and the images that are files of their own.
#include <fmt/format.h>

#include <sstream>

#include <pugixml.hpp>

#include "bake/Recipes.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Rasteriser.h"
#include "engine/graphics/PixelPackFormat.h"

namespace bake {
namespace {

// Gathered from all statements that give the same sheet name. The place is the first one's, and an
// unset density becomes UsualDensity when the sheet is planned.
struct Sheet {
  Place place;
  std::optional<double> density;
  Members pictures;
};

// A property list dictionary is a flat run of keys and values, so the two are appended together.
// The value is returned for nesting; without text it stays an empty element, as a boolean needs.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type,
                        const std::string& text = {}) {
  dict.append_child("key").text() = key.c_str();
  pugi::xml_node value = dict.append_child(type);
  if (!text.empty()) value.text() = text.c_str();
  return value;
}

// Doubled braces print one, so 3 and 4 give {3,4}.
std::string braced(const auto& first, const auto& second) {
  return fmt::format("{{{},{}}}", first, second);
}

void addFrame(pugi::xml_node frames, const Drawing& drawing, const Atlas::Entry& entry) {
  const auto& [region, trimmed] = entry;
  const pugi::xml_node frame = addEntry(frames, drawing.name, "dict");
  addEntry(frame, "frame", "string",
           braced(braced(region.x, region.y), braced(region.width, region.height)));
  // From the centre of the drawing to the centre of its trimmed part, with y pointing up. In a
  // drawing of 100 by 80, a part of 40 by 30 at (10, 20) gives 10 + (40 - 100) / 2 = -20 and (80 -
  // 30) / 2 - 20 = 5.
  addEntry(frame, "offset", "string",
           braced(trimmed.x + (trimmed.width - drawing.width) / 2.0,
                  (drawing.height - trimmed.height) / 2.0 - trimmed.y));
  addEntry(frame, "rotated", "false");
  addEntry(frame, "sourceSize", "string", braced(drawing.width, drawing.height));
  if (drawing.slices) {
    const auto [left, top, right, bottom] = *drawing.slices;
    addEntry(frame, "slices", "string", braced(braced(left, top), braced(right, bottom)));
  }
}

std::string propertyList(const std::vector<Drawing>& drawings, const Atlas& atlas,
                         const std::string& textureName, double density) {
  pugi::xml_document document;
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const pugi::xml_node root = plist.append_child("dict");
  const pugi::xml_node frames = addEntry(root, "frames", "dict");
  // Entries belong to drawings by index, so the atlas must keep their order.
  for (std::size_t i = 0; i < drawings.size(); ++i) addFrame(frames, drawings[i], atlas.entries[i]);
  const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
  addEntry(metadata, "textureFileName", "string", textureName);
  addEntry(metadata, "size", "string", braced(atlas.texture.width, atlas.texture.height));
  addEntry(metadata, "density", "real", fmt::to_string(density));
  std::ostringstream text;
  document.save(text, "");
  return std::move(text).str();
}

// Sheets and single images share one set of names. The first claim is kept, so that the error can
// point to it.
void claimName(Plan& plan, const std::string& name, const Place& place) {
  const auto [earlier, isNew] = plan.pictures.try_emplace(name, place);
  if (!isNew) throw Error(place, name + " is already drawn at " + earlier->second.text());
}

std::map<std::string, Sheet> gatherSheets(Plan& plan) {
  std::map<std::string, Sheet> sheets;
  for (const auto& [kind, name, members, place] : plan.statements("sheet")) {
    if (name.string().find_first_of("./") != std::string::npos) {
      name.fail("a sheet's name has no folder and no extension");
    }
    Sheet& sheet = sheets.try_emplace(name.string(), Sheet{place}).first->second;
    for (const auto& [key, value] : members.members()) {
      if (key != "density") {
        claimName(plan, key, place);
        sheet.pictures.emplace_back(key, value);
      } else if (sheet.density.value_or(value.number()) != value.number()) {
        // With no density yet, value_or compares the number with itself, so the first one passes,
        // as does a repeat; 2 after 1 ends here.
        value.fail("the sheet has been given another density");
      } else {
        sheet.density = value.number();
      }
    }
  }
  return sheets;
}

// Composing happens at once, since the fingerprint needs the drawings; packing and encoding wait
// until the job runs.
void planSheet(Plan& plan, const std::string& name, const Sheet& sheet) {
  const double density = sheet.density.value_or(UsualDensity);
  std::vector<Drawing> drawings;
  for (const auto& [key, picture] : sheet.pictures) {
    drawings.push_back(compose(plan, key, picture, density));
  }
  const std::string stem = "Img/" + name;
  Job job{{stem + ".plist", stem + ".png", stem + engine::pixel_pack::Extension},
          fingerprintOf(drawings, density)};
  // May run after this function has returned, so everything but the plan is held by value, and the
  // plan must outlive the job. The results come in the order of the file names above.
  job.make = [&plan, name, density, place = sheet.place, drawings = std::move(drawings)] {
    const Atlas atlas = packAtlas(drawings, plan.cacheFolder, place);
    return std::vector{propertyList(drawings, atlas, name + ".png", density),
                       encodePng(atlas.texture), atlas.pixelPack()};
  };
  plan.addJob(std::move(job), sheet.place);
}

}  // namespace

void planSheets(Plan& plan) {
  for (const auto& [name, sheet] : gatherSheets(plan)) planSheet(plan, name, sheet);
  for (const auto& [kind, name, picture, place] : plan.statements("image")) {
    claimName(plan, name.string(), place);
    const Drawing drawing = compose(plan, name.string(), picture, 1);
    const auto make = [&plan, drawing] {
      return std::vector{encodePng(rasterise(drawing, plan.cacheFolder))};
    };
    // An image is written under its own name, with the hash of its SVG as fingerprint.
    plan.addJob({{name.string()}, hashOf(drawing.svg), make}, place);
  }
}

}  // namespace bake
