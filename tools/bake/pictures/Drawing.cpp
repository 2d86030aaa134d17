/*
 * Turns a picture description into one self-contained SVG with its pixel size, pivot and slices.
 * compose() lets a Composer fill the document: addPicture() adds a picture's files, markup, glyph
 * and layers, and pieces included in markup come back to it through addLayer(). A Context goes
 * down with them, carrying skin, parameters and renamed ids. The first box found on the way
 * becomes the view, so the outermost transform and the size are set after the content.
 * fingerprintOf() then sums up the result in a hash.
 */
#include "bake/pictures/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "bake/pictures/Pixels.h"
#include "bake/pictures/Skin.h"

namespace bake {
namespace {

constexpr const char* Ink = "#4a2a1a";
constexpr double GlyphSize = 64;
constexpr int DeepestInclude = 16;

using Box = std::vector<double>;  // x, y, width, height; empty when unknown

// What a picture hands down to its layers and to the pieces that it includes.
struct Context {
  Skin skin;
  Members params;
  std::map<std::string, std::string> renamedIds;
  int depth = 0;
};

// Visits an element before its children, so elements come in document order.
void forEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit) {
  visit(root);
  for (const pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_element) forEachElement(child, visit);
  }
}

// The id that an attribute refers to, as in "url(#shine)" or href="#leaf".
std::string referenceOf(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  // The ending also covers "xlink:href". An empty result means that the attribute refers to
  // nothing.
  if (value.starts_with('#') && std::string_view(attribute.name()).ends_with("href")) {
    return std::string(value.substr(1));
  }
  const std::size_t url = value.find("url(#");
  // In "url(#shine)" the bracket closes at 10, so 10 - 0 - 5 characters are taken from 5 on:
  // "shine".
  return url == value.npos ? ""
                           : std::string(value.substr(url + 5, value.find(')', url) - url - 5));
}

Value asObject(const Value& picture) {
  // A plain string is the path of an SVG file, so "leaf.svg" means the same as an object with that
  // as its svg.
  if (picture.isString()) return {Members{{"svg", picture}}, picture.place()};
  picture.allowOnly({"svg",     "draw",   "emoji",  "size",         "layers", "css",
                     "fill",    "stroke", "show",   "hide",         "pose",   "recolor",
                     "params",  "at",     "rotate", "scale",        "mirror", "opacity",
                     "outline", "view",   "slices", "outlineColor", "tile",   "pivot"});
  return picture;
}

// One number serves both axes: a scale of 2 gives {2, 2}.
std::vector<double> pairOf(const Value& picture, std::string_view key, double fallback) {
  const Value* member = picture.find(key);
  return member ? member->numbers(2) : std::vector{fallback, fallback};
}

Value attributeValue(const char* text, const Place& place) {
  char* end = nullptr;
  const double number = std::strtod(text, &end);
  const bool padded = text[0] == '0' && std::isdigit(text[1]);  // "007" is lettering
  // The whole text has to be a finite number: "0.5" is one, while "12px", "inf" and the empty text
  // stay strings.
  const bool isNumber = end != text && *end == '\0' && std::isfinite(number) && !padded;
  return isNumber ? Value(number, place) : Value(text, place);
}

class Composer {
 public:
  explicit Composer(Plan& plan) : plan_(plan) {}

