// A save group cut short by a kill, seen from the next start, whichever way that start spells
// the data folder; and a group, or a file made new, whose flush to the disk fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "tests/support/base/FolderSpellings.h"
#include "tests/support/base/TempPrefsFolder.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool put(const std::string& path, const std::string& text) {
  platform::FileRewrite w(path);
  return w.Write(text.data(), text.size()) && w.Commit();
}

// A folder beside the data folder, for data files that are links out of it.
struct OtherFolder {
  explicit OtherFolder(const std::string& dataFolder) : path(dataFolder + "-other") {
    fs::create_directory(path);
  }
  ~OtherFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string path;
};

enum class Link { None, Relative, Absolute };

}  // namespace

// Two files saved as one group, killed at each file system call of the save: the next start
// finds both new or both old, never one of each and never both old once the journal landed.
TEST(SaveGroup, AKillAtAnyCallLeavesBothFilesOrNeitherHoweverTheNextStartSpellsTheFolder) {
  enum { AsWritten, TrailingSlash, DotAtTheEnd, LinkedFolder };
  const struct {
    const char* label;
    int saved, restarted;  // spellings of the folder
    Link b;                // TQLB: a file of the folder, or a link to a file of another folder
  } cases[] = {
      {"as written", AsWritten, AsWritten, Link::None},
      {"restarted with a trailing slash", AsWritten, TrailingSlash, Link::None},
      {"restarted with /. at the end", AsWritten, DotAtTheEnd, Link::None},
      {"restarted through a linked folder", AsWritten, LinkedFolder, Link::None},
      {"saved through a linked folder", LinkedFolder, AsWritten, Link::None},
      {"saved with a trailing slash, restarted with /.", TrailingSlash, DotAtTheEnd, Link::None},
      {"a relative link out of the folder", AsWritten, AsWritten, Link::Relative},
      {"a relative link, restarted with a trailing slash", AsWritten, TrailingSlash,
       Link::Relative},
      {"an absolute link, restarted through a linked folder", AsWritten, LinkedFolder,
       Link::Absolute},
      {"an absolute link, saved with /. at the end", DotAtTheEnd, AsWritten, Link::Absolute},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    tqtest::TempPrefsFolder prefs;
    const tqtest::FolderSpellings spellings(prefs.path());
    const OtherFolder other(prefs.path());
    const std::string saved = spellings.all()[c.saved].path;
    const std::string restarted = spellings.all()[c.restarted].path;
    std::string b = prefs.file("TQLB");
    if (c.b != Link::None) {
      b = other.path + "/TQLB";
      const std::string to =
          c.b == Link::Absolute ? b : "../" + fs::path(other.path).filename().string() + "/TQLB";
      fs::create_symlink(to, prefs.file("TQLB"));
    }
    auto arrange = [&] {
      writeAll(prefs.file("TQLA"), "old a");
      writeAll(b, "old b");
    };
    auto save = [&] {
      platform::SetPrefsFolderOverride(saved);
      platform::SaveGroup group;
      put(platform::PrefsFile("TQLA"), "new a");
      put(platform::PrefsFile("TQLB"), "new b");
      group.Commit();
      platform::SetPrefsFolderOverride(prefs.path());
    };
    std::vector<int> landed;  // kill by kill
    auto judge = [&](std::int64_t n) {
      const std::string a = readAll(prefs.file("TQLA")), bNow = readAll(b);
      EXPECT_TRUE(a == "old a" || a == "new a") << a << ", kill at call " << n;
      EXPECT_TRUE(bNow == "old b" || bNow == "new b") << bNow << ", kill at call " << n;
      const int both = (a == "new a") + (bNow == "new b");
      EXPECT_NE(both, 1) << "torn, kill at call " << n;
      EXPECT_EQ(prefs.names(), (std::vector<std::string>{"TQLA", "TQLB"})) << "kill at call " << n;
      landed.push_back(both);
    };
    arrange();
    platform::SetCallFaultForTests(-1, platform::FaultMode::Die);
    save();
    const std::int64_t calls = platform::FileCallsForTests();
    judge(0);
    ASSERT_EQ(landed[0], 2);
    landed.clear();
    for (std::int64_t n = 1; n <= calls; ++n) {
      arrange();
      platform::SetCallFaultForTests(n, platform::FaultMode::Die);
      save();
      platform::SetCallFaultForTests(-1, platform::FaultMode::Die);
      platform::FinishPendingSaves(restarted);  // what the next start does first
      platform::RemoveStaleTemporaries(restarted, "TQL");
      judge(n);
    }
    // Kills before the journal landed leave neither, every kill after it both: none is lost.
    const auto firstWhole = std::find(landed.begin(), landed.end(), 2);
    EXPECT_GT(firstWhole - landed.begin(), 1);
    EXPECT_GT(landed.end() - firstWhole, 1);
    EXPECT_TRUE(std::all_of(firstWhole, landed.end(), [](int l) { return l == 2; }))
        << "a kill after the journal landed lost the group";
  }
}

