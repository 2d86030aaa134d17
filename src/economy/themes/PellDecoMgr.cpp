/*
 * Loads the themes, their quests and the start layouts, works out how far the player has come, and
 * drives auto deco. The current theme is looked up by the wallet's themaUID and progress is read
 * from the cleared flags on each call, so nothing is cached but the deco buff, which must be
 * recomputed when progress changes. Quest records and the list of built decorations point at table
 * rows, so those rows must stay in place while in use.
 */
#include "economy/themes/PellDecoMgr.h"

#include <algorithm>

#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Tables.h"

namespace pell {

namespace {

constexpr double DefaultStageValue = 100;

DecoQuestInfo readQuest(JsonView entry) {
  // The type decides what the later positions mean: entry[5] is the name in a build row but the
  // gold goal in a task row.
  const auto type = entry[1].as<QuestType>();
  if (type == QuestType::Build) {
    return {
        .UID = entry[0].asUInt(),
        .iconName = entry[4].asString(),
        .name = entry[5].as<TextId>(),
        .desc = entry[6].as<TextId>(),
        .category = entry[2].asInt(),
        .appear = entry[3].as<AppearKind>(),
        .decoUID = entry[7].asUInt(),
        .x = entry[8].asInt(),
        .y = entry[9].asInt(),
        .direction = entry[10].asInt(),
        .order = entry[11].asInt(),
        .buildSteps = entry[12].asInt(),
        .stepGold = entry[13].asDouble(),
    };
  }
  return {
      .UID = entry[0].asUInt(),
      .type = type,
      .iconName = entry[2].asString(),
      .name = entry[3].as<TextId>(),
      .desc = entry[4].as<TextId>(),
      .goalGold = entry[5].asDouble(),
      .timeLimit = saturate(entry[6].asDouble()),
      .giftBoxGold = entry[7].asDouble(DefaultStageValue),
      .rebirthEnchant = entry[8].asDouble(DefaultStageValue),
  };
}

DecoThemaInfo readThema(JsonView row) {
  DecoThemaInfo thema{
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .startThemaUID = row["startThemaUID"].asUInt(),
      .warehouseCnt = row["warehouseCnt"].asDouble(),
      .limitCustomerCnt = std::max(row["limitCustomerCnt"].asInt(1), 0),
      .limitEmployeeCnt = row["limitEmployeeCnt"].asInt(1),
      .checkDecoSID = readColumn<unsigned>(row["checkDecoSID"]),
  };
  for (JsonView entry : row["decos"]) thema.decos.push_back(readQuest(entry));
  return thema;
}

DecoThemaInfo readStartLayout(JsonView row) {
  DecoThemaInfo layout{
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .width = row["size"][0].asInt(),
      .height = row["size"][1].asInt(),
  };
  // Fixtures have their own column order, with the decoration's UID at 1 and the category at 2, so
  // readQuest can't read them.
  for (JsonView entry : row["decos"]) {
    layout.decos.push_back({
        .UID = entry[0].asUInt(),
        .category = entry[2].asInt(),
        .decoUID = entry[1].asUInt(),
        .x = entry[3].asInt(),
        .y = entry[4].asInt(),
        .direction = entry[5].asInt(),
        .order = entry[6].asInt(),
    });
  }
  return layout;
}

}  // namespace

bool PellDecoMgr::LoadData() {
  // The built list holds bare pointers to rows, so it is emptied before the tables are replaced.
  ClearBuildedDecoInfo();
  startLayouts_.clear();
  if (!readTable("Table/DecoThemaTable.json", themas, readThema)) return false;
  for (DecoThemaInfo& thema : themas) {
    // Each quest takes the same index as its row in decos.
    for (const DecoQuestInfo& row : thema.decos) thema.quests.push_back({row.UID, &row});
  }
  if (!readTable("Table/DecoThemaStartTable.json", startLayouts_, readStartLayout)) return false;
  wallet().LoadDecos();
  // The buff depends on which quests are cleared, so it waits for the wallet to load them.
  MakeDecoBuffValue();
  return true;
}

DecoThemaInfo* PellDecoMgr::GetDecoThemaInfo(unsigned uid) {
  return findRow(themas, &DecoThemaInfo::UID, uid);
}

DecoThemaInfo* PellDecoMgr::currentThema() { return GetDecoThemaInfo(wallet().themaUID); }

const DecoThemaInfo* PellDecoMgr::GetDecoStartThemaInfo(unsigned uid) const {
  return findRow(startLayouts_, &DecoThemaInfo::UID, uid);
}

// An unknown theme gives an empty span, so callers can loop over it without a null check.
std::span<const DecoQuestData> PellDecoMgr::questsOf(unsigned themaUID) {
  if (const DecoThemaInfo* thema = GetDecoThemaInfo(themaUID)) return thema->quests;
  return {};
}

int PellDecoMgr::GetDecoThemaProgress(unsigned themaUID) {
  return static_cast<int>(std::ranges::count_if(questsOf(themaUID), &DecoQuestData::cleared));
}

bool PellDecoMgr::isCurrentThemaComplete() {
  const DecoThemaInfo* thema = currentThema();
  // A theme without quests counts as complete, while an unknown theme does not.
  return thema && std::ranges::all_of(thema->quests, &DecoQuestData::cleared);
}

const DecoQuestData* PellDecoMgr::currentQuest() {
  const auto quests = questsOf(wallet().themaUID);
  const DecoQuestData* open = findRow(quests, &DecoQuestData::cleared, false);
  // Null only when the theme is unknown or has no quests.
  return open || quests.empty() ? open : &quests.back();
}

unsigned PellDecoMgr::GetLastClearDecoQuestIndex() {
  const DecoQuestData* quest = currentQuest();
  return quest && !quest->cleared ? quest->UID : 1;
}

unsigned PellDecoMgr::nextQuestUID() {
  const DecoQuestData* quest = currentQuest();
  if (!quest) return 1;
  // If the last quest of a finished theme is 40, the answer is 41.
  return quest->cleared ? quest->UID + 1 : quest->UID;
}

const DecoQuestInfo* PellDecoMgr::stageTask() {
  const DecoQuestInfo* task = nullptr;
  for (const DecoQuestData& quest : questsOf(wallet().themaUID)) {
    // Each cleared task replaces the one before, while an open task is taken only if there is none
    // yet. With tasks 3 and 7 cleared and 9 open this ends on 7; with none cleared it stays on 3.
    // The comparison relies on Build being the first QuestType.
    if (quest.info->type > QuestType::Build && (quest.cleared || !task)) task = quest.info;
  }
  return task;
}

double PellDecoMgr::GetGiftBoxRewardGoldByStage() {
  const DecoQuestInfo* task = stageTask();
  return task ? task->giftBoxGold : 0;
}

double PellDecoMgr::GetGiveRebirthEnchantByStage() {
  const DecoQuestInfo* task = stageTask();
  return task ? task->rebirthEnchant : 0;
}

// One percent for every build of the campaign so far, the one in hand included.
void PellDecoMgr::MakeDecoBuffValue() {
  const DecoQuestData* current = currentQuest();
  const unsigned reached = current ? current->UID : 1;
  // Counted from zero each time, so repeated calls don't add up.
  wallet().decoBuff = 0;
  for (const DecoThemaInfo& thema : themas) {
    for (const DecoQuestInfo& quest : thema.decos) {
      // Stops at the first row beyond the current quest, which relies on UIDs rising through the
      // whole table, across themes. With quest 5 reached and only 3 a task, builds 1, 2, 4 and 5
      // give 4 percent.
      if (quest.UID > reached) return;
      if (quest.isBuild()) wallet().decoBuff += 1;
    }
  }
}

void PellDecoMgr::AddBuildDecoInfo(const DecoQuestInfo* deco) {
  if (deco) built_.push_back(deco);
}

const DecoQuestInfo* PellDecoMgr::GetBuildedDecoInfo(unsigned uid) const {
  // The list holds pointers, so the search yields a pointer to a pointer, and the null test must
  // come before the dereference.
  const auto* found = findRow(built_, &DecoQuestInfo::UID, uid);
  return found ? *found : nullptr;
}

void PellDecoMgr::ClearBuildedDecoInfo() {
  built_.clear();
  displayCounts_ = {};
}

void PellDecoMgr::AddDisplayDecoCount(int category) {
  // Categories count from 1, so category 1 uses index 0 and category 8 uses index 7. Others are
  // ignored here and read as 0 below.
  if (isDisplayCategory(category)) ++displayCounts_[category - 1];
}

int PellDecoMgr::GetDisplayDecoCount(int category) const {
  return isDisplayCategory(category) ? displayCounts_[category - 1] : 0;
}

void PellDecoMgr::setAutoDeco(bool on) {
  autoDeco_ = on;
  autoDecoTicker_.reset();
}

void PellDecoMgr::Update(float dt) {
  // While auto deco is off the ticker gets no time, as the first test ends the condition.
  if (!autoDeco_ || !autoDecoTicker_.reaches(dt)) return;
  EconomyScreen& screen = wallet().screen();
  const DecoQuestData* quest = screen.currentDecoQuest();
  // A finished theme's first row is a cleared quest, which must not be installed again.
  if (!quest || quest->cleared) return;
  if (!quest->info->isBuild()) {
    // A task already under way is left to finish.
    if (!wallet().stageQuestRunning) screen.StartAutoQuest();
  } else if (quest->builtCount < quest->info->buildSteps) {
    screen.StartAutoBuild();
  } else {
    screen.StartAutoInstall();
  }
}

}  // namespace pell
