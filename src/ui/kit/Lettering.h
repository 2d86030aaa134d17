// The labels that the kit's bars, buttons and rows have in common.
#pragma once

#include "core/text/CStringUtil.h"

namespace pell {

inline constexpr engine::Color KitCream{255, 255, 204};

struct Lettering {
  float size = 0;
  engine::Color color = KitCream;
  engine::Align across = engine::Align::Middle;
  float strokeWidth = 0;
  engine::Color stroke = engine::Black;

  // Adds a label in this style, centred on `at`. An empty box follows the text.
  CStringUtil::LabelPtr write(engine::Node& parent, std::string text, engine::Point at,
                              engine::Size box = {}) const {
    auto label = parent.add(CStringUtil::getInstance().createLabelStroke(
        std::move(text), size, color, stroke, strokeWidth));
    label->setAlignment(across, engine::Align::Start);
    label->setSize(box);
    label->setPosition(at);
    return label;
  }
};

}  // namespace pell
