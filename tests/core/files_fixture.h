#pragma once
// Shared set-up for the data file tests: fresh globals, a temporary preferences folder,
// a fixed "now" and a message recorder.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/modHTestVars.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Date.h"
#include "tests/core/files_seeds.h"
#include "tests/support/base/MessageRecorder.h"
#include "tests/support/base/TempPrefsFolder.h"

namespace tqfiles {

using Bytes = std::vector<std::uint8_t>;

// Expected file contents, spelled out field by field.
struct B {
  Bytes b;
  B& i32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(u >> s));
    return *this;
  }
  B& dbl(double v) {
    auto u = std::bit_cast<std::uint64_t>(v);
    for (int s = 56; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(u >> s));
    return *this;
  }
  B& boo(bool v) {
    b.push_back(v ? 1 : 0);
    return *this;
  }
  B& str(const std::string& s) {
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  B& raw(const Bytes& x) {
    b.insert(b.end(), x.begin(), x.end());
    return *this;
  }
};

// A benchmark record: date, games played, then the counts first, first + 1 ... first + 11.
inline Bytes BenchRecordBytes(const std::string& date, int played, int first) {
  B b;
  b.str(date).i32(played);
  for (int i = 0; i < 12; ++i) b.i32(first + i);
  return b.b;
}

inline void ResetGlobals() {
  modVars::ResetToStart();
  modScores::ResetToStart();
  modHTestVars::ResetToStart();
  modVars::bInstrumentRandom.assign(76, false);
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    FileRules::ResetWriteFailureNotice();
    platform::SetNowSource([] { return platform::Date(2009, 3, 5, 14, 30, 0).TotalSeconds(); });
  }
  void TearDown() override {
    SaveFuzzSeeds(prefs);
    platform::SetNowSource({});
    FileRules::ResetWriteFailureNotice();
    ResetGlobals();
  }
  tqtest::TempPrefsFolder prefs;
  tqtest::MessageRecorder messages;
};

}  // namespace tqfiles
