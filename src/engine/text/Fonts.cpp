/*
 * Turns a text and a font name into measured letters, each with the face that will draw it. A name
 * leads to a source, and a source to a face that is opened once and shared by all names with that
 * source. Each character tries the named face first, then the fallback, and ends as a gap when
 * neither has it. Redefining a font raises the revision, by which holders of older measurements
 * can tell that they are stale.
 */
#include "engine/text/Fonts.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/Misses.h"
#include "engine/system/Files.h"
#include "engine/text/Face.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float GapOfAMiss = 0.5f;

// Control codes, joiners and variation selectors.
bool takesNoRoom(char32_t c) {
  return c < U' ' || (c >= 0x200b && c <= 0x200f) || c == 0x2060 || (c >= 0xfe00 && c <= 0xfe0f) ||
         c == 0xfeff;
}

}  // namespace

struct Fonts::Library {
  std::map<std::string, Source, std::less<>> named;
  Source fallback;
  std::map<Source, std::unique_ptr<Face>> faces;  // opened on first use, and kept
  GlyphCache glyphs;

  Face* face(const Source& source) {
    if (source.file.empty()) return nullptr;
    // A face that fails to open stays as a null entry, so its miss is recorded once and the file
    // isn't tried again. Entries are not removed when a name is redefined, so the face pointers in
    // older letters stay valid.
    const auto [entry, isNew] = faces.try_emplace(source);
    if (isNew) {
      entry->second = Face::open(files().resolve(source.file), source.face);
      if (!entry->second) recordMiss("font", source.file);
    }
    return entry->second.get();
  }

  Letter letter(char32_t character, Face* preferred) {
    if (takesNoRoom(character)) return {character};
    if (const auto advance = preferred ? preferred->advance(character) : std::nullopt) {
      return {character, preferred, *advance};
    }
    Face* other = face(fallback);
    if (const auto advance = other ? other->advance(character) : std::nullopt) {
      return {character, other, *advance, true};
    }
    // With no face to ask, only the gap is left and no glyph is recorded.
    if (preferred || other) recordMiss("glyph", fmt::format("U+{:04X}", unsigned(character)));
    return {character, nullptr, GapOfAMiss};
  }
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

void Fonts::define(std::string name, Source source) {
  library_->named.insert_or_assign(std::move(name), std::move(source));
  ++revision_;
}

void Fonts::setFallback(Source source) {
  library_->fallback = std::move(source);
  ++revision_;
}

std::vector<Letter> Fonts::measure(std::string_view utf8, std::string_view font) {
  const auto named = library_->named.find(font);
  Face* preferred = named == library_->named.end() ? nullptr : library_->face(named->second);
  std::vector<Letter> letters;
  letters.reserve(utf8.size());
  for (const char32_t character : decodeUtf8(utf8)) {
    // The tab is swapped first, since as a control code it would take no room. A newline does pass
    // through as a letter without face or width, for the line breaker to find.
    const Letter letter = library_->letter(character == U'\t' ? U' ' : character, preferred);
    // Kerning belongs to a pair within one face and goes on the earlier letter: 0.6 em with a
    // kerning of -0.05 becomes 0.55.
    if (letter.face && !letters.empty() && letters.back().face == letter.face) {
      letters.back().advance += letter.face->kerning(letters.back().character, letter.character);
    }
    letters.push_back(letter);
  }
  return letters;
}

GlyphCache& Fonts::glyphs() { return library_->glyphs; }

}  // namespace engine
