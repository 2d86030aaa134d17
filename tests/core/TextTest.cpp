/*
 * Checks the texts a player reads: table entries picked by language, and dates and ages written
 * out by the string helper. Each test puts its own small table in place first, because the
 * singletons read it when they load.
 */
#include <gmock/gmock.h>

#include "core/CGameShare.h"
#include "core/text/CStringUtil.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Calendar.h"
#include "engine/base/Misses.h"
#include "support/SingletonRuntime.h"

using namespace pell;

TEST(Texts, FollowTheLanguageAndAreEmptyWhereTheTableIsShort) {
  support::SingletonRuntime runtime;
  runtime.put("Table/LocalizeTextTable.json",
              R"([{"UID": 7, "koreaString": ["예", "Yes", "是"]}])");
  ASSERT_TRUE(LocalizeTextManager::getInstance().LoadData());

  setLanguage(Language::Korean);
  EXPECT_EQ(localized(TextId{7}), "예");
  EXPECT_EQ(CGameShare::getInstance().fontName, "BMJUA_ttf.ttf");
  // The list holds three languages and Japanese lies beyond them, so the text is empty and no
  // other language stands in.
  setLanguage(Language::Japanese);
  EXPECT_EQ(localized(TextId{7}), "");
  EXPECT_EQ(CGameShare::getInstance().fontName, "");
  EXPECT_EQ(localized(TextId{8}), "");
  // A uid that the table lacks is also noted as a miss, under the kind and the number.
  EXPECT_THAT(engine::misses(), testing::Contains("text:8"));
}

TEST(Texts, DatesSayPmFromNoonAndCountWholeDays) {
  support::SingletonRuntime runtime;
  runtime.put("korean.json", R"([["TODAY", "today"], ["PASS_DAY", "%d days ago"]])");
  CStringUtil& texts = CStringUtil::getInstance();
  ASSERT_TRUE(texts.initialize());

  const auto midnight = changeAbsTime(2025, 1, 14);
  EXPECT_EQ(texts.toMMDDDigitalTimeStr(midnight + 11 * 3600 + 5), "1. 14 am 11:0:5");
  // Noon is already pm but stays 12, while 13 becomes 1. Minutes and seconds get no leading zero.
  EXPECT_EQ(texts.toMMDDDigitalTimeStr(midnight + 12 * 3600 + 1800), "1. 14 pm 12:30:0");
  EXPECT_EQ(texts.toMMDDDigitalTimeStr(midnight + 13 * 3600), "1. 14 pm 1:0:0");

  const auto now = CGameShare::getInstance().updateTime();
  EXPECT_EQ(texts.toDDPassTimeStr(now - 500), "today");
  // Two days and 500 seconds hold two whole days; 500 seconds alone hold none, which reads as
  // today.
  EXPECT_EQ(texts.toDDPassTimeStr(now - 2 * SecondsPerDay - 500), "2 days ago");
}
