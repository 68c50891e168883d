/*
 * Tests the storage on real files: typed values, damaged preferences, a full disk and a writer
 * killed at work. Results are read through a new Storage on the same folder or as raw bytes, so
 * what counts is what reached the disk, not what an object still holds in memory.
 */
#include "engine/storage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "full_disk.h"
#include "matchers.h"
#include "replay/temporary_folder.h"

namespace velmaris {
namespace {

class Storing : public testing::Test {
 protected:
  std::string contentsOf(const std::string& name) const {
    std::ostringstream bytes;
    // A missing or empty file gives an empty string.
    bytes << std::ifstream(path / name).rdbuf();
    return bytes.str();
  }

  TemporaryFolder folder;
  std::filesystem::path path = folder.path();
};

TEST_F(Storing, TypedValuesSurviveAFlush) {
  Storage first(path / "new");
  first.set("b", true);
  first.set("i", -7);
  first.set("f", 0.7F);
  first.set("t", std::string("<a> & \"b\""));
  first.flush();
  // Set after the flush while first stays alive, so second must not see it and reads 0.
  first.set("late", 1);

  const Storage second(path / "new");
  EXPECT_TRUE(second.get<bool>("b"));
  EXPECT_EQ(second.get<int>("i"), -7);
  EXPECT_EQ(second.get<float>("f"), 0.7F);
  EXPECT_EQ(second.get<std::string>("t"), "<a> & \"b\"");
  EXPECT_EQ(second.get<int>("late"), 0);
  // A value stored as another type reads as the default and is not converted.
  EXPECT_EQ(second.get<int>("t"), 0);
}

TEST_F(Storing, EachDamagedFileIsSetAsideUnderANameOfItsOwn) {
  const std::string cutShort = "<preferences><int key='i' value='3'/><bo";
  // The first text breaks off inside a tag, the second is well formed but has the wrong root. Both
  // count as damaged, and the readable i of 3 in the first is not salvaged.
  for (const std::string& damage : {cutShort, std::string("<other/>")}) {
    std::ofstream(path / "preferences.xml") << damage;
    Storage storage(path);
    EXPECT_EQ(storage.get<int>("i"), 0);
    storage.set("i", 1);
    storage.flush();
  }
  EXPECT_EQ(contentsOf("preferences.xml.damaged-1"), cutShort);
  EXPECT_EQ(contentsOf("preferences.xml.damaged-2"), "<other/>");
  EXPECT_EQ(Storage(path).get<int>("i"), 1);
}

TEST_F(Storing, AFullDiskLosesNothingAndALaterFlushCatchesUp) {
  Storage storage(path);
  storage.set("i", 1);
  storage.flush();
  ASSERT_TRUE(storage.writeFile("photo", "the first photo"));
  bool written = true;
  {
    const FullDisk full;
    storage.set("i", 2);
    storage.flush();
    // The limit covers the whole process, including any report the test writes to a file, so the
    // result is checked after the block.
    written = storage.writeFile("photo", "the second photo");
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(contentsOf("photo"), "the first photo");
  EXPECT_EQ(Storage(path).get<int>("i"), 1);
  // Nothing was set since the failed flush, so the storage must remember by itself that the 2 is
  // still unsaved.
  storage.flush();
  EXPECT_EQ(Storage(path).get<int>("i"), 2);
}

TEST_F(Storing, BeingKilledWhileWritingLeavesWholeFiles) {
  const std::string photo(200'000, 'x');
  const auto save = [&](int round) {
    Storage storage(path);
    storage.set("round", round);
    storage.flush();
    return storage.writeFile("photo", photo);
  };
  // One complete save before the first kill ensures that both files exist, however early a writer
  // dies.
  ASSERT_TRUE(save(1));
  // Lives run from 0.5 ms to 19.4 ms in steps of 0.7 ms, which spreads the kills over different
  // moments of a save.
  for (useconds_t life = 500; life < 20'000; life += 700) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child never leaves this loop, so it cannot go on with the test or delete the shared
      // folder.
      for (int round = 1;; ++round) save(round);
    }
    usleep(life);
    kill(writer, SIGKILL);
    // Makes sure the writer is gone before its files are read.
    waitpid(writer, nullptr, 0);
    EXPECT_GE(Storage(path).get<int>("round"), 1);
    EXPECT_EQ(contentsOf("photo").size(), photo.size());
  }
}

}  // namespace
}  // namespace velmaris
