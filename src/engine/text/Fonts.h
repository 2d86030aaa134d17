// The font files behind font names, and the face that supplies the glyphs they lack.
#pragma once

#include <string>

namespace engine {

class Fonts {
 public:
  // A font file, found through the search paths, and the face's index within it.
  struct Source {
    std::string file;
    int face = 0;
  };

  void define(std::string name, Source source);
  // The face of the empty and of unknown names, and of any glyph that another font lacks.
  void setFallback(Source source);
};

Fonts& fonts();

}  // namespace engine
