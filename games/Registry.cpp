// The game table's entries, one line each, in game-number order. A game adds its window here
// (its include below, its Register line in RegisterAllGames), nowhere else.
#include "games/Registry.h"

#include "core/GameId.h"

#include "games/street/frmStrazzo.h"

#include "games/interval/frmHarmonicGame.h"

#include "games/frog/frmFrundle.h"

#include "games/stream/frmPlimmer.h"

void RegisterAllGames() {
  GameIds::Register<frmStrazzo>(GameIds::Street);

  GameIds::Register<frmHarmonicGame>(GameIds::Interval);

  GameIds::Register<frmFrundle>(GameIds::Frog);

  GameIds::Register<frmPlimmer>(GameIds::Stream);
}
