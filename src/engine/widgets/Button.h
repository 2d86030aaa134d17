// A widget with a nine-slice picture for each of its states. It swallows touches from the start;
// without pictures it is an invisible touch area. Its children sink with it while it is pressed
// and are dulled while it is disabled.
#pragma once

#include "engine/graphics/Pictures.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  explicit Button(Size size = {});

  // A state without a picture shows the normal one. A button without a size takes the picture's.
  void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled);
  void setEnabled(bool enabled) override;

  // A name for the handler, by which one listener can tell several buttons apart.
  const std::string& callbackName() const { return callbackName_; }
  void setCallbackName(std::string name) { callbackName_ = std::move(name); }
  // Hears of each tap, after the touch and tap listeners; the code is the touch phase's number.
  void setEventListener(std::function<void(Widget&, int code)> listener);

  void render(Canvas& canvas, const DrawState& parentState) override;

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;
  void report(TouchPhase phase) override;

 private:
  PicturePtr normalPicture_;
  PicturePtr pressedPicture_;
  PicturePtr disabledPicture_;
  Color undulledTint_;  // of the drawing pass under way
  std::string callbackName_;
  std::function<void(Widget&, int)> eventListener_;
};

}  // namespace engine
