/*
 * Opens stores on one file in a temporary folder and checks what is on disk after flushes that
 * overlap, fail or are cut short. A store reads the file when it is opened and keeps later
 * settings in memory until flush() merges them into the file. Two tests fork real processes,
 * because they need a rival writer or one that can be killed.
 */
#include "engine/store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "support/fakes.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StoreTest : testing::Test {
  // Each call gives an independent store with its own view of the file as it is now.
  Store open() const { return Store(folder.path() / "progress.ini"); }

  TempFolder folder;
  CapturedLog log;
};

pid_t in_another_process(const Callback& work) {
  const pid_t child = fork();
  // The parent returns at once and has to wait for the child itself.
  if (child != 0) return child;
  work();
  // Leaves without returning into the test runner and without running exit handlers, which belong
  // to the parent.
  _exit(0);
}

TEST_F(StoreTest, AFlushLaysOnlyWhatThisRunSetOverTheFile) {
  folder.write("progress.ini", "day=1\nold=5\n");
  Store first = open();
  Store second = open();
  first.set("day", 2);
  first.flush();
  second.set("level", -3);
  // This store still remembers day=1 from its opening. Writing back all it knows would undo the 2,
  // so it may lay down just "level".
  second.flush();
  EXPECT_EQ(folder.read("progress.ini"), "day=2\nlevel=-3\nold=5\n");
  EXPECT_EQ(open().get("absent"), 0);
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(StoreTest, CopiesThatFlushAtTheSameTimeLoseNothing) {
  const auto write_keys = [this](const std::string& prefix) {
    Store store = open();
    for (int i = 0; i < 50; ++i) {
      store.set(prefix + std::to_string(i), 1);
      store.flush();
    }
  };
  const pid_t other = in_another_process([&] { write_keys("a"); });
  write_keys("b");
  waitpid(other, nullptr, 0);
  // 50 keys from each process, one a line; a flush that overwrote the other's work would leave
  // fewer than 100.
  EXPECT_EQ(std::ranges::count(folder.read("progress.ini"), '\n'), 100);
}

TEST_F(StoreTest, ADamagedLineIsSkippedWithAWarningAndTheOthersAreKept) {
  const std::vector<std::string> damaged{"no equals sign",
                                         "=4",
                                         "key=",
                                         "key=1x",
                                         "key=1=2",
                                         "key=99999999999",
                                         std::string("k\0y=1", 5),
                                         "\xff\xfe=1",
                                         std::string(100'000, '7')};
  for (const std::string& line : damaged) {
    // The good lines are awkward too: the first ends in a carriage return, an empty line follows
    // the damaged one, and the last has no line end. None of that may cause a second warning.
    folder.write("progress.ini", "before=1\r\n" + line + "\n\nafter=2");
    log.warnings.clear();
    const Store store = open();
    // "key" stays 0, so "key=1x" is not read as 1, nor is a number too big for an int cut down to
    // fit.
    EXPECT_THAT((std::array{store.get("before"), store.get("key"), store.get("after")}), ElementsAre(1, 0, 2));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("line 2"))) << line.substr(0, 20);
  }
}

TEST_F(StoreTest, AFailedWriteIsLoggedLeavesTheOldFileAndIsMadeGoodByTheNext) {
  folder.write("progress.ini", "old=1\n");
  // The store writes to this name first. Here it leads to a device that refuses every write as
  // full, so the flush fails before the real file is touched.
  std::filesystem::create_symlink("/dev/full", folder.path() / "progress.ini.new");
  Store store = open();
  store.set("new", 1);
  store.flush();
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Cannot write")));
  EXPECT_EQ(folder.read("progress.ini"), "old=1\n");
  EXPECT_EQ(store.get("new"), 1);

  std::filesystem::remove(folder.path() / "progress.ini.new");
  // Nothing is set in between: the failed value has to be still pending for this flush to write
  // it.
  store.flush();
  EXPECT_EQ(folder.read("progress.ini"), "new=1\nold=1\n");
}

TEST_F(StoreTest, KilledAtAnyMomentOfAFlushItHoldsTheOldStateOrTheNew) {
  const auto keep_flushing = [this] {
    Store store = open();
    // Counting goes on from the file, so the number grows from round to round and a lost state
    // would show.
    for (int count = store.get("first") + 1;; ++count) {
      store.set("first", count);
      store.set("last", count);
      store.flush();
    }
  };
  // A fixed seed gives the same series of delays, from 0 to 3999 microseconds, on every run.
  std::minstd_rand random(1);
  int reached = 0;
  for (int round = 0; round < 1000; ++round) {
    const pid_t writer = in_another_process(keep_flushing);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    kill(writer, SIGKILL);
    // The writer has to be gone before the file is opened and the next writer starts.
    waitpid(writer, nullptr, 0);

    const Store store = open();
    // Both keys are set before each flush, so a difference would mean a half-written state.
    ASSERT_EQ(store.get("first"), store.get("last"));
    ASSERT_GE(store.get("first"), reached);
    reached = store.get("first");
  }
  // Fails if every writer was killed before its first flush, when the checks above would have
  // proved nothing.
  EXPECT_GT(reached, 0);
  EXPECT_THAT(log.warnings, IsEmpty());
}

}  // namespace
}  // namespace support
