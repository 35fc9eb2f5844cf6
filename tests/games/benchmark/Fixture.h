#pragma once
// The benchmark tests: the window-test fixture, scripted draws, a stand-in interval game and
// the bytes of benchmark files.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameId.h"
#include "core/modHTestVars.h"
#include "core/modVars.h"
#include "games/benchmark/frmHTestScores.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "platform/base/Random.h"
#include "tests/support/game/GameTest.h"

// Stands in for the interval game window, which the benchmark returns to.
class FakeIntervalGame : public platform::Window {
 public:
  FakeIntervalGame() : Window(120, 80, platform::WindowKind::Document, "Quarrow") {}
  void Event_Open() override { ++opens; }
  static inline int opens = 0;
  static void Register() {
    opens = 0;
    GameIds::Register<FakeIntervalGame>(GameIds::Interval);
  }
};

class BenchmarkTest : public tqtest::GameTest {
 public:
  static frmHarmonicTest& Bench() { return platform::Implicit<frmHarmonicTest>::Get(); }
  static bool BenchOpen() { return platform::Implicit<frmHarmonicTest>::Exists(); }
  static bool ResultsOpen() { return platform::Implicit<frmHTestScores>::Exists(); }

  // Advances virtual time until no timer of the window runs any more.
  void Settle() { clock.RunUntilIdle(60000); }

  // The fixed key of an answer index ("U" ... "F", " ").
  static std::string KeyOf(int index) {
    static const char* const keys[12] = {"U", "J", "I", "K", "L", "O",
                                         ";", "E", "D", "R", "F", " "};
    return keys[index];
  }
  // Scripts the program's random numbers so that RandInt(lo, hi) gives the values in order.
  struct Draw {
    int lo, hi, value;
  };
  static void ScriptDraws(std::vector<Draw> draws) {
    auto at = std::make_shared<std::size_t>(0);
    platform::SetRndSourceForTests([draws = std::move(draws), at]() {
      if (*at >= draws.size()) return 0.0;
      const Draw& d = draws[(*at)++];
      return (d.value - d.lo + 0.5) / (d.hi - d.lo + 1);
    });
  }
};

// Big-endian bytes of a benchmark file, as the program writes them.
struct BenchBytes {
  std::vector<std::uint8_t> bytes;
  BenchBytes& Text(const std::string& s) {
    bytes.push_back(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  BenchBytes& Int(std::int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> shift) & 0xFF));
    return *this;
  }
  BenchBytes& Record(const std::string& date, int games, const std::vector<int>& counts) {
    Text(date).Int(games);
    for (int i = 0; i < 12; ++i)
      Int(i < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(i)] : 0);
    return *this;
  }
};
