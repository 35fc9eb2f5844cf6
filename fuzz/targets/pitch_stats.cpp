// The street statistics reader: any bytes as "TQLStrazzoStats". A load keeps every value in
// range; the save after it appends exactly one record and changes nothing before it.
#include <algorithm>

#include "core/modInputOutput.h"
#include "core/modInputOutputLayouts.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "fuzz/FuzzFiles.h"

using namespace fuzzfiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes input(data, data + size);
  Reset();
  Write("TQLStrazzoStats", input);
  Check(modInputOutput::IOPitchStats(false) == !input.empty(),
        "a statistics load is False only for an empty file");
  CheckRanges();
  modVars::iStzCurrentPitch = 7;
  modScores::iStzStatShot = {1, 2, 3};
  Check(modInputOutput::IOPitchStats(true), "a statistics save is True");
  const Bytes saved = Read("TQLStrazzoStats");
  Check(saved.size() == input.size() + modInputOutput::Layouts::kPitchRecordBytes,
        "a statistics save appends one record");
  Check(std::equal(input.begin(), input.end(), saved.begin()),
        "a statistics save changes nothing before its record");
  modInputOutput::IOPitchStats(false);
  CheckRanges();
  Check(Messages() == 0, "the statistics reader reports nothing");
  return 0;
}
