/*
 * Reads layout files on demand and remembers the outcome, and fills text boxes with captions
 * looked up by number. Each box is held weakly beside the text last written to it, and `write`
 * goes ahead only while the box still shows that text.
 */
#include "engine/layout/Layouts.h"

#include "engine/base/Misses.h"
#include "engine/layout/LayoutFile.h"
#include "engine/system/Files.h"
#include "engine/widgets/TextBox.h"

namespace engine {

std::shared_ptr<const LayoutData> Layouts::get(std::string_view file) {
  auto known = files_.find(file);
  if (known == files_.end()) {
    auto data = decodeLayout(files().read(file).value_or(""));
    known =
        files_.emplace(file, data ? std::make_shared<LayoutData>(std::move(*data)) : nullptr).first;
  }
  // A failed file stays in the map as null, so it isn't read again, but each request for it counts
  // as a miss.
  if (!known->second) recordMiss("layout", file);
  return known->second;
}

void Layouts::setCaptions(std::function<std::string(unsigned)> lookUp, std::string font) {
  lookUp_ = std::move(lookUp);
  font_ = std::move(font);
  for (Caption& caption : captions_) write(caption);
}

void Layouts::caption(const std::shared_ptr<TextBox>& box, unsigned id) {
  // Rows come and go by the dozen: forget the dead ones rather than grow.
  if (captions_.size() == captions_.capacity()) {
    std::erase_if(captions_, [](const Caption& caption) { return caption.box.expired(); });
  }
  // The box's present text passes as already written, so the first write isn't refused.
  write(captions_.emplace_back(Caption{box, id, box->text()}));
}

void Layouts::write(Caption& caption) const {
  const auto box = caption.box.lock();
  if (!box || !lookUp_ || box->text() != caption.written) return;
  caption.written = lookUp_(caption.id);
  box->setFont(font_);
  box->setText(caption.written);
}

}  // namespace engine
