/*
 * Checks the big-endian stream that data files are read and written through, over memory and over
 * files in a scratch prefs folder. The fixtures spell out the expected bytes, so an error made
 * alike in reading and writing can't hide. Reads and writes move one shared position, so a test
 * sets it back before reading what it wrote. For files the order is Open or Create, write, Close:
 * the result of Close tells whether the save landed, and the folder is looked at after it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/BinaryStream.h"
#include "platform/base/Files.h"
#include "tests/support/base/TempPrefsFolder.h"

using platform::BinaryStream;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes a plain function pointer, so the lambdas passed in can't capture anything. The bytes are
// returned by value because the stream is gone when the function ends.
Bytes written(void (*fill)(BinaryStream&)) {
  auto s = BinaryStream::FromBytes({}, true);
  fill(*s);
  return s->Bytes();
}

}  // namespace

TEST(BinaryStream, BigEndianFixtures) {
  EXPECT_EQ(written([](BinaryStream& s) { s.WriteInt32(-2); }), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(written([](BinaryStream& s) { s.WriteInt32(0x01020304); }), (Bytes{1, 2, 3, 4}));
  // The sign bit and exponent 0x401 (2 to the power 2) give 0xC01; the rest is the fraction of
  // 1.526, and 1.526 * 4 = 6.104.
  EXPECT_EQ(written([](BinaryStream& s) { s.WriteDouble(-6.104); }),
            (Bytes{0xC0, 0x18, 0x6A, 0x7E, 0xF9, 0xDB, 0x22, 0xD1}));
  EXPECT_EQ(written([](BinaryStream& s) { s.WritePString("Player 1"); }),
            (Bytes{8, 'P', 'l', 'a', 'y', 'e', 'r', ' ', '1'}));
  EXPECT_EQ(written([](BinaryStream& s) {
              // A Boolean takes one byte and an empty PString just its length byte, so three
              // writes make three bytes.
              s.WriteBoolean(true);
              s.WriteBoolean(false);
              s.WritePString("");
            }),
            (Bytes{1, 0, 0}));
}

TEST(BinaryStream, ReadsBackWhatItWrote) {
  auto s = BinaryStream::FromBytes({}, true);
  s->WriteInt32(-2);
  s->WriteDouble(-6.104);
  s->WriteBoolean(true);
  s->WritePString("Player 1");
  s->SetPosition(0);
  EXPECT_EQ(s->ReadInt32(), -2);
  EXPECT_EQ(s->ReadDouble(), -6.104);
  EXPECT_TRUE(s->ReadBoolean());
  EXPECT_EQ(s->ReadPString(), "Player 1");
  EXPECT_TRUE(s->EndOfFile());
  // 4 bytes of Int32, 8 of Double, 1 of Boolean and 1 + 8 of PString.
  EXPECT_EQ(s->Position(), 22);
}

TEST(BinaryStream, AnyNonZeroByteIsTrue) {
  auto s = BinaryStream::FromBytes({0x80, 0x00}, false);
  EXPECT_TRUE(s->ReadBoolean());
  EXPECT_FALSE(s->ReadBoolean());
}

TEST(BinaryStream, ReadsPastTheEndGiveZeroFalseEmpty) {
  auto s = BinaryStream::FromBytes({0x00, 0x01, 0x02}, false);
  // Three bytes are too few for an Int32: the result is 0, not a number made from the part that is
  // there, and the position still moves to the end.
  EXPECT_EQ(s->ReadInt32(), 0);
  EXPECT_TRUE(s->EndOfFile());
  EXPECT_EQ(s->Position(), 3);
  EXPECT_EQ(s->ReadDouble(), 0.0);
  EXPECT_FALSE(s->ReadBoolean());
  EXPECT_EQ(s->ReadPString(), "");
  // A PString whose text runs past the end.
  auto t = BinaryStream::FromBytes({5, 'a', 'b'}, false);
  EXPECT_EQ(t->ReadPString(), "");
  EXPECT_TRUE(t->EndOfFile());
  // Beyond the end.
  auto u = BinaryStream::FromBytes({1, 2, 3, 4}, false);
  u->SetPosition(100);
  EXPECT_EQ(u->ReadInt32(), 0);
}

TEST(BinaryStream, LongPStringCutAtCharacterBoundary) {
  // A PString's length is one byte, so its text ends at 255 bytes. Byte 255 would be 0xC3, the
  // first half of a character, so the cut falls back to 254.
  std::string s(254, 'a');
  s += "\xC3\xA9";  // two-byte character across the 255th byte
  s += "tail";
  auto w = BinaryStream::FromBytes({}, true);
  w->WritePString(s);
  w->WriteInt32(7);
  ASSERT_EQ(w->Bytes()[0], 254);
  w->SetPosition(0);
  EXPECT_EQ(w->ReadPString(), std::string(254, 'a'));
  // Comes out as 7 only if the length byte matches the text really written.
  EXPECT_EQ(w->ReadInt32(), 7);
  EXPECT_EQ(platform::CutUtf8(std::string(300, 'x'), 255).size(), 255u);
}

TEST(BinaryStream, WritingAtAPositionKeepsTheOldTail) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {9, 9, 9, 9, 9, 9, 9, 9});
  auto s = BinaryStream::Open(platform::PrefsFile("F"), true);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Length(), 8);
  s->WriteInt32(-2);
  EXPECT_TRUE(s->Close());
  EXPECT_EQ(prefs.read("F"), (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 9, 9, 9, 9}));
  EXPECT_EQ(prefs.names(), std::vector<std::string>{"F"});  // no temporary left behind
}

TEST(BinaryStream, AppendingAtTheEnd) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {1});
  auto s = BinaryStream::Open(platform::PrefsFile("F"), true);
  // An opened stream starts at 0. Without this step the 1 would land on the 1 already there and
  // the file would keep its single byte.
  s->SetPosition(s->Length());
  s->WriteBoolean(true);
  s->Close();
  EXPECT_EQ(prefs.read("F"), (Bytes{1, 1}));
}

TEST(BinaryStream, ReadOnlyStreamNeverWrites) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {1, 2});
  auto s = BinaryStream::Open(platform::PrefsFile("F"), false);
  // The write is dropped, and Close still succeeds because there is nothing to save.
  s->WriteInt32(5);
  EXPECT_TRUE(s->Close());
  EXPECT_EQ(prefs.read("F"), (Bytes{1, 2}));
}

TEST(BinaryStream, FailedWriteKeepsTheOldFile) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {1, 2, 3});
  auto s = BinaryStream::Open(platform::PrefsFile("F"), true);
  prefs.setReadOnly(true);
  s->SetPosition(0);
  s->WriteInt32(-1);
  // The writes themselves report nothing; Close is where a failed save shows.
  EXPECT_FALSE(s->Close());
  auto c = BinaryStream::Create(platform::PrefsFile("G"));
  c->WriteInt32(1);
  EXPECT_FALSE(c->Close());
  prefs.setReadOnly(false);
  EXPECT_EQ(prefs.read("F"), (Bytes{1, 2, 3}));
  EXPECT_EQ(prefs.names(), std::vector<std::string>{"F"});
}

TEST(BinaryStream, CreateWritesAnEmptyFileToo) {
  tqtest::TempPrefsFolder prefs;
  // Nothing is written between Create and Close, yet the file must appear with length 0.
  EXPECT_TRUE(BinaryStream::Create(platform::PrefsFile("E"))->Close());
  EXPECT_TRUE(prefs.exists("E"));
  EXPECT_EQ(platform::FileLength(platform::PrefsFile("E")), 0);
  EXPECT_EQ(BinaryStream::Open(platform::PrefsFile("missing"), false), nullptr);
}

TEST(BinaryStream, ReadPastEndIsRemembered) {
  struct {
    Bytes bytes;
    bool past;
  } cases[] = {
      {{0, 0, 0, 1, 2, 'a', 'b'}, false},  // Int32 and PString, exactly to the end
      {{0, 0, 0, 1, 2, 'a'}, true},        // the text is cut
      {{0, 0, 0, 1, 2}, true},             // only the length byte
      {{0, 0, 0, 1}, true},                // no PString at all
  };
  for (const auto& c : cases) {
    auto s = BinaryStream::FromBytes(c.bytes, false);
    s->ReadInt32();
    s->ReadPString();
    EXPECT_EQ(s->ReadPastEnd(), c.past) << c.bytes.size();
  }
}

TEST(BinaryStream, UnreadableFileGivesNoStream) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {1, 2, 3});
  std::string f = platform::PrefsFile("F");
  platform::SetReadFaultForTests([f](const std::string& p) { return p == f; });
  EXPECT_EQ(BinaryStream::Open(f, false), nullptr);
  // Opening for writing must fail as well: an empty stream in place of the unread bytes could be
  // saved over them.
  EXPECT_EQ(BinaryStream::Open(f, true), nullptr);
  // The fault hook is process-wide, so an empty function takes it out again before the file is
  // opened normally.
  platform::SetReadFaultForTests({});
  auto s = BinaryStream::Open(f, false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Length(), 3);
  EXPECT_TRUE(s->ReadBoolean());
}

// The bytes go from 0 1 2 3 4 5 6 7 8 9 to 0 1 A B C 5 6 7 8 9, then 1 replaces B, then 6 7
// replace 0 1. The last write, at 12, makes the length 13 with zeros at 10 and 11.
TEST(BinaryStream, WritesLandInPlaceOverTheOldBytes) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  auto s = BinaryStream::Open(platform::PrefsFile("F"), true);
  s->SetPosition(2);
  s->WriteBytes(Bytes{0xA, 0xB, 0xC}.data(), 3);
  s->SetPosition(3);
  s->WriteBoolean(true);  // inside the first write
  s->SetPosition(0);
  // The arguments are the source offset and the count; the destination is the current position,
  // set to 0 just above.
  s->CopyWithin(6, 2);  // the bytes the file held at 6 and 7
  s->SetPosition(12);   // past the end: the gap is zeros
  s->WriteBoolean(true);
  s->SetPosition(0);
  EXPECT_EQ(s->ReadInt32(), 0x06070A01);  // reads see the writes
  EXPECT_EQ(s->Length(), 13);
  ASSERT_TRUE(s->Close());
  EXPECT_EQ(prefs.read("F"), (Bytes{6, 7, 0xA, 1, 0xC, 5, 6, 7, 8, 9, 0, 0, 1}));
}

TEST(BinaryStream, ASaveThatChangesNothingLeavesTheFileAlone) {
  tqtest::TempPrefsFolder prefs;
  prefs.write("F", {1, 2, 3, 4});
  struct stat before {};
  ::stat(platform::PrefsFile("F").c_str(), &before);
  auto s = BinaryStream::Open(platform::PrefsFile("F"), true);
  // Gives the bytes 1, 2, 3, 4 again, so the content is unchanged although a write took place. A
  // file replaced by a new one would have another inode.
  s->WriteInt32(0x01020304);
  ASSERT_TRUE(s->Close());
  struct stat after {};
  ::stat(platform::PrefsFile("F").c_str(), &after);
  EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
}

// A data file may be a link to a file elsewhere, and may be private to its user.
TEST(BinaryStream, SavingWritesThroughLinksAndKeepsPermissions) {
  namespace fs = std::filesystem;
  tqtest::TempPrefsFolder prefs;
  fs::create_directory(prefs.file("elsewhere"));
  prefs.write("elsewhere/real", {9, 9, 9, 9, 9});
  ::chmod(prefs.file("elsewhere/real").c_str(), 0600);
  fs::create_symlink("elsewhere/real", prefs.file("F"));
  fs::create_symlink("F", prefs.file("G"));  // a link to the link
  // Opened two links away from the data. Replacing the name that was opened would turn G into a
  // plain file and leave the real one with its old bytes.
  auto s = BinaryStream::Open(platform::PrefsFile("G"), true);
  ASSERT_TRUE(s);
  s->WriteInt32(-2);
  ASSERT_TRUE(s->Close());
  EXPECT_TRUE(fs::is_symlink(prefs.file("F")));
  EXPECT_TRUE(fs::is_symlink(prefs.file("G")));
  EXPECT_EQ(prefs.read("elsewhere/real"), (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 9}));
  struct stat st {};
  ::stat(prefs.file("elsewhere/real").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(prefs.names(), (std::vector<std::string>{"F", "G", "elsewhere"}));
  EXPECT_EQ(fs::directory_iterator(prefs.file("elsewhere"))->path().filename(), "real");

  // A new file gets what the user's file creation mask allows.
  mode_t mask = ::umask(027);
  auto c = BinaryStream::Create(platform::PrefsFile("N"));
  c->WriteInt32(1);
  ASSERT_TRUE(c->Close());
  ::umask(mask);
  ::stat(prefs.file("N").c_str(), &st);
  // 0666 without the bits of 027 is 0640. The mask belongs to the whole process, so it was put
  // back right after the save.
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mode_t{027});
}

// A new file reaches the disk after its save returns; it is already whole in its place.
TEST(BinaryStream, ANewFileIsInPlaceWhenItsSaveReturns) {
  tqtest::TempPrefsFolder prefs;
  auto c = BinaryStream::Create(platform::PrefsFile("N"));
  c->WriteInt32(7);
  ASSERT_TRUE(c->Close());
  EXPECT_EQ(prefs.read("N"), (Bytes{0, 0, 0, 7}));
  auto s = BinaryStream::Open(platform::PrefsFile("N"), true);  // saved over at once
  ASSERT_TRUE(s);
  s->WriteInt32(8);
  ASSERT_TRUE(s->Close());
  // Waits for the disk work of both saves, then checks that the first one, finishing late, hasn't
  // brought back the 7 or left a temporary.
  platform::WaitForFileSyncs();
  EXPECT_EQ(prefs.read("N"), (Bytes{0, 0, 0, 8}));
  EXPECT_EQ(prefs.names(), std::vector<std::string>{"N"});
}

// A run of Doubles read at once gives what reading them one by one gives: values, position
// and the end reached, at every length of the stream, from a file and from memory.
TEST(BinaryStream, DoublesAtOnceReadAsOneByOne) {
  tqtest::TempPrefsFolder prefs;
  Bytes all;
  for (int i = 0; i < 5; ++i) {
    auto one = BinaryStream::FromBytes({}, true);
    one->WriteDouble(1.5 + i);
    // The two iterators come from two calls of Bytes(), which works only while it returns a
    // reference to the same vector.
    all.insert(all.end(), one->Bytes().begin(), one->Bytes().end());
  }
  for (std::size_t len = 0; len <= all.size(); ++len) {
    // The starts are the first Double, the middle of one, the second one, and a place beyond every
    // length tried (at most 40).
    for (std::int64_t start : {0, 3, 8, 100}) {
      const Bytes bytes(all.begin(), all.begin() + static_cast<long>(len));
      prefs.write("F", bytes);
      for (bool file : {false, true}) {
        auto bulk = file ? BinaryStream::Open(platform::PrefsFile("F"), false)
                         : BinaryStream::FromBytes(bytes, false);
        auto single = BinaryStream::FromBytes(bytes, false);
        bulk->SetPosition(start);
        single->SetPosition(start);
        // Filled with 9 so that a slot ReadDoubles leaves untouched shows up: a Double past the
        // end must come back as 0.
        double got[3] = {9, 9, 9};
        bulk->ReadDoubles(got, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], single->ReadDouble()) << len << " " << i;
        EXPECT_EQ(bulk->Position(), single->Position()) << len << " from " << start;
        EXPECT_EQ(bulk->ReadPastEnd(), single->ReadPastEnd()) << len << " from " << start;
      }
    }
  }
}
