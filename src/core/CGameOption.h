// Named on/off options, and the frame rate, with which the world's fixed step always changes.
#pragma once

#include <array>
#include <string_view>

#include "core/Singleton.h"

namespace pell {

class CGameOption : public Singleton<CGameOption> {
 public:
  static constexpr std::string_view LowMode = "low_mode";

  void Init() {}
  // An unknown key is off.
  bool getOption(std::string_view key) const;
  void setOption(std::string_view key, bool on);
  // Runs faster while a finger scrolls or zooms the store.
  void setFPS(bool lowMode, bool active);
  void SaveOptionData() const;
  void LoadOptionData();

 private:
  struct Option {
    std::string_view key;
    bool on;
    bool stored = true;
  };

  std::array<Option, 12> options_{{
      {.key = "view_my_pic", .on = true, .stored = false},
      {.key = "alarm_kakao_receive", .on = true, .stored = false},
      {"sound_effect", true},
      {"sound_background", true},
      {LowMode, false},
      {"alarm_item_order", true},
      {"alarm_itme_time_out", false},
      {"alarm_challenge_time", false},
      {"alarm_all_itme_sale", false},
      {"alarm_cook_item_time", true},
      {"alarm_alba_reward", false},
      {"game_mate_recieve", true},
  }};
};

}  // namespace pell
