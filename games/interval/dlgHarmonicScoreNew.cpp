// The new-high-score dialog of the interval game.
#include "games/interval/dlgHarmonicScoreNew.h"

#include <algorithm>

#include "core/Look.h"
#include "core/modInputOutput.h"
#include "core/modLookupsFiles.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/interval/dlgHarmonicScores.h"
#include "games/interval/frmHarmonicGame.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

namespace {

// Asks for the player's name and enters the game's score in the top-ten table of its sub-game.
// Event_Open fills the field from the current player and remembers both the stored name and the
// text shown; OK runs SaveHarmonicScore, which compares the field with them, finds the place,
// moves the lower entries down and has the tables saved. The score list is opened after that,
// since it reads the same modScores tables when it opens.
constexpr std::size_t kMaxStoredBytes = 255;  // a data-file string: one length byte

// The result indexes the score tables, so a type outside 0..1 is pulled to the nearer end.
int GameType() {
  return std::clamp(modVars::HarmonyGameType, 0, 1);
}

int GameScore() {
  auto* game = platform::Implicit<frmHarmonicGame>::Peek();
  return game ? game->HarmonicScore : 0;
}

std::string Grouped(int score) {
  std::string s = platform::Format(score, "#,###,###");
  // The # places print nothing for a zero, so an empty result becomes "0".
  return s.empty() ? "0" : s;
}

}  // namespace

dlgHarmonicScoreNew::dlgHarmonicScoreNew()
    : Window(300, 250, platform::WindowKind::ModalDialog, "Congratulations!") {
  StaticText1 = new platform::StaticText(this, 20, 14, 260, 20, "You've made a new high score!");
  StaticText1->SetFont(Look::kHeavy, 14);
  StaticText1->SetAlignment(platform::Align::Center);
  txtSkor = new platform::StaticText(this, 20, 54, 260, 48);
  txtSkor->SetFont(Look::kHeavy, 36);
  txtSkor->SetAlignment(platform::Align::Center);
  StaticText2 = new platform::StaticText(this, 24, 130, 137, 20, "Enter your name:");
  StaticText2->SetFont(Look::kHeavy, 12);
  txtName = new platform::TextField(this, 149, 129, 127, 22);
  txtName->SetFont("System", 12);
  cmdOK = new platform::PushButton(this, 116, 190, 69, 20, "OK");
  cmdOK->SetDefault(true);
  cmdOK->SetCancel(true);
  cmdOK->Action = [this] { cmdOK_Action(); };
}

void dlgHarmonicScoreNew::Event_Open() {
  txtSkor->SetText(Grouped(GameScore()));
  txtName->SetFocus();
  auto p = static_cast<std::size_t>(modVars::iCurrentPlayer);
  // A negative player number turns into a huge unsigned value in the cast above and fails this
  // bound check, which leaves the name empty.
  sPlayerName = p < modVars::sPlayerNames.size() ? modVars::sPlayerNames[p] : "";
  txtName->SetText(sPlayerName);
  // Read back from the field, not copied, so a change the field itself makes to the text does not
  // count as an edit in SaveHarmonicScore.
  sShownName = txtName->Text();
  txtName->SelectAll();  // Return keeps the name, typing replaces it
}

void dlgHarmonicScoreNew::cmdOK_Action() {
  SaveHarmonicScore();
  // A list that is already open is closed first, because its rows are filled on opening and would
  // still show the old table.
  if (auto* list = platform::Implicit<dlgHarmonicScores>::Peek()) list->Close();
  platform::Implicit<dlgHarmonicScores>::Get().ShowModal();
  Close();
}

int dlgHarmonicScoreNew::PlaceOf(int score, int gameType) {
  const auto& scores = modScores::iHarmonicScores[gameType];
  // In a table starting 500, 300, 300, 100, a score of 300 gets place 3, the first strictly lower
  // entry.
  for (int p = 0; p < 10; ++p)
    if (scores[p] < score) return p;
  return 10;
}

std::string dlgHarmonicScoreNew::StoredName(const std::string& typed) {
  // Only spaces are trimmed, and before the cut, so they do not use up the 255 bytes.
  std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return "Mr. Nobody";
  std::size_t last = typed.find_last_not_of(' ');
  return platform::CutUtf8(typed.substr(first, last - first + 1), kMaxStoredBytes);
}

void dlgHarmonicScoreNew::SaveHarmonicScore() {
  const int t = GameType();
  const int s = GameScore();
  const std::string date = modLookups::DateBreak(platform::Date::Now());
  const std::string typed = txtName->Text();
  const std::string name = StoredName(typed == sShownName ? sPlayerName : typed);
  const int place = PlaceOf(s, t);
  if (place > 9) return;  // not a top-ten score after all
  using namespace modScores;
  // Runs from the bottom up so that an entry is copied before it is overwritten; the old tenth
  // drops out. For place 7, entry 8 moves to 9, then 7 to 8. The four tables are parallel and must
  // shift together.
  for (int q = 9; q > place; --q) {
    iHarmonicScores[t][q] = iHarmonicScores[t][q - 1];
    sHarmonicDates[t][q] = sHarmonicDates[t][q - 1];
    iHarmonicLevels[t][q] = iHarmonicLevels[t][q - 1];
    sHarmonicScores[t][q] = sHarmonicScores[t][q - 1];
  }
  iHarmonicScores[t][place] = s;
  iHarmonicLevels[t][place] = modVars::HarmonyGameLevel;
  sHarmonicDates[t][place] = date;
  sHarmonicScores[t][place] = name;
  modInputOutput::IOHarmonicScores(true);
}
