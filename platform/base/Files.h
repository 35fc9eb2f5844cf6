#pragma once
// The preferences folder and plain file operations. Paths are UTF-8 strings.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// $XDG_CONFIG_HOME/tonquill when that is an absolute path, else <home>/.config/tonquill, the
// home folder taken from HOME or else from the password database; created (mode 0700) when
// missing. Empty when there is no home folder at all: nothing can then be stored.
std::string PrefsFolder();
// Where that folder is by the environment, without making it.
std::string DefaultPrefsFolder();
// The path of a file directly in the preferences folder (empty without a folder).
std::string PrefsFile(const std::string& name);
// Tests point the folder elsewhere; an empty path restores the real one.
void SetPrefsFolderOverride(const std::string& path);

bool FileExists(const std::string& path);  // a regular file, also behind a link
enum class PathKind { None, File, Folder, Other };
PathKind KindOf(const std::string& path);          // links followed
std::int64_t FileLength(const std::string& path);  // -1 when there is no such file
bool CreateEmptyFile(const std::string& path);     // false when it cannot be made
bool DeleteFile(const std::string& path);          // false when it was not there or cannot go

// A regular file opened for reading (a descriptor to close), or -1 when it cannot be read.
int OpenForReading(const std::string& path);

// A new version of a file, written into a temporary file beside the file's target (links are
// followed, so a link keeps pointing at the new content) and renamed over it in one step, with
// the old file's permissions. Until Commit succeeds the old file stays exactly as it was, and a
// writer that is dropped removes its temporary file.
class FileRewrite {
 public:
  // newOnly: the file is made new and never takes the place of one that is there by then
  // (a check that said "missing" may have failed for another reason).
  explicit FileRewrite(const std::string& path, bool newOnly = false);
  ~FileRewrite();
  FileRewrite(const FileRewrite&) = delete;
  FileRewrite& operator=(const FileRewrite&) = delete;

  bool Write(const void* p, std::size_t n);
  // n bytes of an open file; its holes stay holes.
  bool CopyFrom(int fd, std::int64_t from, std::int64_t n);
  bool Zeros(std::int64_t n);  // left as a hole
  bool Commit();

 private:
  std::string path_, target_, tmp_;
  int fd_ = -1;
  std::int64_t length_ = 0;
  bool ok_ = false;
  bool newOnly_ = false;
  bool copyData(int fd, std::int64_t from, std::int64_t n);
};

// Saves that land together. While a group is open, each file rewritten waits, whole and
// synced, in its temporary file, and reads of it see the new version. Commit names them all
// in a journal in the preferences folder, renames them over their files and removes the
// journal; a start after a kill finishes the renames (FinishPendingSaves), so either every
// file of the group lands or none. A member that could not be written keeps them all back.
// Groups nest: the outermost commits.
class SaveGroup {
 public:
  SaveGroup();
  ~SaveGroup();  // commits, if Commit was not called
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;
  // The files whose new version did not land.
  std::vector<std::string> Commit();

 private:
  bool done_ = false;
};
inline constexpr char kJournalName[] = "TQLPendingSaves";
// At start, before temporary files are cleaned: the renames of a group that a kill cut short
// after its journal was written are finished; a journal of no use is removed.
void FinishPendingSaves(const std::string& folder);

// Waits until the files made new so far are on the disk (a new file is in place when its
// Commit returns; its bytes reach the disk from another thread).
void WaitForFileSyncs();
// The files made new whose bytes or name could not be flushed to the disk, since the last
// call: each is in place and reads back, but a power cut could take it. A group never lands
// on a journal that failed so.
std::vector<std::string> TakeFailedFileSyncs();

// Removes the temporary files that saves cut short left in a folder: regular files named
// <name>.tmp-XXXXXX whose name starts with prefix and that no running save holds.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix);

// Tests make writes fail (a read-only folder even for root, a full disk): while the function
// returns true for a path, writing or creating that file fails and the old file stays; a file
// made new whose flush finds it true has failed to reach the disk.
void SetWriteFaultForTests(std::function<bool(const std::string& path)> fault);
// The same for reading: while it returns true for a path, that file cannot be read.
void SetReadFaultForTests(std::function<bool(const std::string& path)> fault);
// Tests stop a save at its n-th file system call (counted from 1 from this call on): Fail
// makes that call fail and the rest work; Die makes it and every later one fail without
// touching anything, as if the program had been killed there. n < 0 turns it off.
enum class FaultMode { Fail, Die };
void SetCallFaultForTests(std::int64_t n, FaultMode mode);
std::int64_t FileCallsForTests();  // calls made since the last SetCallFaultForTests

}  // namespace platform
