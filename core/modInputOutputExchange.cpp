/*
 * Moves single fields or runs of them between memory and a stream, in the direction fixed when the
 * Exchange was made. Ranged and floating-point loads repair what they read, while saves write
 * values unchanged. Fields carry no tags in the stream, so the order of calls is the file format.
 */
#include "core/modInputOutputExchange.h"

#include <algorithm>

#include "core/FileRules.h"

namespace modInputOutput {

std::int64_t Exchange::BytesLeft() const {
  return std::max<std::int64_t>(s_.Length() - s_.Position(), 0);
}

void Exchange::Int32(int& v) {
  if (save_) {
    s_.WriteInt32(v);
  } else {
    v = s_.ReadInt32();
  }
}

void Exchange::Int32(int& v, int lo, int hi) {
  Int32(v);
  if (!save_) v = FileRules::Clamp(v, lo, hi);
}

void Exchange::Double(double& v) {
  if (save_) {
    s_.WriteDouble(v);
  } else {
    v = FileRules::Finite(s_.ReadDouble());
  }
}

void Exchange::Index(double& v, int lo, int hi) {
  Double(v);
  // Double has already replaced NaN and infinities, so the cast is defined; with 0..11, 12.7
  // becomes 11 and 3.9 becomes 3.
  if (!save_) v = static_cast<double>(static_cast<int>(std::clamp(v, double(lo), double(hi))));
}

void Exchange::Doubles(double* v, std::size_t n) {
  if (save_) {
    for (std::size_t i = 0; i < n; ++i) s_.WriteDouble(v[i]);
    return;
  }
  s_.ReadDoubles(v, n);
  for (std::size_t i = 0; i < n; ++i) v[i] = FileRules::Finite(v[i]);
}

void Exchange::Indices(double* v, std::size_t n, int lo, int hi) {
  Doubles(v, n);
  if (save_) return;
  for (std::size_t i = 0; i < n; ++i)
    v[i] = static_cast<double>(static_cast<int>(std::clamp(v[i], double(lo), double(hi))));
}

void Exchange::Boolean(bool& v) {
  if (save_) {
    s_.WriteBoolean(v);
  } else {
    v = s_.ReadBoolean();
  }
}

void Exchange::PString(std::string& v) {
  if (save_) {
    s_.WritePString(v);
  } else {
    v = s_.ReadPString();
  }
}

}  // namespace modInputOutput
