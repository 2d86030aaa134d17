/*
 * Turns a balloon look into the pictures, places and motion it is made of. The table holds one
 * recipe for each look that shows something, and a short list maps repeated numbers onto those
 * looks. recipeOf goes through the list first and then the table, and a look found in neither
 * yields no recipe, which makes CDecoBalloon hide itself. The recipes are constants, so a new look
 * that needs no new kind of part is just another table entry.
 */
#include "world/decorations/balloons/BalloonRecipe.h"

#include <algorithm>

#include "core/CGameShare.h"

namespace pell {
namespace {

using Look = BalloonLook;
using Bar = BalloonRecipe::Bar;
using enum BalloonRecipe::Motion;

// Plain, Timed and Asking are pictures, whereas Corner and AskedFor are places, so they belong in
// the second field of a Placed.
constexpr std::string_view Plain = "alba_balloon_bg";
constexpr std::string_view Timed = "alba_balloon_progress_bg";
constexpr std::string_view Asking = "deco_balloon_help";
constexpr std::string_view Corner = "alba_touch_icon";
constexpr std::string_view AskedFor = "ui_deco_balloon_help_icon";

constexpr Bar BuildBar{"deco_balloon_build_bar.png", "", "ui_deco_balloon_build_bar"};
constexpr Bar Gauge{"deco_balloon_gauge_bar.png", "deco_balloon_gauge_border.png",
                    "ui_deco_balloon_build_item_bar"};
// The last field makes the bar fill clockwise instead of from left to right.
constexpr Bar Ring{"target_gauge.png", "", "ui_deco_balloon_soldout_progress", true};
constexpr Bar BlueBar{"alba_progress_bar_b.png", "", "alba_progress"};
constexpr Bar RedBar{"alba_progress_bar_r.png", "", "alba_progress"};

struct Entry {
  Look look;
  BalloonRecipe recipe;
};

// A field left out keeps its default: touchable, still, and with no bar, clock, icon, front
// picture or rays. None and Hidden have no entry, and that is what hides the balloon. raysZ is a
// depth among the balloon's parts, with the background at 0 and the front picture at 5: the 4 of
// PartTimerRewardWait puts the rays behind the front picture, and the -1 of RewardWait puts them
// behind the background.
constexpr Entry Recipes[] = {
    {Look::Empty, {.background = "deco_balloon_empty", .motion = HopOutOfStep}},
    {Look::NoStock, {.background = "deco_balloon_no_stock", .motion = HopOutOfStep}},
    {Look::Delivery, {.background = "deco_balloon_delivery"}},
    {Look::Building, {.background = "deco_balloon_build", .touchable = false, .bar = BuildBar}},
    {Look::Gauge, {.touchable = false, .bar = Gauge}},
    {Look::NoEnergy, {.background = "deco_balloon_no_energy", .bar = Gauge}},
    {Look::Making, {.background = "deco_balloon_making"}},
    {Look::SoldOut,
     {.background = "deco_balloon_soldout",
      .bar = Ring,
      .icon = {"deco_balloon_soldout_bonus.png", "ui_deco_balloon_soldout_icon"}}},
    {Look::Roulette, {.background = "balloon_checkout_roulette", .touchable = false}},
    {Look::MakingFailed,
     {.background = "deco_balloon_making",
      .front = {"deco_balloon_x.png", "ui_deco_balloon_making_x"}}},
    {Look::TouchableGauge, {.bar = Gauge}},
    {Look::MachineCoin, {.background = "deco_balloon_machine_coin"}},
    {Look::Crying, {.background = "balloon_cry"}},
    {Look::Help, {.background = Asking}},
    {Look::ClerkPlace, {.background = "clerk_place_arrow"}},
    {Look::OfflineSeller, {.background = "offseller_01"}},
    {Look::Target, {.background = "balloon_homeless_target"}},
    {Look::PartTimerVacant, {.background = "alba_balloon_empty"}},
    {Look::PartTimerSlot, {.background = "alba_balloon_slot", .motion = Hop}},
    {Look::PartTimerConfirm, {.background = Plain, .front = {"alba_balloon_icon_confirm", Corner}}},
    {Look::PartTimerConfirmWait,
     {.background = Plain, .front = {"alba_balloon_icon_confirm_wait.png", Corner}}},
    {Look::PartTimerWorking, {.background = Timed, .bar = BlueBar, .clock = true}},
    {Look::PartTimerRewardWait,
     {.background = Timed,
      .touchable = false,
      .bar = RedBar,
      .clock = true,
      .front = {"alba_balloon_icon_reward_wait.png", Corner},
      .raysZ = 4}},
    {Look::PartTimerReward,
     {.background = Timed,
      .bar = RedBar,
      .clock = true,
      .front = {"alba_balloon_icon_reward.png", Corner},
      .motion = FrontHop}},
    {Look::Reward, {.background = "alba_balloon_reward.png", .motion = Hop}},
    {Look::RewardWait, {.background = "alba_balloon_reward_wait.png", .raysZ = -1}},
    {Look::PartTimerFailed,
     {.background = Plain, .front = {"alba_balloon_icon_reward_fail.png", Corner}}},
    {Look::Blank, {.background = Plain}},
    {Look::Smell, {.background = "effect_smell"}},
    {Look::PetWaiting, {.background = "pet_effect_waiting"}},
    {Look::PetTouch, {.background = "pet_btn_touch"}},
    {Look::PetExpired, {.background = "pet_btn_expire"}},
    {Look::Swap, {.background = "deco_balloon_swap"}},
    {Look::HelpCoin, {.background = Asking, .icon = {"icon_coin_40.png", AskedFor}}},
    {Look::HelpEnergy, {.background = Asking, .icon = {"icon_energy_40.png", AskedFor}}},
    {Look::HelpLoading,
     {.background = Asking,
      .touchable = false,
      .icon = {"loading_circle.png", AskedFor},
      .motion = IconSpin}},
    {Look::ManufactureEmpty,
     {.background = Plain, .icon = {"status_manufacture_empty_stock.png", "alba_thumnail_image"}}},
    {Look::ManufactureStock,
     {.background = Plain, .front = {"icon_stock_32.png", Corner}, .motion = FrontHop}},
    {Look::FriendHelp,
     {.background = Timed,
      .touchable = false,
      .front = {"status_balloon_friend_help.png", Corner}}},
};

// The numbers that have no look of their own.
constexpr std::pair<int, Look> Repeats[] = {
    {11, Look::SoldOut}, {17, Look::Help}, {30, Look::Reward},
    {40, Look::Blank},   {41, Look::Help}, {42, Look::Help},
    {43, Look::Help},    {45, Look::Help}, {47, Look::PartTimerWorking},
};

}  // namespace

// The numbers in Repeats have no name in BalloonLook but can still arrive through a cast. 47, for
// one, becomes PartTimerWorking before the table is searched. No replacement is itself a repeated
// number, so going on through the list changes nothing more.
std::optional<BalloonRecipe> recipeOf(BalloonLook look) {
  for (const auto& [number, same] : Repeats) {
    if (look == Look{number}) look = same;
  }
  const auto found = std::ranges::find(Recipes, look, &Entry::look);
  // The recipe is copied, but its string views point to literals and stay valid.
  return found == std::end(Recipes) ? std::nullopt : std::optional(found->recipe);
}

// Made on each call, since the font name is read from CGameShare at run time and can't be one of
// the constants above.
engine::TextStyle balloonTimeStyle() {
  return {.font = CGameShare::getInstance().fontName,
          .size = 16,
          .outline = 2,
          .outlineColor = engine::Color::hex(0x4a2a1a)};
}

}  // namespace pell
