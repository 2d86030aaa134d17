// The layout files read so far, and the source of the captions that they name by number.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayoutData;
class TextBox;

class Layouts {
 public:
  // A file is read once. One that is missing or damaged is a recorded miss and none.
  std::shared_ptr<const LayoutData> get(std::string_view file);

  // Says how a caption's number becomes its text. Call it again when the language changes: the
  // captions that exist are rewritten, except those to which the game has given another text.
  void setCaptions(std::function<std::string(unsigned)> lookUp, std::string font);
  // Writes caption `id` into the box, now and after each `setCaptions`.
  void caption(const std::shared_ptr<TextBox>& box, unsigned id);

 private:
  struct Caption {
    std::weak_ptr<TextBox> box;
    unsigned id = 0;
    std::string written;
  };
  void write(Caption& caption) const;

  std::map<std::string, std::shared_ptr<const LayoutData>, std::less<>> files_;
  std::function<std::string(unsigned)> lookUp_;
  std::string font_;
  std::vector<Caption> captions_;
};

Layouts& layouts();

}  // namespace engine
