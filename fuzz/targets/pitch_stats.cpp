// The street statistics reader: any bytes as "TQLStrazzoStats". A load keeps every value in
// range; the save after it appends exactly one record after the last whole one (a torn tail
// gives way to it) and changes nothing before it.
#include <algorithm>

#include "core/FileRules.h"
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
  const auto whole = static_cast<std::size_t>(FileRules::WholeRecordsEnd(
      static_cast<std::int64_t>(input.size()), modInputOutput::Layouts::kPitchRecordBytes));
  Check(modInputOutput::IOPitchStats(false) == (whole > 0),
        "a statistics load is False only for a file without a whole record");
  CheckRanges();
  modVars::iStzCurrentPitch = 7;
  modScores::iStzStatShot = {1, 2, 3};
  Check(modInputOutput::IOPitchStats(true), "a statistics save is True");
  const Bytes saved = Read("TQLStrazzoStats");
  Check(saved.size() == whole + modInputOutput::Layouts::kPitchRecordBytes,
        "a statistics save appends one record after the last whole one");
  Check(
      std::equal(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(whole), saved.begin()),
      "a statistics save changes nothing before its record");
  modInputOutput::IOPitchStats(false);
  CheckRanges();
  Check(Messages() == 0, "the statistics reader reports nothing");
  return 0;
}
