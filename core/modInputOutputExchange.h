#pragma once
// One list of a file's fields serves both directions: a save writes each variable, a load
// reads it back into the same variable, brought into its range. So the two directions can
// never drift apart.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/BinaryStream.h"

namespace modInputOutput {

class Exchange {
 public:
  Exchange(platform::BinaryStream& s, bool save) : s_(s), save_(save) {}

  bool Saving() const { return save_; }
  bool Loading() const { return !save_; }
  // True once a load has asked for bytes beyond the end of the file.
  bool PastEnd() const { return s_.ReadPastEnd(); }
  // The bytes a load has not reached yet.
  std::int64_t BytesLeft() const;

  void Int32(int& v);
  void Int32(int& v, int lo, int hi);     // a load brings the value into lo..hi
  void Double(double& v);                 // a load turns NaN and infinities into 0
  void Index(double& v, int lo, int hi);  // a whole number lo..hi kept as a Double
  // Runs of n of them, as n calls of the above, in one go.
  void Doubles(double* v, std::size_t n);
  void Indices(double* v, std::size_t n, int lo, int hi);
  void Boolean(bool& v);
  void PString(std::string& v);

 private:
  platform::BinaryStream& s_;
  bool save_;
};

}  // namespace modInputOutput
