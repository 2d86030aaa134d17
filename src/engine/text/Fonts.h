// The font files behind font names, and the face that supplies the glyphs they lack.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Face;
class GlyphCache;

// A character of a text, measured.
struct Letter {
  char32_t character = 0;
  Face* face = nullptr;  // none when there is nothing to draw
  float advance = 0;     // to the next letter, in ems
  bool fromFallback = false;
};

class Fonts {
 public:
  // A font file, found through the search paths, and the face's index within it.
  struct Source {
    std::string file;
    int face = 0;

    auto operator<=>(const Source&) const = default;
  };

  Fonts();
  ~Fonts();

  void define(std::string name, Source source);
  // The face of the empty and of unknown names, and of any glyph that another font lacks.
  void setFallback(Source source);
  // Changes with each of the two above; what was measured before is then out of date.
  unsigned revision() const { return revision_; }

  // A character that no face has is a recorded miss and leaves a gap.
  std::vector<Letter> measure(std::string_view utf8, std::string_view font);
  GlyphCache& glyphs();

 private:
  struct Library;
  std::unique_ptr<Library> library_;
  unsigned revision_ = 1;
};

Fonts& fonts();

}  // namespace engine