  // Adds the picture, where it stands in its own coordinates, and returns its box.
  Box addPicture(pugi::xml_node parent, const Value& picture, Context context) {
    // The outermost picture counts as one, so sixteen levels pass and the seventeenth fails. The
    // context is this call's own copy, so what is added to it reaches the content below but not
    // the siblings.
    if (++context.depth > DeepestInclude) picture.fail("this picture includes itself");
    context.skin.addMembersOf(picture, plan_.sources);
    if (const Value* params = picture.find("params")) {
      // The picture's parameters replace inherited ones of the same name and leave the others in
      // force.
      for (const auto& [name, value] : params->members()) setMember(context.params, name, value);
    }

    Box box;
    // The first known box wins: the view if given, then that of the file, the markup, the glyph or
    // a layer. Later parts are still drawn, as the argument is worked out before the call, and
    // they lie on top of the earlier ones.
    const auto offer = [&box](Box candidate) {
      if (box.empty()) box = std::move(candidate);
    };
    if (const Value* view = picture.find("view")) offer(view->numbers(4));
    if (const Value* svg = picture.find("svg")) offer(addFile(parent, *svg, context));
    if (const Value* markup = picture.find("draw")) {
      // XML needs a single root, and the markup may hold several elements. The added tag has no
      // line break, so line numbers stay right.
      offer(addMarkup(parent, "<g>" + markup->string() + "</g>", markup->place(), context));
    }
    if (picture.find("emoji")) offer(addGlyph(parent, picture));
    if (const Value* layers = picture.find("layers")) {
      for (const Value& layer : layers->list()) {
        if (!layer.isNull()) offer(addLayer(parent, asObject(layer), context));
      }
    }
    return box;
  }

