// Wordings, and names of nodes and pictures, that the panels and the popups share.
#pragma once

#include <string>
#include <string_view>

#include "core/text/TextId.h"

namespace pell {

enum class BuffForm;
enum class BuffKind;

namespace Text {
constexpr TextId CashName{21};
constexpr TextId PlayGames{26};
constexpr TextId ItemsOwned{105};
constexpr TextId WatchVideo{120};
constexpr TextId About{313};
constexpr TextId AutoDisplay{3003};
constexpr TextId GemBuff{3004};
constexpr TextId Swap{5034};
constexpr TextId Achievements{7201};
constexpr TextId VideoAchievements{7202};
constexpr TextId SignIn{7204};
}  // namespace Text

// The name of a node of one of several slots: "lock" and slot 0 give "lock1".
std::string slotName(std::string_view prefix, int slot, std::string_view suffix = {});

// "Lv.1.2A"
std::string levelText(double level);
// What a set of regulars pays at first.
std::string regularsBonusText(int percent);

// The face alone that goes with a portrait.
std::string smallIconOf(std::string portrait);

std::string buffIconOf(BuffKind kind);
// "+3", "+2.5%" or "-2s"; empty for a form that isn't one of these.
std::string buffValueText(BuffForm form, float value);

}  // namespace pell
