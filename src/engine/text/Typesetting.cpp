#include "engine/text/Typesetting.h"

#include <algorithm>
#include <limits>

#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

// In ems, and the same for every face, so that a change of language moves nothing. Capitals
// and Han have their middle about this far above the baseline; Hangul hangs a little lower.
constexpr float LineHeight = 1.2f;
constexpr float MiddleAboveBaseline = 0.365f;
constexpr float HangulLift = 0.04f;

constexpr float ShrinkStep = 0.97f;
constexpr float SmallestShrink = 0.1f;
// A word that is too long shrinks this far before it is split.
constexpr float SmallestForWholeWords = 0.6f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

struct Block {
  std::vector<Line> lines;
  float shrink = 1;
  Size size;  // with the outline
};

Block blockAt(float shrink, std::span<const Letter> letters, const TextStyle& style, float width) {
  const float room = style.wraps ? (width / shrink - 2 * style.outline) / style.size : Unlimited;
  const auto longWords = shrink < SmallestForWholeWords ? LongWords::Split : LongWords::StickOut;
  Block block{breakLines(letters, room, longWords), shrink};
  if (block.lines.empty()) return block;
  const float widest = std::ranges::max(block.lines, {}, &Line::width).width;
  block.size = {(widest * style.size + 2 * style.outline) * shrink,
                (float(block.lines.size()) * LineHeight * style.size + 2 * style.outline) * shrink};
  return block;
}

Block fit(std::span<const Letter> letters, const TextStyle& style, Size box) {
  // A label that is given its own size back must not wrap or shrink for a rounding error.
  const float width = box.width > 0 ? box.width + 0.01f : Unlimited;
  const float height = box.height > 0 ? box.height : Unlimited;
  // The air above and below the letters, and the outline in it, may stick out of the box.
  const float air = (LineHeight - 1) * style.size + 2 * style.outline;
  for (float shrink = 1;; shrink *= ShrinkStep) {
    Block block = blockAt(shrink, letters, style, width);
    const bool fits = block.size.width <= width && block.size.height - air * shrink <= height;
    if (fits || shrink < SmallestShrink) return block;
  }
}

bool isHangul(const Letter& letter) {
  return letter.character >= U'가' && letter.character <= U'힣';
}

float offsetFor(Align align, float slack) {
  if (align == Align::Middle || slack < 0) return slack / 2;
  return align == Align::Start ? 0 : slack;
}

}  // namespace

Typeset typeset(std::span<const Letter> letters, const TextStyle& style, Size box) {
  if (!(style.size > 0)) return {.size = box};
  const Block block = fit(letters, style, box);
  Typeset result{.size = {box.width > 0 ? box.width : block.size.width,
                          box.height > 0 ? box.height : block.size.height},
                 .shrink = block.shrink};

  const float em = style.size * block.shrink;
  const float outline = style.outline * block.shrink;
  const float top =
      result.size.height - offsetFor(style.down, result.size.height - block.size.height) - outline;
  float baseline = top - (LineHeight / 2 + MiddleAboveBaseline) * em;
  for (const Line& line : block.lines) {
    float x = outline + offsetFor(style.across, result.size.width - 2 * outline - line.width * em);
    const float y = baseline + (std::ranges::any_of(line.letters, isHangul) ? HangulLift * em : 0);
    for (const Letter& letter : line.letters) {
      if (letter.face && letter.character != U' ') result.letters.push_back({letter, {x, y}});
      x += letter.advance * em;
    }
    baseline -= LineHeight * em;
  }
  return result;
}

}  // namespace engine
