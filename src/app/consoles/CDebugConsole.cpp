/*
 * Draws a shaded square in the top left of the window with an input line and a log, and offers
 * commands that act directly on the ground, the characters and the shared settings. Output formats
 * a line and puts it at the front of a bounded queue, and redraw copies the queue onto the labels.
 * The labels are made the first time the console is shown; until then output is only stored.
 */
#include "app/consoles/CDebugConsole.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "characters/CCharMgr.h"
#include "core/CGameShare.h"
#include "core/util/Numbers.h"
#include "engine/graphics/Shapes.h"
#include "ui/movie/EditTarget.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

constexpr float Side = 400;
constexpr float LineHeight = 15;
constexpr float InputHeight = 16;
constexpr float FirstLineY = 605;
constexpr std::size_t Lines = 25;
constexpr Color Shade{0, 0, 0, 128};

// Text that doesn't start with a number gives 0, and what follows a number is ignored: "12abc"
// gives 12. The words "inf" and "nan" are numbers to strtod.
double numberOf(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

float panelBottom() { return CGameShare::getInstance().windowSize.height - Side; }

// The corners run round the box from the bottom left, so each neighbouring pair is one edge.
std::vector<Point> cornersOf(const Rect& box) {
  return {box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
}

}  // namespace

CDebugConsole::CDebugConsole() {
  setVisible(false);
  const auto panel = add(create<Shapes>(), -1);
  panel->addPolygon(cornersOf({0, panelBottom(), Side, Side}), Shade);
  const auto frame = cornersOf({0, panelBottom(), Side, InputHeight});
  for (std::size_t i = 0; i < frame.size(); ++i) {
    // The remainder joins the last corner to the first: with four corners, i = 3 leads back to 0.
    panel->addLine(frame[i], frame[(i + 1) % frame.size()], 1, White);
  }
}

void CDebugConsole::show() {
  setVisible(!visible());
  if (!visible()) return;
  // The labels are made once and kept. Each opening starts with an empty input line, while the
  // history and the output stay.
  if (!inputLabel_) {
    inputLabel_ = addLine(panelBottom());
    for (std::size_t i = 0; i < Lines; ++i) {
      outputLabels_.push_back(addLine(FirstLineY - LineHeight * static_cast<float>(i)));
    }
  }
  input_.clear();
  redraw();
}

// setInput stores text without drawing it; this call brings it onto the label.
void CDebugConsole::keyDown(char /*key*/) {
  if (visible()) redraw();
}

void CDebugConsole::Enter() {
  history_.push_back(input_);
  input_.clear();
  redraw();
}

void CDebugConsole::Output(const char* format, ...) {
  std::va_list values, measured;
  va_start(values, format);
  va_copy(measured, values);
  // The first pass only measures. It needs its own copy of the arguments, because a va_list can't
  // be read twice. A formatting error returns a negative length, which becomes an empty line.
  std::string line(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
  std::vsnprintf(line.data(), line.size() + 1, format, values);
  va_end(measured);
  va_end(values);

  output_.push_front(std::move(line));
  // One line comes in per call, so dropping one is enough. redraw relies on this limit, since it
  // has one label for each line.
  if (output_.size() > Lines) output_.pop_back();
  redraw();
}

void CDebugConsole::CommandFrame(const std::string& parameter) {
  int& frameSet = CGameShare::getInstance().frameSet;
  frameSet = saturate(numberOf(parameter));
  Output("> Frame Set : %d", frameSet);
}

void CDebugConsole::CommandEditPos(const std::string& /*parameter*/) {
  // The target is held weakly, so when none is set or it has gone, nothing is printed.
  if (const NodePtr target = EditTarget::getInstance().node.lock()) {
    Output("> Edit position %f, %f", target->position().x, target->position().y);
  }
}

void CDebugConsole::CommandBack(const std::string& parameter) {
  CGroundMgr::getInstance().setOutSideBack(saturate(numberOf(parameter)));
}

void CDebugConsole::CommandCreateCharacter(const std::string& parameter) {
  const int uid = saturate(numberOf(parameter));
  CCharMgr::getInstance().Create(static_cast<unsigned>(uid));
  Output("> Create Character : %d", uid);
}

void CDebugConsole::CommandZoom(const std::string& parameter) {
  // The parameter counts in tenths: "15" gives a zoom of 1.5.
  const auto zoom = static_cast<float>(numberOf(parameter) / 10);
  // A ground of no size can neither be seen nor touched.
  if (!std::isfinite(zoom) || zoom <= 0) return;
  CGroundMgr::getInstance().setZoom(zoom, {});
  Output("> zoom!!");
}

void CDebugConsole::CommandSaveStore(const std::string& name) {
  if (!name.empty() && CGroundMgr::getInstance().saveStore(name)) {
    Output("> Be success to save : %s", name.c_str());
  }
}

std::string CDebugConsole::getParameter(const std::string& line) {
  const std::size_t space = line.find(' ');
  return space == line.npos ? "" : line.substr(space + 1);
}

// Each round takes the first word and keeps the rest: "a b c" with 2 splits gives "b". Asking past
// the last word, or for 0 splits, gives an empty string, and two spaces in a row enclose an empty
// word.
std::string CDebugConsole::getParameter(std::string line, int splits) {
  std::string word;
  for (; splits > 0; --splits) {
    word = getCommand(line);
    line = getParameter(line);
  }
  return word;
}

std::shared_ptr<Label> CDebugConsole::addLine(float y) {
  auto label = add(create<Label>());
  label->setSize({Side, LineHeight});
  label->setAnchor({0, 0});
  label->setY(y);
  return label;
}

void CDebugConsole::redraw() {
  if (!inputLabel_) return;
  inputLabel_->setText(input_);
  for (std::size_t i = 0; i < output_.size(); ++i) outputLabels_[i]->setText(output_[i]);
}

}  // namespace pell
