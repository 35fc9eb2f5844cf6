// The readers of the fixed-layout files: any bytes as the file that TQ_FUZZ_FILE names
// (its index in the table below), built once per file.
#include <algorithm>

#include "core/modInputOutput.h"
#include "fuzz/targets/Image.h"

namespace {

namespace L = modInputOutput::Layouts;
using modInputOutput::Exchange;

struct FixedFile {
  const char* name;
  void (*io)(bool);
  fuzzfiles::Bytes (*image)();
  // The messages a load of these bytes gives: the preferences tell a file without their
  // version mark; no other reader has anything to say.
  std::size_t (*told)(const fuzzfiles::Bytes&) = [](const fuzzfiles::Bytes&) -> std::size_t {
    return 0;
  };
};

const FixedFile kFiles[] = {
    {"TQLPrefs6", modInputOutput::IOPrefs,
     [] {
       return fuzzfiles::ImageOf([](Exchange& x) {
         double mark = L::kVersionMark;
         x.Double(mark);
         L::Prefs(x);
       });
     },
     [](const fuzzfiles::Bytes& b) -> std::size_t {
       const fuzzfiles::Bytes mark = {0xC0, 0x18, 0x6A, 0x7E, 0xF9, 0xDB, 0x22, 0xD1};
       return b.size() >= 8 && std::equal(mark.begin(), mark.end(), b.begin()) ? 0 : 1;
     }},
    {"TQLPlayers", modInputOutput::IOPlayers, [] { return fuzzfiles::ImageOf(L::Players); }},
    {"TQLHarmonicScoring", modInputOutput::IOHarmonicScores,
     [] { return fuzzfiles::ImageOf(L::HarmonicScores); }},
    {"TQLStrazzoScores", modInputOutput::IOPitchScores,
     [] { return fuzzfiles::ImageOf(L::PitchScores); }},
    {"TQLPlimScores", modInputOutput::IOPlimmer, [] { return fuzzfiles::ImageOf(L::Plimmer); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FixedFile& f = kFiles[TQ_FUZZ_FILE];
  const fuzzfiles::Bytes in(data, data + size);
  fuzzfiles::CheckFixedLayout(f.name, in, f.io, f.image, f.told(in));
  return 0;
}
