/*
 * Holds the score state; resetting assigns in place, so the header's references stay valid.
 */
#include "core/modScores.h"

namespace modScores {

State state;

void ResetToStart() {
  state = State{};
}

}  // namespace modScores