  // A group that gives its content the picture's opacity and outline.
  pugi::xml_node addEffects(pugi::xml_node parent, const Value& picture) {
    pugi::xml_node group = parent.append_child("g");
    if (const Value* opacity = picture.find("opacity")) {
      setAttribute(group, "opacity", fmt::to_string(opacity->number()));
    }
    const double width = picture.number("outline", 0);
    if (width <= 0) return group;
    // A blurred edge has fallen to a tenth at this many deviations, and is cut off there.
    constexpr double Reach = 1.28;
    // The filter blurs the shape's alpha, then maps 0.05 to 0 and 0.15 to 1, which puts the middle
    // of the new edge at a tenth. An outline of 2.56 therefore needs a deviation of 2. The colour
    // fills that widened shape, and the picture itself is merged on top.
    const std::string id = fmt::format("outline-{}", ++serial_);
    const std::string filter = fmt::format(
        R"(<filter id="{}" x="-.5" y="-.5" width="2" height="2" color-interpolation-filters="sRGB">
           <feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>
           <feComponentTransfer result="edge"><feFuncA type="linear" slope="10" intercept="-.5"/>
           </feComponentTransfer><feFlood flood-color="{}"/><feComposite operator="in" in2="edge"/>
           <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>)",
        id, width / Reach, picture.string("outlineColor", Ink));
    parent.append_buffer(filter.data(), filter.size());
    setAttribute(group, "filter", "url(#" + id + ")");
    return group;
  }

 private:
  Box addLayer(pugi::xml_node parent, const Value& layer, const Context& context) {
    const auto at = pairOf(layer, "at", 0);
    const auto scale = pairOf(layer, "scale", 1);
    // The transform goes on a group inside the one with the effects, so an outline keeps its width
    // when the layer is scaled.
    pugi::xml_node placed = addEffects(parent, layer).append_child("g");
    setAttribute(placed, "transform",
                 fmt::format("translate({} {}) rotate({}) scale({} {})", at[0], at[1],
                             layer.number("rotate", 0), layer.flag("mirror") ? -scale[0] : scale[0],
                             scale[1]));
    return addPicture(placed, layer, context);
  }

  Box addGlyph(pugi::xml_node parent, const Value& picture) {
    const double size = picture.number("size", GlyphSize);
    pugi::xml_node image = parent.append_child("image");
    setAttribute(image, "href", std::string(GlyphScheme) + picture["emoji"].string());
    for (const char* corner : {"x", "y"}) image.append_attribute(corner) = -size / 2;
    for (const char* side : {"width", "height"}) image.append_attribute(side) = size;
    // A glyph is centred on the origin, and its box makes room for the outline: size 64 with an
    // outline of 2.5 reaches 35 each way, which gives {-35, -35, 70, 70}.
    const double reach = size / 2 + std::ceil(picture.number("outline", 0));
    return {-reach, -reach, 2 * reach, 2 * reach};
  }

  Box addFile(pugi::xml_node parent, const Value& path, Context& context) {
    const SourceFile file = plan_.sources.open(path.string(), path.place());
    const Place start{file.path, 1};
    try {
      // Parameters are filled into the text before it is parsed, so they can stand anywhere in the
      // markup.
      return addMarkup(parent, plan_.notation.interpolate(file.text, start, context.params), start,
                       context);
    } catch (const Error& error) {
      // The message already has its place, so the new error gets none. Nested files add a line
      // each, which leads from the faulty one back to the outermost.
      throw Error({}, fmt::format("{}\n  drawn from {}", error.what(), path.place().text()));
    }
  }

  Box addMarkup(pugi::xml_node parent, const std::string& markup, const Place& start,
                Context& context) {
    const auto placeAt = [&](std::ptrdiff_t offset) {
      return Place{start.file, start.line - 1 + SourceFile{{}, markup}.placeAt(offset).line};
    };
    pugi::xml_document source;
    if (const auto parsed = source.load_string(markup.c_str()); !parsed) {
      throw Error(placeAt(parsed.offset), std::string("bad SVG: ") + parsed.description());
    }
    // Offsets belong to the document just parsed, so the places are read before its content is
    // copied to the drawing.
    std::vector<Place> includePlaces;
    forEachElement(source.document_element(), [&](pugi::xml_node element) {
      if (isInclude(element)) includePlaces.push_back(placeAt(element.offset_debug()));
    });

    pugi::xml_node root = parent.append_copy(source.document_element());
    const Box box = root.name() == std::string_view("svg") ? turnIntoGroup(root) : Box{};
    // The ids are renamed last, so that references which the styles or the skin may have put in
    // are there to be renamed too.
    applyOwnStyles(root, start);
    context.skin.dress(root);
    keepIdsApart(root, context.renamedIds);

    // Gathered before any is filled: the content added below has had its own includes handled by
    // the nested call, and must not be visited again.
    std::vector<pugi::xml_node> includes;
    forEachElement(root, [&](pugi::xml_node element) {
      if (isInclude(element)) includes.push_back(element);
    });
    for (std::size_t i = 0; i < includes.size(); ++i) {
      const Value included = takeIncluded(includes[i], includePlaces[i], context);
      // The box of an included piece is dropped, so it has no effect on that of the file around
      // it.
      addLayer(includes[i], included, context);
    }
    return box;
  }

  static bool isInclude(pugi::xml_node element) {
    const std::string_view tag = element.name();
    return tag == "piece" || tag == "emoji";
  }

  static Box turnIntoGroup(pugi::xml_node root) {
    Box box;
    for (const auto number : splitAtAny(root.attribute("viewBox").value(), " ,")) {
      // atof() stops at the blank or comma after the number, so the piece needs no terminator of
      // its own.
      box.push_back(std::atof(number.data()));
    }
    if (box.size() != 4) {
      // Without four numbers in the viewBox, the size comes from width and height. If that leaves
      // no width, the box counts as unknown and another part of the picture may supply it.
      box = {0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
    }
    root.set_name("g");
    for (const char* name : {"width", "height", "viewBox", "xmlns"}) root.remove_attribute(name);
    // A piece looks the same wherever it is put: it takes no outline from its surroundings.
    if (!root.attribute("stroke")) setAttribute(root, "stroke", "none");
    return box[2] > 0 ? box : Box{};
  }

  // Left to the rasteriser, a <style> would leak into the other pieces.
  static void applyOwnStyles(pugi::xml_node root, const Place& place) {
    const auto isStyle = [](pugi::xml_node node) {
      return node.name() == std::string_view("style");
    };
    // The element is removed before the next search, which ends the loop. Its rules go on the
    // elements of this root and nowhere else.
    while (const pugi::xml_node style = root.find_node(isStyle)) {
      Skin own;
      own.addCss(style.text().get(), place);
      style.parent().remove_child(style);
      own.dress(root);
    }
  }

  // Two pieces may each have a gradient called "shine", or be the same piece in two skins.
  void keepIdsApart(pugi::xml_node root, std::map<std::string, std::string>& renamed) {
    std::vector<pugi::xml_attribute> references;
    std::multimap<std::string_view, pugi::xml_attribute> ids;
    forEachElement(root, [&](pugi::xml_node element) {
      if (const auto id = element.attribute("id")) ids.emplace(id.value(), id);
      for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!referenceOf(attribute).empty()) references.push_back(attribute);
      }
    });
    const std::string suffix = fmt::format("-{}", ++serial_);
    for (pugi::xml_attribute reference : references) {
      const std::string id = referenceOf(reference);
      // The piece's own id replaces an inherited one of the same name. It leaves the map before
      // its text changes, since the keys are views of that text. Further references find the new
      // name in renamed.
      if (auto own = ids.extract(id)) own.mapped() = (renamed[id] = id + suffix).c_str();
      // An id known neither here nor further out is left as written.
      if (!renamed.contains(id)) continue;
      std::string value = reference.value();
      if (value.starts_with('#')) value = "#" + renamed[id];
      replaceAll(value, "(#" + id + ")", "(#" + renamed[id] + ")");
      reference = value.c_str();
    }
  }

  // Turns a <piece> or an <emoji> into a group, and returns the picture that belongs in it.
  Value takeIncluded(pugi::xml_node element, const Place& place, const Context& context) {
    static const std::set<std::string_view> OfTheGroup = {
        "transform", "opacity", "id", "class", "style", "display", "clip-path", "mask", "filter"};
    static const std::set<std::string_view> OfThePicture = {"svg",  "css",     "show",
                                                            "hide", "outline", "outlineColor"};
    // Read now, because the element is renamed to a group below.
    const bool isGlyph = element.name() == std::string_view("emoji");
    Members picture;
    Members params;
    if (const auto of = element.attribute("of")) {
      // The attribute holds an expression, which may use the parameters of the surrounding
      // picture. What it gives is the base that the other attributes then override, parameters
      // included.
      picture = asObject(plan_.notation.evaluate(of.value(), place, context.params)).members();
      element.remove_attribute(of);
      if (const Value whole(picture); whole.find("params")) params = whole["params"].members();
    }
    // Copied, because the loop removes attributes from the element as it goes.
    const std::vector attributes(element.attributes_begin(), element.attributes_end());
    for (const pugi::xml_attribute attribute : attributes) {
      const std::string name = attribute.name();
      // These stay on the element and act on the whole group, outside the picture's own transform.
      if (OfTheGroup.contains(name)) continue;
      const Value value = attributeValue(attribute.value(), place);
      if (name == "fill" || name == "stroke") {
        setMember(picture, name, colorsOf(value));
      } else if (isGlyph || OfThePicture.contains(name)) {
        // An emoji takes its remaining attributes as members of the picture, a piece as parameters
        // for its markup. So size="40" sets the size of an emoji, but in a piece it fills in
        // whatever uses that parameter.
        setMember(picture, name == "glyph" ? "emoji" : name, value);
      } else {
        setMember(params, name, value);
      }
      element.remove_attribute(attribute);
    }
    element.set_name("g");
    setMember(picture, "params", Value(std::move(params), place));
    // Checks the names: an unknown attribute on an emoji fails here, at the line of the element.
    return asObject(Value(std::move(picture), place));
  }

  static Value colorsOf(const Value& list) {
    Members colors;
    // "leaf:green;stem:brown" gives leaf and stem a colour each. A bare "green" has one side and
    // fails.
    for (const std::string_view entry : splitAtAny(list.string(), ";")) {
      const auto sides = splitAtAny(entry, ":");
      if (sides.size() != 2) list.fail("expected \"name: colour; name: colour\"");
      colors.emplace_back(sides[0], Value(std::string(sides[1]), list.place()));
    }
    return {std::move(colors), list.place()};
  }

  Plan& plan_;
  int serial_ = 0;
};