// A journal the previous version wrote named each waiting version by its full path, spelled
// as the folder was then: the entries are finished when they name this folder's files,
// whatever the spelling of either run; a like-named temporary file of another folder is not.
TEST(SaveGroup, AnOldJournalIsFinishedForThisFoldersFilesHoweverEitherRunSpelledIt) {
  enum { AsWritten, TrailingSlash, DotAtTheEnd, LinkedFolder, Elsewhere };
  const struct {
    const char* label;
    int written, restarted;  // the spellings of the full path and of the folder at the start
    bool lands;
  } cases[] = {
      {"as written", AsWritten, AsWritten, true},
      {"restarted with a trailing slash", AsWritten, TrailingSlash, true},
      {"restarted with /. at the end", AsWritten, DotAtTheEnd, true},
      {"restarted through a linked folder", AsWritten, LinkedFolder, true},
      {"written through a linked folder", LinkedFolder, AsWritten, true},
      {"written with /. at the end, restarted with a trailing slash", DotAtTheEnd, TrailingSlash,
       true},
      {"another folder's temporary file of the same name", Elsewhere, AsWritten, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    tqtest::TempPrefsFolder prefs;
    const tqtest::FolderSpellings spellings(prefs.path());
    const OtherFolder other(prefs.path());
    writeAll(prefs.file("TQLA"), "old a");
    writeAll(prefs.file("TQLB"), "old b");
    writeAll(prefs.file("TQLA.tmp-Abc123"), "new a");
    writeAll(prefs.file("TQLB.tmp-Xyz789"), "new b");
    writeAll(other.path + "/TQLA.tmp-Abc123", "stray");
    writeAll(other.path + "/TQLB.tmp-Xyz789", "stray");
    const std::string written =
        c.written == Elsewhere ? other.path : spellings.all()[c.written].path;
    std::string j("TQL pending saves 1", 20);
    j += std::string("TQLA") + '\0' + written + "/TQLA.tmp-Abc123" + '\0';
    j += std::string("TQLB") + '\0' + written + "/TQLB.tmp-Xyz789" + '\0';
    j.append("end", 4);
    writeAll(prefs.file(platform::kJournalName), j);
    platform::FinishPendingSaves(spellings.all()[c.restarted].path);
    platform::RemoveStaleTemporaries(spellings.all()[c.restarted].path, "TQL");
    EXPECT_EQ(readAll(prefs.file("TQLA")), c.lands ? "new a" : "old a");
    EXPECT_EQ(readAll(prefs.file("TQLB")), c.lands ? "new b" : "old b");
    EXPECT_EQ(prefs.names(), (std::vector<std::string>{"TQLA", "TQLB"}));
    EXPECT_EQ(readAll(other.path + "/TQLA.tmp-Abc123"), "stray");
  }
}

// An entry names a file of the folder and a waiting version beside it by their names; one
// that names anything else renames nothing, whatever the other entries do.
TEST(SaveGroup, AJournalEntryLandsOnlyAWaitingVersionOfItsOwnFile) {
  const struct {
    const char* label;
    std::string name, tmp;
    bool lands;
  } cases[] = {
      {"its own waiting version", "TQLA", "TQLA.tmp-Abc123", true},
      {"another file's waiting version", "TQLA", "TQLB.tmp-Xyz789", false},
      {"a name that is a path", "../TQLA", "TQLA.tmp-Abc123", false},
      {"a name that is no temporary file's", "TQLA", "TQLA.tmp-Abc12", false},
      {"a waiting version that is a link", "TQLA", "TQLA.tmp-Lnk456", false},
      {"a waiting version that is not there", "TQLA", "TQLA.tmp-Gone99", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    tqtest::TempPrefsFolder prefs;
    writeAll(prefs.file("TQLA"), "old a");
    writeAll(prefs.file("TQLA.tmp-Abc123"), "new a");
    writeAll(prefs.file("TQLB.tmp-Xyz789"), "new b");
    writeAll(prefs.file("TQLA.tmp-Abc12"), "new a");
    fs::create_symlink("TQLA.tmp-Abc123", prefs.file("TQLA.tmp-Lnk456"));
    std::string j("TQL pending saves 2", 20);
    j += c.name + '\0' + c.tmp + '\0';
    j.append("end", 4);
    writeAll(prefs.file(platform::kJournalName), j);
    platform::FinishPendingSaves(prefs.path());
    EXPECT_EQ(readAll(prefs.file("TQLA")), c.lands ? "new a" : "old a");
    EXPECT_FALSE(fs::exists(prefs.file(platform::kJournalName)));
  }
}

// A group waits until its journal is on the disk: a journal whose flush fails, of its bytes
// or of its folder, lands nothing, and every file of the group is told as not saved.
TEST(SaveGroup, AJournalThatCannotBeFlushedLandsNothing) {
  for (const bool folderFails : {false, true}) {
    SCOPED_TRACE(folderFails ? "its folder cannot be flushed" : "its bytes cannot be flushed");
    tqtest::TempPrefsFolder prefs;
    writeAll(prefs.file("TQLA"), "old a");
    const std::string flushed = folderFails ? prefs.path() : prefs.file(platform::kJournalName);
    // Made, but it cannot reach the disk.
    platform::SetWriteFaultForTests(
        [flushed](const std::string& p) { return p == flushed && fs::exists(p); });
    std::vector<std::string> lost;
    {
      platform::SaveGroup group;
      EXPECT_TRUE(put(prefs.file("TQLA"), "new a"));
      EXPECT_TRUE(put(prefs.file("TQLB"), "new b"));
      lost = group.Commit();
    }
    platform::SetWriteFaultForTests({});
    EXPECT_EQ(lost, (std::vector<std::string>{prefs.file("TQLA"), prefs.file("TQLB")}));
    EXPECT_EQ(readAll(prefs.file("TQLA")), "old a");
    EXPECT_EQ(prefs.names(), std::vector<std::string>{"TQLA"});
    EXPECT_TRUE(platform::TakeFailedFileSyncs().empty());  // told by the group, not again
  }
}

// A file made new is in place when its save returns and reaches the disk later: a flush that
// fails, of its bytes or of its folder, is told then; the file stays as it was saved.
TEST(Files, ANewFileWhoseFlushFailsIsToldAndKept) {
  const struct {
    const char* label;
    bool fileFails, folderFails;
  } cases[] = {
      {"flushed", false, false},
      {"its bytes cannot be flushed", true, false},
      {"its folder cannot be flushed", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    tqtest::TempPrefsFolder prefs;
    const std::string file = prefs.file("TQLN"), folder = prefs.path();
    platform::SetWriteFaultForTests([&](const std::string& p) {
      return fs::exists(p) && ((c.fileFails && p == file) || (c.folderFails && p == folder));
    });
    EXPECT_TRUE(put(file, "new"));
    EXPECT_TRUE(put(prefs.file("TQLM"), "other"));  // made new beside it, flushed with it
    platform::WaitForFileSyncs();
    platform::SetWriteFaultForTests({});
    std::vector<std::string> failed;
    if (c.fileFails || c.folderFails) failed.push_back(file);
    if (c.folderFails) failed.push_back(prefs.file("TQLM"));
    EXPECT_EQ(platform::TakeFailedFileSyncs(), failed);
    EXPECT_TRUE(platform::TakeFailedFileSyncs().empty());  // told once
    EXPECT_EQ(readAll(file), "new");
    EXPECT_EQ(prefs.names(), (std::vector<std::string>{"TQLM", "TQLN"}));
  }
}
