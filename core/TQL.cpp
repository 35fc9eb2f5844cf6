/*
 * Prepares the program's shared state at opening, filling the built-in lists before the stored
 * players and preferences are read, and returns that state to its start by passing the reset to
 * each module in turn, unregistering the games last.
 */
#include "core/TQL.h"

#include "core/FileRules.h"
#include "core/FileTypes.h"
#include "core/GameId.h"
#include "core/modActions.h"
#include "core/modHTestVars.h"
#include "core/modInputOutput.h"
#include "core/modLists.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"

void TQL::Event_Open() {
  FileTypes::Register();
  modVars::BC =
      platform::RGB(modLookups::BaqColor(1), modLookups::BaqColor(2), modLookups::BaqColor(3));
  modVars::IntervalLevelNotes = {12, 6, 4, 2, 9, 11, 5, 10, 3, 8, 1, 7};
  modVars::XX = platform::Random();
  modLookups::PopulateInstrumentList();
  // One flag per instrument, sized from the list, so this has to come after
  // PopulateInstrumentList.
  modVars::bInstrumentRandom.assign(modVars::sInstrumentList.size(), false);
  FileRules::RemoveStaleTemporaries();
  modInputOutput::InitializeHBenches();
  modInputOutput::IOPlayers(false);
  modInputOutput::IOPrefs(false);
  // Only when no key maps were read; an empty stored key stays the player's choice.
  if (!modInputOutput::KeyMapsRead()) modLists::MakeChordKeys();
  modLookups::RefreshRandInst();
}

void TQL::ResetToStart() {
  modVars::ResetToStart();
  modScores::ResetToStart();
  modHTestVars::ResetToStart();
  modInputOutput::ResetToStart();
  FileRules::ResetToStart();
  modActions::ResetToStart();
  GameIds::UnregisterAll();
}
