/*
 * Defines the benchmark state; a reset assigns into it, so the header's references stay bound.
 */
#include "core/modHTestVars.h"

namespace modHTestVars {

State state;

void ResetToStart() {
  state = State{};
}

}  // namespace modHTestVars
