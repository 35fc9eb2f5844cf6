// The readers of the fixed-layout files: any bytes as the file that TQ_FUZZ_FILE names
// (its index in the table below), built once per file.
#include "core/modInputOutput.h"
#include "fuzz/targets/Image.h"

namespace {

namespace L = modInputOutput::Layouts;
using modInputOutput::Exchange;

struct FixedFile {
  const char* name;
  void (*io)(bool);
  fuzzfiles::Bytes (*image)();
};

const FixedFile kFiles[] = {
    {"TQLPrefs6", modInputOutput::IOPrefs,
     [] {
       return fuzzfiles::ImageOf([](Exchange& x) {
         double mark = L::kVersionMark;
         x.Double(mark);
         L::Prefs(x);
       });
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
  fuzzfiles::CheckFixedLayout(f.name, fuzzfiles::Bytes(data, data + size), f.io, f.image);
  return 0;
}
