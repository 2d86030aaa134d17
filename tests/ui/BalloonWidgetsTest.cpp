/*
 * Checks three small widgets on a headless engine: a progress bar, a time label and a row of digit
 * pictures. Each test makes its own runtime and registers the pictures or texts it needs before it
 * creates the widget that looks them up. The runtime has to outlive the widgets' use, since it
 * holds the pictures and ends the singletons when it goes.
 */
#include <gmock/gmock.h>

#include "core/text/CStringUtil.h"
#include "support/SingletonRuntime.h"
#include "ui/balloon/UICount.h"
#include "ui/balloon/UIProgress.h"
#include "ui/balloon/UITimeLabel.h"

using namespace pell;
using namespace engine;

TEST(Progress, KeepsItsValueWithinTheMaximumAndCanGlide) {
  support::SingletonRuntime runtime;
  runtime.picture("bar");
  // Value 3 of a maximum of 4 gives 75 percent. Lowering the maximum to 1 below pulls the value
  // down with it, hence 100 and not 300.
  const auto progress =
      runtime.scene().add(UIProgress::create("bar", "", 3.f, 4.f, UIProgress::Type::LeftToRight));
  EXPECT_FLOAT_EQ(progress->percent(), 75);
  progress->setMaxValue(1);
  EXPECT_FLOAT_EQ(progress->percent(), 100);
  progress->setPersent(150);
  EXPECT_FLOAT_EQ(progress->percent(), 100);

  progress->setSmooth(true);
  // Goes far below zero, which counts as zero. The bar is still on its way after 0.5 seconds and
  // has arrived after 1.5.
  progress->addValue(-10);
  runtime.run(0.5);
  EXPECT_THAT(progress->percent(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
  runtime.run(1);
  EXPECT_FLOAT_EQ(progress->percent(), 0);
}

TEST(TimeLabel, WritesEachFormat) {
  using Type = UITimeLabel::Type;
  support::SingletonRuntime runtime;
  // The unit words have to be there before `initialize` reads them.
  runtime.put("korean.json",
              R"([["DAY","d"], ["TIME","h"], ["MINUTES","m"], ["SECOND","s"], ["REMAIN","left"]])");
  CStringUtil::getInstance().initialize();
  // Units of zero are left out: 7205 seconds are 2 hours, 0 minutes and 5 seconds, so "2h5s". The
  // clock formats drop what they have no place for: 90,000 seconds are 25 hours, shown as
  // "01:00:00", and 3661 lose their hour.
  const std::tuple<Type, int, const char*> cases[] = {
      {Type::None, 5, ""},
      {Type::None, -5, "0s"},
      {Type::TwoUnits, 3700, "1h1m"},
      {Type::TwoUnits, 7205, "2h5s"},
      {Type::FourUnits, 90'061, "1d1h1m1s"},
      {Type::Remaining, 60, "1m left"},
      {Type::Remaining, 0, "0s"},
      {Type::HoursMinutesSeconds, 90'000, "01:00:00"},
      {Type::MinutesSeconds, 3661, "01:01"},
      {Type::DaysAndClock, 90'000, "1d 01:00:00"},
      {Type::HoursMinutes, 3725, "01:02"},
  };
  for (const auto& [type, seconds, text] : cases) {
    const auto label = UITimeLabel::create(0, 0, type);
    label->setTime(seconds);
    EXPECT_EQ(label->text(), text);
  }
}

TEST(Count, SpellsValueAndBonusAsOneCentredRow) {
  support::SingletonRuntime runtime;
  std::vector<PicturePtr> spelled;
  for (const char* piece : {"x", "1", "2", "bonus_plus", "bonus_3"}) {
    spelled.push_back(runtime.picture(std::string("value_") + piece + ".png", {25, 30}));
  }
  const auto row = UICount::create(true, 12, 3);
  ASSERT_EQ(row->children().size(), spelled.size());
  for (std::size_t i = 0; i < spelled.size(); ++i) {
    EXPECT_EQ(row->children()[i]->shared<Sprite>()->picture(), spelled[i]);
    // Five pieces 20 apart take up 100, so the first stands at -50 and the last at 30. The step is
    // less than the pictures' width of 25, so neighbours overlap.
    EXPECT_EQ(row->children()[i]->position().x, 20.f * i - 50);
  }
  // A value of 0 leaves the row empty, even with a bonus of 3.
  row->SetCount(false, 0, 3);
  EXPECT_THAT(row->children(), testing::IsEmpty());
}