int pixelsOf(double length, const Value& picture) {
  // The small allowance absorbs rounding noise, so that 30.0000000001 gives 30 pixels and not 31.
  // The limits are checked before the conversion to int, and also refuse an empty or negative
  // size.
  const double pixels = std::ceil(length - 1e-6);
  if (pixels < 1 || pixels > LargestTexture) {
    picture.fail(fmt::format("a picture can't be {} pixels across", pixels));
  }
  return int(pixels);
}

}  // namespace

Drawing compose(Plan& plan, std::string name, const Value& source, double density) {
  const Value picture = asObject(source);
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  Composer composer(plan);
  // The inner group gets its transform further down, once the content has told its box.
  pugi::xml_node placed = composer.addEffects(root, picture).append_child("g");
  const Box box = composer.addPicture(placed, picture, {});
  if (box.empty()) picture.fail(name + " needs a view");

  const auto scale = pairOf(picture, "scale", 1);
  const auto at = pairOf(picture, "at", 0);
  const bool mirror = picture.flag("mirror");
  Drawing drawing{.name = std::move(name),
                  .place = source.place(),
                  .width = pixelsOf(box[2] * scale[0] * density, picture),
                  .height = pixelsOf(box[3] * scale[1] * density, picture),
                  .keepsBox = picture.flag("tile") || picture.find("slices")};

  const Value* pivot = picture.find("pivot");
  // The pivot is a fraction of the box, the centre by default. In a box from 0 to 40, a pivot at
  // 10 is 0.25, or 0.75 when mirrored; at 80 pixels wide that is 20 or 60. The divisions are sound
  // because pixelsOf() has refused a box without width or height.
  const double across = pivot ? (pivot->numbers(2)[0] - box[0]) / box[2] : 0.5;
  drawing.pivotX = drawing.width * (mirror ? 1 - across : across);
  drawing.pivotY = drawing.height * (pivot ? (pivot->numbers(2)[1] - box[1]) / box[3] : 0.5);
  if (const Value* slices = picture.find("slices")) {
    auto& borders = drawing.slices.emplace();
    std::ranges::transform(slices->numbers(4), borders.begin(), [&](double border) {
      // Borders go from design units to whole pixels, and are clamped first so that the conversion
      // can't overflow. Those at 0 and 2 share the width, those at 1 and 3 the height.
      return int(std::clamp<double>(std::round(border * density), 0, LargestTexture));
    });
    if (borders[0] + borders[2] > drawing.width || borders[1] + borders[3] > drawing.height) {
      slices->fail("the slices are wider than the picture");
    }
  }

  setAttribute(
      placed, "transform",
      fmt::format("matrix({} 0 0 1 {} 0) translate({} {}) rotate({})", mirror ? -1 : 1,
                  mirror ? 2 * box[0] + box[2] : 0, at[0], at[1], picture.number("rotate", 0)));
  setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
  setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  setAttribute(root, "viewBox", fmt::format("{}", fmt::join(box, " ")));
  // Lets the box stretch to the pixel size exactly, as rounding up or an uneven scale may change
  // its proportions.
  setAttribute(root, "preserveAspectRatio", "none");
  root.append_attribute("width") = drawing.width;
  root.append_attribute("height") = drawing.height;
  std::ostringstream svg;
  document.save(svg, "", pugi::format_raw | pugi::format_no_declaration);
  drawing.svg = std::move(svg).str();
  return drawing;
}

std::uint64_t fingerprintOf(const std::vector<Drawing>& drawings, double density) {
  std::uint64_t hash = hashOf(fmt::to_string(density));
  for (const Drawing& d : drawings) {
    // These settings aren't all visible in the SVG, so they are hashed beside it; width and height
    // are part of its text. Borders are never negative, so the -1 keeps a drawing without slices
    // apart from one whose slices are 0.
    const std::string settings =
        fmt::format("{} {} {} {} {}", d.name, d.pivotX, d.pivotY, d.keepsBox,
                    fmt::join(d.slices.value_or(std::array{-1, 0, 0, 0}), " "));
    // Each hash seeds the next, so the order of the drawings counts as well.
    hash = hashOf(d.svg, hashOf(settings, hash));
  }
  return hash;
}

}  // namespace bake
