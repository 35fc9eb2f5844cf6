/*
 * Checks the small helpers the program stands on: the prefs folder, file and group saves, file
 * types, dates, number masks and random numbers. The file tests work in a scratch folder and
 * compare what the helpers report with what is really on disk. Tests that change the environment,
 * the clock source or the default locale put them back at their end, because these belong to the
 * whole process and later tests would see them.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include <pwd.h>
#include <unistd.h>

#include "platform/base/Date.h"
#include "platform/base/FileType.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "tests/support/base/TempPrefsFolder.h"

namespace fs = std::filesystem;

TEST(PrefsFolder, FollowsXdgConfigHomeAndIsCreated) {
  tqtest::TempPrefsFolder tmp;  // gives a scratch place; the override is lifted below
  // An empty override means none, so PrefsFolder works out the real location from the environment.
  platform::SetPrefsFolderOverride({});
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may make the pointer from getenv invalid.
  std::string keep = old ? old : "";
  // The cfg folder doesn't exist yet, so both it and the folder inside it have to be made.
  setenv("XDG_CONFIG_HOME", (tmp.path() + "/cfg").c_str(), 1);
  EXPECT_EQ(platform::PrefsFolder(), tmp.path() + "/cfg/tonquill");
  EXPECT_TRUE(fs::is_directory(tmp.path() + "/cfg/tonquill"));
  // Made private to the user, as the base folders of the XDG rule are.
  EXPECT_EQ(fs::status(tmp.path() + "/cfg").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(tmp.path() + "/cfg/tonquill").permissions(), fs::perms::owner_all);
  EXPECT_EQ(platform::PrefsFile("TQLPlayers"), tmp.path() + "/cfg/tonquill/TQLPlayers");
  if (old) {
    setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  platform::SetPrefsFolderOverride(tmp.path());
}

namespace {
// Sets an environment variable for the life of the object (nullptr: unset).
struct EnvVar {
  // The old value is copied before the variable changes, since the pointer from getenv may not
  // outlive that.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    had_ = std::getenv(name) != nullptr;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Held as a pointer, not copied: the name must outlive the object, as a string literal does.
  const char* name_;
  std::string old_;
  // Tells a variable that was unset from one set to an empty string; old_ is empty in both cases.
  bool had_ = false;
};
}  // namespace

// XDG_CONFIG_HOME counts only when it is an absolute path; relative, empty or unset, it gives way
// to HOME with /.config. HOME is held to the same rule, and behind it stands the home folder in
// the system's user database. So "rel" with "relative/home" ends at the database's folder.
TEST(PrefsFolder, RelativeBaseFoldersArePassedOverAndHomeComesFromTheSystem) {
  const passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  const std::string system = std::string(pw->pw_dir) + "/.config/tonquill";
  struct {
    const char* xdg;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/abs/cfg", "/h", "/abs/cfg/tonquill"}, {"rel/cfg", "/h", "/h/.config/tonquill"},
      {"", "/h", "/h/.config/tonquill"},       {nullptr, nullptr, system},
      {"rel", "relative/home", system},
  };
  for (const auto& c : cases) {
    // Both objects end with each round of the loop, so every case starts from the real
    // environment.
    EnvVar xdg("XDG_CONFIG_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(platform::DefaultPrefsFolder(), c.folder) << (c.xdg ? c.xdg : "-");
  }
}

TEST(Files, ExistsCreateDelete) {
  tqtest::TempPrefsFolder prefs;
  std::string f = platform::PrefsFile("A");
  EXPECT_FALSE(platform::FileExists(f));
  // A missing file has length -1, which keeps it apart from an empty one with length 0.
  EXPECT_EQ(platform::FileLength(f), -1);
  EXPECT_TRUE(platform::CreateEmptyFile(f));
  EXPECT_TRUE(platform::FileExists(f));
  EXPECT_EQ(platform::FileLength(f), 0);
  EXPECT_FALSE(platform::FileExists(prefs.path()));  // a folder is not a file
  EXPECT_TRUE(platform::DeleteFile(f));
  EXPECT_FALSE(platform::FileExists(f));
  EXPECT_FALSE(platform::DeleteFile(f));
}

// A group's files land together, and reads inside the group see their new versions. A journal
// left by a kill is finished at the next start; one that names anything but a waiting new
// version of a file in the folder renames nothing, and goes.
TEST(Files, ASaveGroupLandsTogetherAndAJournalIsFinishedOnlyForItsOwnFiles) {
  tqtest::TempPrefsFolder prefs;
  // Commit is reached only if the whole text was written, so a failed write leaves the target as
  // it was.
  auto put = [](const std::string& path, const std::string& text) {
    platform::FileRewrite w(path);
    return w.Write(text.data(), text.size()) && w.Commit();
  };
  const std::string a = prefs.file("TQLA"), b = prefs.file("TQLB");
  ASSERT_TRUE(put(a, "old a"));
  {
    platform::SaveGroup g;
    ASSERT_TRUE(put(a, "new a"));
    ASSERT_TRUE(put(b, "new b"));
    // prefs.read looks at the disk, where the old version stays until the group commits;
    // FileLength below goes through the platform layer and sees the new one.
    EXPECT_EQ(prefs.read("TQLA"), std::vector<std::uint8_t>({'o', 'l', 'd', ' ', 'a'}));
    EXPECT_FALSE(prefs.exists("TQLB"));
    EXPECT_EQ(platform::FileLength(b), 5);  // the waiting version is what reads see
    // An empty result means that every file of the group landed.
    EXPECT_TRUE(g.Commit().empty());
  }
  EXPECT_EQ(prefs.read("TQLB"), std::vector<std::uint8_t>({'n', 'e', 'w', ' ', 'b'}));
  EXPECT_EQ(prefs.names(), (std::vector<std::string>{"TQLA", "TQLB"}));

  // Builds the journal byte by byte: a header, then a file name and the full path of its waiting
  // version for each entry, then the end mark, each closed by a zero byte. The counts 20 and 4
  // take in the zero after the 19 and 3 characters of the literals.
  auto journal = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string j("TQL pending saves 1", 20);
    for (const auto& [name, tmp] : entries) j += name + '\0' + tmp + '\0';
    j.append("end", 4);
    prefs.write(platform::kJournalName, std::vector<std::uint8_t>(j.begin(), j.end()));
  };
  prefs.write("TQLA.tmp-Abc123", {'k', 'e', 'p', 't'});
  prefs.write("TQLB.tmp-Xyz789", {'s', 't', 'r', 'a', 'y'});
  prefs.write("Other.tmp-Qqq111", {'x'});
  journal({{"TQLA", a + ".tmp-Abc123"},
           {"TQLA", b + ".tmp-Xyz789"},  // another file's
           {"TQLC", prefs.file("Other.tmp-Qqq111")},
           {"../TQLA", a + ".tmp-Abc123"}});
  // Only the first entry pairs a file with its own waiting version, so TQLA becomes "kept" and its
  // temporary is gone. The others name another file's version, a version of an unrelated file, and
  // a path out of the folder; TQLB.tmp-Xyz789 and Other.tmp-Qqq111 stay where they are.
  platform::FinishPendingSaves(prefs.path());
  EXPECT_EQ(prefs.read("TQLA"), std::vector<std::uint8_t>({'k', 'e', 'p', 't'}));
  EXPECT_EQ(prefs.read("TQLB"), std::vector<std::uint8_t>({'n', 'e', 'w', ' ', 'b'}));
  EXPECT_EQ(prefs.names(),
            (std::vector<std::string>{"Other.tmp-Qqq111", "TQLA", "TQLB", "TQLB.tmp-Xyz789"}));
  // A journal without its end mark finishes nothing.
  prefs.write("TQLB.tmp-Xyz789", {'s'});
  // The entry itself is a proper one, TQLB with its own waiting version, so it is the cut end that
  // keeps it from being renamed. The journal is removed all the same.
  std::string cut = std::string("TQL pending saves 1", 20) + "TQLB" + '\0' + b + ".tmp-Xyz789";
  prefs.write(platform::kJournalName, std::vector<std::uint8_t>(cut.begin(), cut.end()));
  platform::FinishPendingSaves(prefs.path());
  EXPECT_EQ(prefs.read("TQLB"), std::vector<std::uint8_t>({'n', 'e', 'w', ' ', 'b'}));
  EXPECT_FALSE(prefs.exists(platform::kJournalName));
}

TEST(FileType, KeptAsData) {
  platform::RegisterFileType({"TQLTest", "TQLP", "", ""});
  // Registering a name again replaces the earlier entry.
  platform::RegisterFileType({"TQLTest", "X", "", ""});
  ASSERT_NE(platform::FindFileType("TQLTest"), nullptr);
  EXPECT_EQ(platform::FindFileType("TQLTest")->extensions, "X");
  EXPECT_EQ(platform::FindFileType("nope"), nullptr);
}

TEST(Date, TotalSecondsSince1904) {
  EXPECT_EQ(platform::Date(1904, 1, 1).TotalSeconds(), 0.0);
  EXPECT_EQ(platform::Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401.0);
  // The well-known count for 2001-01-01.
  EXPECT_EQ(platform::Date(2001, 1, 1).TotalSeconds(), 3061152000.0);
  auto d = platform::Date::FromTotalSeconds(platform::Date(2010, 12, 25, 13, 4, 5).TotalSeconds());
  EXPECT_EQ(d.Year(), 2010);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 25);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 4);
  EXPECT_EQ(d.Second(), 5);
}

TEST(Date, GarbageSecondsGiveAValidClock) {
  // Dates are read from files; no value may overflow the conversion.
  for (double t : {1e300, -1e300, 1e18, -1e18, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    // Converting a double that doesn't fit into an integer is undefined in C++, so such values
    // must be caught before the conversion. NaN ends up at the start of the count, in 1904.
    auto d = platform::Date::FromTotalSeconds(t);
    EXPECT_TRUE(d.Hour() >= 0 && d.Hour() <= 23) << t;
    EXPECT_TRUE(d.Minute() >= 0 && d.Minute() <= 59) << t;
    EXPECT_TRUE(d.Second() >= 0 && d.Second() <= 59) << t;
  }
  EXPECT_EQ(platform::Date::FromTotalSeconds(std::numeric_limits<double>::quiet_NaN()).Year(),
            1904);
}

TEST(Date, NowCanBeFixed) {
  double t = platform::Date(2009, 3, 5, 10).TotalSeconds();
  platform::SetNowSource([t] { return t; });
  EXPECT_EQ(platform::Date::Now().TotalSeconds(), t);
  // An empty source brings back the system clock.
  platform::SetNowSource({});
  EXPECT_GE(platform::Date::Now().Year(), 2024);
}

TEST(Date, ShortDateParsesBackToTheStartOfTheDay) {
  for (auto locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                      QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::C)}) {
    QLocale::setDefault(locale);  // system() follows the process locale; default is checked too
    platform::Date d(2010, 12, 25, 18, 30);
    auto back = platform::Date::ParseShortDate(d.ShortDate());
    ASSERT_TRUE(back.has_value()) << d.ShortDate();
    // The short date carries no time, so 18:30 is lost and midnight comes back.
    EXPECT_EQ(back->TotalSeconds(), platform::Date(2010, 12, 25).TotalSeconds()) << d.ShortDate();
  }
  // The C locale's short date is its numeric one, narrow enough for a date column.
  EXPECT_EQ(platform::Date(2026, 12, 26).ShortDate(), "12/26/26");
  // Read as month, day, year, with 03 taken as 2003. The default locale is still the C locale from
  // the last round of the loop.
  EXPECT_EQ(platform::Date::ParseShortDate("01/02/03")->TotalSeconds(),
            platform::Date(2003, 1, 2).TotalSeconds());
  QLocale::setDefault(QLocale::system());
  EXPECT_FALSE(platform::Date::ParseShortDate("not a date").has_value());
}

// A # shows a digit only where there is one, so 0 under "#,###,###" gives nothing and 0.004 under
// "#.0%" gives ".4%"; a 0 in the mask forces the digit. A percent sign multiplies by 100 first:
// 0.12345 becomes 12.345 and then "12.3%". Commas appear only between digits, and other characters
// such as $ are copied.
TEST(Format, Masks) {
  struct Case {
    double v;
    const char* mask;
    const char* out;
  } cases[] = {
      {1234567, "#,###,###", "1,234,567"},
      {999, "#,###,###", "999"},
      {1000, "#,###,###", "1,000"},
      {12345678901.0, "#,###,###,###", "12,345,678,901"},
      {123456, "###,###,###", "123,456"},
      {0, "#,###,###", ""},
      {-4200, "#,###", "-4,200"},
      {0.75, "#.0%", "75.0%"},
      {1, "#.0%", "100.0%"},
      {0.004, "#.0%", ".4%"},
      {0, "#.0%", ".0%"},
      {0.12345, "#.0%", "12.3%"},
      {3.14159, "0.00", "3.14"},
      {2.5, "#.##", "2.5"},
      {7, "$#", "$7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::Format(c.v, c.mask), c.out) << c.mask << " " << c.v;
}

TEST(Format, TwoDigitsPadsOneDigit) {
  EXPECT_EQ(platform::TwoDigits(0), "00");
  EXPECT_EQ(platform::TwoDigits(7), "07");
  EXPECT_EQ(platform::TwoDigits(11), "11");
  EXPECT_EQ(platform::TwoDigits(106), "106");
}

TEST(Format, GroupsWithCommaWhateverTheLocale) {
  // German swaps the two signs, with a point between groups and a comma before decimals; masks
  // must not follow it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(platform::Format(1234567, "#,###,###"), "1,234,567");
  EXPECT_EQ(platform::Format(0.125, "#.0%"), "12.5%");
  QLocale::setDefault(QLocale::system());
}

TEST(Random, SeededGeneratorsRepeat) {
  platform::Random a(42), b(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Number(), b.Number());
  platform::SeedRnd(7);
  double first = platform::Rnd();
  // Rnd draws from one shared generator, and seeding it again starts its sequence over.
  platform::SeedRnd(7);
  EXPECT_EQ(platform::Rnd(), first);
}

TEST(Random, RangesAndBounds) {
  platform::Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    double x = r.Number();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    int v = r.InRange(0, 11);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 11);
    seen.insert(v);
  }
  // Both ends of InRange are included, so 0 to 11 gives 12 values, and 2000 draws are ample to
  // meet each. The fixed seed makes every run the same.
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(r.InRange(3, 3), 3);
}

TEST(Random, ShuffleIsAPermutationAndUniform) {
  platform::Random r(3);
  std::vector<int> v{0, 1, 2, 3, 4};
  platform::Shuffle(v.begin(), v.end(), r);
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
  // Each of the 6 orders of three items comes up about equally often.
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> w{0, 1, 2};
    platform::Shuffle(w.begin(), w.end(), r);
    ++counts[w];
  }
  // Has to come before the loop: an order that never came up has no entry in the map, so the loop
  // alone wouldn't miss it.
  ASSERT_EQ(counts.size(), 6u);
  // 6000 / 6 = 1000 expected, with a standard deviation of about 29, so 150 is some five
  // deviations.
  for (const auto& [order, n] : counts) EXPECT_NEAR(n, 1000, 150);
}
