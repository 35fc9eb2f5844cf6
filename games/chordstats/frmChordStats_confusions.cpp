// Pressing a chord's column: a short notice, or the dialog of the chords answered instead.
#include "games/chordstats/dlgChordConfusions.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/MessageBox.h"

void frmChordStats::ShowConfusions() {
  // The chord shown last may lie above the rows of a later period: it was not played then.
  bool any = false;
  if (CurrentChord >= 0 && CurrentChord <= HighestRow())
    for (int count : ChordConfusions[static_cast<std::size_t>(CurrentChord)])
      any = any || count >= 1;
  if (!any) {
    platform::MsgBox("You did not confuse this chord\rwith any other chords.");
    return;
  }
  platform::Implicit<dlgChordConfusions>::Get().Show();
  Hide();
}
