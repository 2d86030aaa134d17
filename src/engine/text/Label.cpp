/*
 * Draws a text in a box, laying it out only when its size or its letters are asked for. Changes to
 * the text, the box or most of the style just mark the layout as stale, and a change of the fonts'
 * revision does the same. Painting skips a label outside the canvas, picks one raster size for its
 * glyphs, then draws them in up to three layers from back to front: drop, outline and face.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typesetting.h"

namespace engine {
namespace {

// Headings and outlined letters are thickened by this many ems, to stand out from body text. The
// fallback's dense characters would only clog.
constexpr float Thickening = 0.02f;
constexpr float SmallestHeading = 23;

}  // namespace

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
  setAnchor({0.5f, 0.5f});
  setText(std::move(text));
}

Label::~Label() = default;

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  forgetLayout();
  // A missing glyph must be on record even in a run that draws nothing.
  if (std::ranges::any_of(text_, [](char byte) { return byte & 0x80; })) {
    // The letters are thrown away; measuring is what records the misses. Pure ASCII text skips
    // this.
    fonts().measure(text_, style_.font);
  }
}

void Label::setText(std::string text, std::string_view font) {
  if (text == text_) return;
  // The font goes first, so that the new text is measured with it.
  setFont(font);
  setText(std::move(text));
}

void Label::setStyle(TextStyle style) {
  style_ = std::move(style);
  forgetLayout();
}

void Label::setFont(std::string_view font) {
  if (font == style_.font) return;
  style_.font = font;
  forgetLayout();
}

void Label::setOutline(Color color, float width) {
  style_.outlineColor = color;
  style_.outline = width;
  forgetLayout();
}

void Label::setAlignment(Align across, Align down) {
  style_.across = across;
  style_.down = down;
  forgetLayout();
}

void Label::setSize(Size box) {
  // This compares the box that was set, not `size()`, which may be the layout's and would force
  // one to be made.
  if (box == Node::size()) return;
  Node::setSize(box);
  forgetLayout();
}

Size Label::size() const { return Node::size().empty() ? layout().size : Node::size(); }

const Typeset& Label::layout() const {
  // The fonts' revision starts at 1, so the 0 left by `forgetLayout` doesn't match it. The
  // typesetter gets `Node::size()`, because `size()` may call back into this method.
  if (fontsRevision_ != fonts().revision()) {
    layout_ = std::make_unique<Typeset>(
        typeset(fonts().measure(shownText(), style_.font), style_, Node::size()));
    fontsRevision_ = fonts().revision();
  }
  return *layout_;
}

void Label::paint(Canvas& canvas, const DrawState& state) {
  const auto [width, height] = size();
  // Outlines and drops can leave the box, so the visibility test allows an extra font size plus
  // the drop on each side.
  const float reach = style_.size + style_.drop;
  if (!canvas.shows(
          state.transform.bound({-reach, -reach, width + 2 * reach, height + 2 * reach}))) {
    return;
  }

  const Typeset& text = layout();
  const float em = style_.size * text.shrink;
  const float scale = std::max(state.transform.xAxis.length(), state.transform.yAxis.length());
  // An em of 20 units at scale 1 and 1.5 pixels to the unit is 30 pixels, for which the cache
  // picks 56.
  const int pixelsPerEm = GlyphCache::rasterSize(em * scale * canvas.pixelsPerUnit());
  GlyphCache& glyphs = fonts().glyphs();
  const auto drawLetters = [&](Color color, float lowered, float growth, float fallbackGrowth) {
    const DrawState inked{state.transform, state.tint * color};
    const int grown[] = {GlyphCache::growthOf(growth, pixelsPerEm),
                         GlyphCache::growthOf(fallbackGrowth, pixelsPerEm)};
    for (const auto& [letter, pen] : text.letters) {
      // The reference is good only until the next `glyph` call, so each picture is drawn at once.
      const auto& [picture, box] =
          glyphs.glyph({letter.face, letter.character, pixelsPerEm, grown[letter.fromFallback]});
      canvas.picture(
          picture,
          {pen.x + box.x * em, pen.y - lowered + box.y * em, box.width * em, box.height * em},
          inked);
    }
  };

  const float outline = style_.outline / style_.size;
  if (style_.drop != 0)
    drawLetters(style_.outlineColor, style_.drop * text.shrink, outline, outline);
  if (outline > 0) drawLetters(style_.outlineColor, 0, outline, outline);
  const bool heading = style_.size >= SmallestHeading;
  // An outline of 1 on size 20 is 0.05 em, so the letters grow by 0.0125 em. Small text without an
  // outline isn't thickened, and neither are fallback letters at any size.
  drawLetters(shownColor(), 0, heading ? Thickening : std::min(Thickening, outline / 4), 0);
}

}  // namespace engine
