// The kinds of characters, and the names of what they do and feel.
#pragma once

#include <string_view>

namespace pell {

// Tables hold the numbers.
enum class CharType {
  Customer = 0,
  Clerk = 1,
  RegularGuest = 2,
  Helper = 5,  // this and the next would belong to the store, like its clerks; nothing makes them
  Pet = 6,
  Stroller = 7,
  PasserBy = 8,
  GiftGuest = 10,
  TipGuest = 11,
};

enum class Emotion { None = 0, Smile = 1, Annoyed = 2, Crown = 3, Siren = 4, Roulette = 5 };

// The animations of a character's record.
namespace CharAction {
constexpr std::string_view Idle = "idle";
constexpr std::string_view Walk = "walk";
constexpr std::string_view Find = "find";
constexpr std::string_view Get = "get";
constexpr std::string_view Cook = "cook";
constexpr std::string_view Eat = "eat";
constexpr std::string_view Sit = "sit";
constexpr std::string_view Success = "success";
constexpr std::string_view Fail = "fail";
constexpr std::string_view Invoke = "invoke";
}  // namespace CharAction

// The z orders within a character.
namespace CharLayer {
constexpr int Figure = 1;
constexpr int OverHead = 3;
constexpr int Balloon = 4;
}  // namespace CharLayer

}  // namespace pell
