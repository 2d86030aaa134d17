/*
 * Hangs a log panel and its button on a layer it is given, and keeps the log as one string shown
 * by one label. SetLayer has to come first: it builds the nodes and empties the log, so lines
 * pushed earlier are lost. The panel's position is the only record of whether it is open.
 */
#include "app/consoles/VQConsole.h"

#include "core/CGameShare.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Menu.h"

namespace pell {

using namespace engine;

namespace {

constexpr int PanelTag = 99'999;
constexpr int PanelZ = 99'999;
constexpr int LogTag = 123;
constexpr int LogZ = 124;
constexpr int MostLines = 31;
constexpr float FieldSize = 18;
constexpr Color Glass{200, 200, 200, 100};

Point topLeft() { return {0, CGameShare::getInstance().windowSize.height}; }

// In the top right corner, with room for so many others to its right.
NodePtr cornerButton(float others, std::function<void()> pressed) {
  const auto button = create<MenuItem>(create<Sprite>("Icon-Small.png"));
  // The anchor makes this the button's right edge: with 0 others it touches the window's edge,
  // with 1 it stands one button width further left.
  const float right = CGameShare::getInstance().windowSize.width - others * button->size().width;
  button->setAnchor({1, 1});
  button->setPosition({right, topLeft().y});
  button->setCallback([pressed = std::move(pressed)](MenuItem&) { pressed(); });
  return create<Menu>(std::vector{button});
}

void hang(Node& node, Point corner) {
  node.setAnchor({0, 1});
  node.setPosition(corner);
}

}  // namespace

void VQConsole::SetLayer(Node& layer) {
  removePanel();
  log_.clear();
  lines_ = 0;

  panel_ = layer.add(create<ColorLayer>(Glass), PanelZ);
  panel_->setTag(PanelTag);
  panel_->setPosition(topLeft());
  panel_->setCascading(false);
  panel_->add(cornerButton(1, [this] { PushLabelBtt(); }));
  // The toggle hangs on the layer and not on the panel, so it stays in reach while the panel is
  // out of sight. Both callbacks hold `this`, which is why the destructor takes the nodes away.
  toggle_ = layer.add(cornerButton(0, [this] { KeybordUp(); }), 1);

  field_ = panel_->add(create<TextField>("", TextStyle{"Thonburi-Bold", FieldSize}), 1);
  hang(*field_, topLeft());
  const TextStyle logStyle{.font = "AppleGothic", .size = 12, .across = Align::Middle};
  label_ = panel_->add(create<Label>("", logStyle), LogZ);
  label_->setTag(LogTag);
  hang(*label_, topLeft() - Point{0, FieldSize});
  ConsoleLog("");
}

void VQConsole::PushLabel(const std::string& text) {
  log_ = text + "\n" + log_;
  if (lines_ < MostLines) {
    ++lines_;
  } else {
    // Each push adds one line break, so cutting from the last break keeps their number at 31. The
    // first cut takes only the closing break; later ones take the oldest line with it. A text with
    // breaks of its own still counts as one line.
    log_.erase(log_.rfind('\n'));
  }
  if (label_) label_->setText(log_);
}

void VQConsole::PushLabelBtt() {
  if (!field_) return;
  ConsoleLog(field_->text());
  field_->setText("");
}

void VQConsole::KeybordUp() {
  if (!panel_) return;
  // An exact comparison works because the waiting position is set from the same topLeft().
  const bool away = panel_->position() == topLeft();
  panel_->setPosition(away ? Point{} : topLeft());
  away ? field_->attachKeyboard() : field_->detachKeyboard();
}

void VQConsole::removePanel() {
  // toggle_ is set together with panel_, so one test covers both.
  if (!panel_) return;
  panel_->detach();
  toggle_->detach();
}

}  // namespace pell
