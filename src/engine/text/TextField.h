// A label that the keyboard types into. It shows its placeholder, greyed, while it is empty.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class TextField : public Label {
 public:
  explicit TextField(std::string placeholder = {}, TextStyle style = {});

  // One field at a time has the keyboard. Enter gives it up.
  void attachKeyboard();
  void detachKeyboard();
  bool hasKeyboard() const;

  virtual void insertText(std::string_view utf8);
  // Removes the last character, however many bytes it has.
  virtual void deleteBackward();

  void onText(std::string_view utf8) override;
  void onKeyReleased(Key key) override;

 protected:
  const std::string& shownText() const override;
  Color shownColor() const override;

 private:
  std::string placeholder_;
};

}  // namespace engine
