#pragma once
// A layout as a save would write it from the values in memory.

#include "core/modInputOutputLayouts.h"
#include "fuzz/FuzzFiles.h"
#include "platform/base/BinaryStream.h"

namespace fuzzfiles {

template <class Layout>
Bytes ImageOf(Layout layout) {
  auto s = platform::BinaryStream::FromBytes({}, true);
  modInputOutput::Exchange x(*s, true);
  layout(x);
  return s->Bytes();
}

}  // namespace fuzzfiles
