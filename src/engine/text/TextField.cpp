/*
 * Turns what is typed into edits of the label's text. The input handlers pass through insertText
 * and deleteBackward, which build a whole new string for setText, so an override of either also
 * changes typing. Who has the keyboard is asked of the director each time and not stored here.
 */
#include "engine/text/TextField.h"

#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
constexpr Color PlaceholderGrey = Color::hex(0x808080);
}

TextField::TextField(std::string placeholder, TextStyle style)
    : Label({}, std::move(style)), placeholder_(std::move(placeholder)) {}

void TextField::attachKeyboard() { director().giveKeyboardTo(this); }

void TextField::detachKeyboard() {
  // Without this check, a field that had already lost the keyboard would take it from the next
  // one.
  if (hasKeyboard()) director().giveKeyboardTo(nullptr);
}

bool TextField::hasKeyboard() const { return director().keyboardOwner() == this; }

void TextField::insertText(std::string_view utf8) { setText(text() + std::string(utf8)); }

void TextField::deleteBackward() {
  if (text().empty()) return;
  // "a한" has 4 bytes: from 3 this steps back over two continuing bytes to 1, which leaves "a".
  std::size_t last = text().size() - 1;
  while (last > 0 && continuesCharacter(text()[last])) --last;
  setText(text().substr(0, last));
}

void TextField::onText(std::string_view utf8) { insertText(utf8); }

void TextField::onKeyReleased(Key key) {
  if (key == Key::Backspace) deleteBackward();
  if (key == Key::Enter) detachKeyboard();
}

const std::string& TextField::shownText() const { return text().empty() ? placeholder_ : text(); }

Color TextField::shownColor() const { return text().empty() ? PlaceholderGrey : style().color; }

}  // namespace engine
