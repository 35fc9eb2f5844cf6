/*
 * Gives fuzz tests a scratch data folder, a fixed clock and a counter of message boxes, and checks
 * that data files survive loading and saving. The first use of the folder installs all of these,
 * and Reset triggers it, so Reset comes before any program code that touches files. A broken rule
 * aborts the process, which a fuzzer records as a crash.
 */
#include "fuzz/FuzzFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/FileRules.h"
#include "core/modHTestVars.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Date.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"
#include "tests/core/files_ranges.h"

namespace fs = std::filesystem;

namespace fuzzfiles {
namespace {

std::size_t& messages() {
  static std::size_t n = 0;
  return n;
}

// In memory where the machine has a memory file system: a save's sync then costs nothing.
const std::string& folder() {
  // A function-local static runs this setup once, on first use.
  static const std::string* dir = [] {
    std::error_code ec;
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* t = new std::string((base / "tonquill-fuzz-XXXXXX").string());  // lives to the end
    // mkdtemp replaces the X characters in the string itself, so the same string then holds the
    // real folder name.
    if (!::mkdtemp(t->data())) std::abort();
    platform::SetPrefsFolderOverride(*t);
    platform::SetMessageResponder([](const platform::MsgBoxRequest&) {
      ++messages();
      return platform::mb::OK;
    });
    // A constant time makes dates written to files repeat from run to run.
    platform::SetNowSource([] { return platform::Date(2009, 3, 5, 14, 30, 0).TotalSeconds(); });
    std::atexit([] {
      std::error_code e;
      fs::remove_all(folder(), e);
    });
    return t;
  }();
  return *dir;
}

}  // namespace

void Reset() {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove_all(e.path(), ec);
  modVars::ResetToStart();
  modScores::ResetToStart();
  modHTestVars::ResetToStart();
  modVars::bInstrumentRandom.assign(76, false);
  modVars::sPlayerNames = {"Player 1"};  // as start-up leaves it
  FileRules::ResetWriteFailureNotice();
  // Cleared last, so that messages shown during the reset aren't counted.
  messages() = 0;
}

std::size_t Messages() {
  return messages();
}

void Write(const std::string& name, const Bytes& bytes) {
  std::ofstream out(folder() + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes Read(const std::string& name) {
  std::ifstream in(folder() + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& name) {
  return fs::is_regular_file(folder() + "/" + name);
}

void Check(bool ok, const char* rule) {
  if (ok) return;
  std::fprintf(stderr, "data file rule broken: %s\n", rule);
  std::abort();
}

void CheckRanges() {
  std::string out = tqfiles::OutOfRange();
  if (out.empty()) return;
  std::fprintf(stderr, "data file rule broken: %s read out of range\n", out.c_str());
  std::abort();
}

// Loads the input, saves it, then loads the result again. The io argument is false to load and
// true to save, image returns the bytes expected for the values in memory, and told is the number
// of messages the first load must cause.
void CheckFixedLayout(const std::string& name, const Bytes& input, void (*io)(bool),
                      Bytes (*image)(), std::size_t told) {
  Reset();
  Write(name, input);
  io(false);
  CheckRanges();
  Check(Messages() == told, "a damaged file is reported, a whole one is not");
  const Bytes loaded = image();
  io(true);
  // The count runs on from the load, so an unchanged total means the save added none.
  Check(Messages() == told, "a save says nothing");
  const Bytes saved = Read(name);
  // This also keeps the tail loop below within the saved bytes.
  Check(saved.size() >= input.size(), "a save after a load never shortens the file");
  Check(saved.size() >= loaded.size() && std::equal(loaded.begin(), loaded.end(), saved.begin()),
        "a save writes the values in memory");
  // With a 100-byte layout and 120 bytes of input, bytes 100 to 119 must be unchanged; a shorter
  // input skips the loop.
  for (std::size_t i = loaded.size(); i < input.size(); ++i)
    Check(saved[i] == input[i], "a save keeps the old tail beyond its layout");
  // Clearing memory first ensures that the values compared below come from the saved file and not
  // from the earlier load.
  Reset();
  Write(name, saved);
  io(false);
  CheckRanges();
  Check(Messages() == 0, "a file the program saved is not reported");
  Check(image() == loaded, "the saved file loads back to the same values");
}

}  // namespace fuzzfiles
