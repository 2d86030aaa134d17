/*
 * Checks that saved files survive full disks, sudden kills and blocked names. Writes go to a Files
 * object, which answers reads from them at once and puts them on the disk as a batch. onDisk()
 * opens a second Files on the same folder, so it sees only what a restarted game would find.
 * Limits and signals of the system provoke the failures for real, so this needs Linux.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/TestRuntime.h"

using namespace engine;
using support::TempFolder;

namespace {

// What a new start of the game would find.
std::optional<std::string> onDisk(const TempFolder& home, std::string_view name) {
  return Files(home.path(), {}).read(name);
}

// While it lives, no file can grow past the limit, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers only the soft limit. The hard one stays, since an ordinary process could not raise it
    // again afterwards.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler, so no write can meet the limit while the
    // signal is deadly again.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // By default this signal ends the process. When it is ignored, the write fails with an error
  // instead. As a member initialiser it runs before the constructor lowers the limit.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Files, SearchesSubFoldersThenDataFoldersInOrderThenHome) {
  const TempFolder home, mod, baked;
  Files files(home.path(), {mod.path(), baked.path()});
  files.searchFirst("image");
  // The later call goes in front, so "texpacker" is searched before "image".
  files.searchFirst("texpacker");
  EXPECT_EQ(files.read("a"), std::nullopt);
  EXPECT_EQ(files.resolve("a"), "");

  // Each place outranks all those before it.
  const std::pair<const TempFolder&, const char*> places[] = {
      {home, "a"},        {baked, "a"},     {mod, "a"},
      {baked, "image/a"}, {mod, "image/a"}, {baked, "texpacker/a"}};
  for (const auto& [folder, name] : places) {
    // Each copy contains its own path, so the text that is read tells which place won.
    folder.put(name, folder.pathOf(name));
    EXPECT_EQ(files.read("a"), folder.pathOf(name));
  }
  EXPECT_EQ(files.read("image"), std::nullopt) << "a folder is no file";
}

TEST(Files, TheLastWriteIsSeenAtOnceAndIsOnTheDiskAtTheEnd) {
  const TempFolder home;
  {
    Files files(home.path(), {});
    files.write("once", "kept through every merge");
    for (int frame = 1; frame <= 2000; ++frame) {
      files.write("save", "overwritten within the frame");
      files.write("save", std::to_string(frame));
      files.commit();
      // Must hold whether or not the batch has reached the disk yet. Of two writes in a frame the
      // later one counts.
      ASSERT_EQ(files.read("save"), std::to_string(frame));
    }
    // Never committed, so it is up to the destructor to save it. The explicit length keeps the
    // zero byte inside the text.
    files.write("uncommitted", std::string("a\0b", 3));
  }
  EXPECT_EQ(onDisk(home, "save"), "2000");
  EXPECT_EQ(onDisk(home, "once"), "kept through every merge");
  EXPECT_EQ(onDisk(home, "uncommitted"), std::string("a\0b", 3));
  // Just the three saved files: no helper file may stay behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 3);
}

TEST(Files, AFullDiskKeepsTheWholeOldBatchAndCatchesUpLater) {
  const TempFolder home;
  home.put("a-small", "old");
  home.put("b-large", "old");
  // 2 MiB, twice the limit set below.
  const std::string large(2 << 20, 'x');
  Files files(home.path(), {});
  {
    const FileSizeLimit limit(1 << 20);
    files.write("a-small", "new");
    files.write("b-large", large);
    EXPECT_FALSE(files.flush());
    // The small file would have fitted, but a batch counts as a whole, so it keeps its old content
    // too.
    EXPECT_EQ(onDisk(home, "a-small"), "old");
    EXPECT_EQ(onDisk(home, "b-large"), "old");
  }
  // Only the small file is written again. The large one must still be waiting from the failed
  // flush.
  files.write("a-small", "newer");
  EXPECT_TRUE(files.flush());
  EXPECT_EQ(onDisk(home, "a-small"), "newer");
  EXPECT_TRUE(onDisk(home, "b-large") == large);
}

// The kernel kills the writer at the first change of that kind to the folder.
TEST(FilesDeathTest, AKillInTheMiddleOfABatchLeavesAllOfItOrNone) {
  // Killed at the first change of content, the batch is not complete and the old files stand.
  // Killed at the first rename, all the new content must already be on the disk, so the next start
  // can finish the job.
  for (const auto& [change, survivor] : {std::pair(DN_MODIFY, "old"), {DN_RENAME, "new"}}) {
    const TempFolder home;
    const auto names = {"a", "b", "c"};
    for (const char* name : names) home.put(name, "old");
    const auto saveUntilKilled = [&] {
      Files files(home.path(), {});
      const int folder = open(files.home().c_str(), O_RDONLY);
      // Makes the kernel send SIGKILL instead of its usual signal for folder changes. It cannot be
      // caught, so no destructor gets to tidy up.
      fcntl(folder, F_SETSIG, SIGKILL);
      fcntl(folder, F_NOTIFY, change);
      for (const char* name : names) files.write(name, "new");
      files.flush();
    };
    // The writer runs in a child process, so the test itself survives and can look at the folder.
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    for (const char* name : names) EXPECT_EQ(onDisk(home, name), survivor) << name;
    // Counted after onDisk() has opened the folder again, so remains of the broken batch must be
    // gone by then.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 3);
  }
}

TEST(Files, OneUnwritableFileIsReportedAndDoesNotHoldUpTheOthers) {
  const TempFolder home;
  // Makes "blocked" a folder, so no file of that name can be put in its place.
  home.put("blocked/by-a-folder", "");
  Files files(home.path(), {});
  files.write("blocked", "lost");
  files.write("save", "kept");
  EXPECT_FALSE(files.flush());
  EXPECT_EQ(onDisk(home, "save"), "kept");
  // The failed write is given up after it was reported. Otherwise each later flush would fail as
  // well.
  EXPECT_TRUE(files.flush());
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierCopy) {
  const TempFolder home;
  Files files(home.path(), {});
  for (const char* content : {"first", "second"}) {
    // Puts the file straight into the folder, past the Files object, which has to find it there.
    home.put("save", content);
    files.setAside("save");
  }
  EXPECT_EQ(files.read("save"), std::nullopt);
  EXPECT_EQ(files.read("save.damaged"), "first");
  EXPECT_EQ(files.read("save.damaged.2"), "second");
}

}  // namespace
