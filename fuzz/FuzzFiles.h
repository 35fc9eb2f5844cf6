#pragma once
// What every file reader's fuzz target shares: a private data folder, fresh globals for each
// input, the files as bytes, and checks that stop the run with the rule an input broke.

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzfiles {

using Bytes = std::vector<std::uint8_t>;

// A fresh start: the data folder emptied, every global at its start value.
void Reset();
void Write(const std::string& name, const Bytes& bytes);
Bytes Read(const std::string& name);  // empty when missing
bool Exists(const std::string& name);

// The message boxes shown since the last Reset.
std::size_t Messages();

// Stops the run (a crash to the fuzzer) when ok is false.
void Check(bool ok, const char* rule);
// Every value read in range.
void CheckRanges();

// A fixed-layout file: the load keeps every value in range; the save after it never shortens
// the file, writes what memory holds and keeps the old tail; a load of the saved file gives
// the same values. image() is the layout as a save would write it from memory. told is how
// many messages the load of these bytes gives (a damaged file is reported, a whole one not);
// nothing else says a word.
void CheckFixedLayout(const std::string& name, const Bytes& input, void (*io)(bool),
                      Bytes (*image)(), std::size_t told);

}  // namespace fuzzfiles
