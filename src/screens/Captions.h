// Wordings and picture names that the panels and the popups share.
#pragma once

#include <string>

namespace pell {

enum class BuffForm;
enum class BuffKind;

// The face alone that goes with a portrait.
std::string smallIconOf(std::string portrait);

std::string buffIconOf(BuffKind kind);
// "+3", "+2.5%" or "-2s"; empty for a form that isn't one of these.
std::string buffValueText(BuffForm form, float value);

}  // namespace pell
