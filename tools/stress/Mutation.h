// Spoils a JSON document the way that disks, editors and servers do.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stress/Dice.h"

namespace pell::stress {

class Mutable {
 public:
  explicit Mutable(std::string json);

  // Cut short, garbled, emptied, or with values of the wrong type or size. None for a missing file.
  std::optional<std::string> mutated(Dice& dice) const;

 private:
  struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
  };
  // The places of the values that mean the same, such as one field of every row.
  struct Field {
    std::string name;
    std::vector<Span> spans;
  };

  using Edits = std::map<std::size_t, std::pair<std::size_t, std::string>>;  // start: length, text

  Edits oddValues(Dice& dice) const;
  Edits extremeNumbers(Dice& dice) const;
  std::string edited(const Edits& edits) const;
  std::string textAt(Span span) const { return json_.substr(span.start, span.length); }

  std::string json_;
  std::vector<Field> fields_;
};

}  // namespace pell::stress
