/*
 * Holds the shared settings; resetting assigns in place, so the header's references stay valid.
 */
#include "core/modVars.h"

namespace modVars {

State state;

void ResetToStart() {
  state = State{};
}

}  // namespace modVars
