/*
 * Pins down the small helpers for numbers, times, texts and files at their edges: amounts too big
 * for the notation, placeholders that don't fit, broken UTF-8 and symbolic links. The helpers are
 * called directly, and just the duration test needs a runtime, for its text table and its clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Calendar.h"
#include "core/util/FileUtil.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "core/util/Strings.h"
#include "support/SingletonRuntime.h"

using namespace pell;

TEST(Format, MoneyStaysWithinTheLettersWhateverTheAmount) {
  const std::pair<double, const char*> cases[] = {
      {999.9, "999"},      {1000, "1.0A"},         {999'999, "1000.0A"}, {5e6, "5.0B"},
      {1e12, "1.0D"},      {2.5e78, "2.5Z"},       {1e300, "999.9Z"},    {INFINITY, "999.9Z"},
      {std::nan(""), "0"}, {-1e300, "-2147483648"}};
  // Each letter stands for three more digits, so Z, the 26th, is 10 to the 78th. The letter is
  // chosen before rounding: 999,999 is 999.999 A and shows as 1000.0A.
  for (const auto& [amount, text] : cases) EXPECT_EQ(money2String(amount), text);
  EXPECT_EQ(insertComma(999), "999");
  EXPECT_EQ(insertComma(4'294'967'295u), "4,294,967,295");
  // Converting a double that doesn't fit an int is undefined in C++, so the value is clamped to
  // the range first.
  EXPECT_EQ(saturate(1e30), INT_MAX);
  EXPECT_EQ(saturate<unsigned>(-3), 0u);
}

TEST(Format, Durations) {
  support::SingletonRuntime runtime;
  runtime.put("Table/LocalizeTextTable.json", R"([{"UID": 106, "koreaString": ["", "h"]}])");
  LocalizeTextManager::getInstance().LoadData();
  EXPECT_EQ(MakeTimeString(3599), "59:59");
  EXPECT_EQ(MakeTimeString(360'000), "100:00:00");
  EXPECT_EQ(MakeTimeStringEx(61), "00:01:01");
  // 7300 seconds are two full hours; the rest is dropped and the unit comes from text 106.
  EXPECT_EQ(MakeTimeStringForBuff(7300), "02:h");

  runtime.restart(changeAbsTime(2025, 1, 14) + 22 * 3600 + 58 * 60 + 30);
  // From 22:58:30 midnight is 1:01:30 away, and the text shows one second less.
  EXPECT_EQ(MakeTimeStringRemainForMidnight(), "01:01:29");
}

TEST(Strings, ATextWithTheWrongPlaceholdersShowsAsItStands) {
  EXPECT_EQ(fillPlaceholders("%s: %d%%", {"Lv", 3}), "Lv: 3%");
  // In turn: a wrong type, an unknown placeholder, one too many, none for the value, and a percent
  // sign with nothing after it.
  for (const char* text : {"%s left", "%n", "%d and %d", "none", "cut %"}) {
    EXPECT_EQ(fillPlaceholders(text, {3}), text);
  }
}

TEST(Strings, CutsAndReplacesWithoutReadingPastTheEnd) {
  // Four characters exceed the limit of 3, so two stay before the dots. The count is in
  // characters, not bytes.
  EXPECT_EQ(strLastInsertComma("가나다라", 3), "가나...");
  EXPECT_EQ(strLastInsertComma("가나다", 3), "가나다");
  // This byte announces a three-byte character, but no valid bytes follow, so each counts as one
  // character.
  EXPECT_EQ(strLastInsertComma("\xEA\xEA\xEA", 2), "\xEA...");
  std::string text = "a-a";
  // The inserted text isn't searched again, or replacing a with aa would never end. An empty
  // search text changes nothing.
  replaceStr(text, "a", "aa");
  replaceStr(text, "", "!");
  EXPECT_EQ(text, "aa-aa");
  EXPECT_EQ(getFileName("a/b?c=d&e.png"), "e.png");
}

TEST(FileUtil, WritesTrulyAndNeverDeletesThroughALink) {
  const support::TempFolder folder;
  EXPECT_FALSE(saveFileData("x", folder.pathOf("kept/file")));
  // Just the folder part is created; "file" itself stays free for the save below.
  ASSERT_TRUE(createDirectories(folder.path() + "/", "kept/file"));
  ASSERT_TRUE(saveFileData("123456789", folder.pathOf("kept/file")));
  // This is the well-known CRC-32 check value for the digits 1 to 9.
  EXPECT_EQ(getFileCRC(folder.pathOf("kept/file")), 0xCBF43926u);

  folder.put("doomed/inner/file", "");
  std::filesystem::create_directory_symlink(folder.pathOf("kept"), folder.pathOf("doomed/link"));
  // The trailing slash would make the system follow the link into "kept", so the call has to
  // refuse.
  EXPECT_FALSE(deleteDirectory(folder.pathOf("doomed/link/")));
  EXPECT_TRUE(deleteDirectory(folder.pathOf("doomed")));
  EXPECT_FALSE(std::filesystem::exists(folder.pathOf("doomed")));
  EXPECT_EQ(loadFileData(folder.pathOf("kept/file")), "123456789");
}
