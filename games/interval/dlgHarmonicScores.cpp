// The high-score list of the interval game.
#include "games/interval/dlgHarmonicScores.h"

#include <algorithm>

#include "core/Look.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Format.h"

// Shows the ten entries of the current sub-game, one row each of date, level, name and score. The
// constructor lays out empty texts and Event_Open fills them from the modScores tables, so the
// list shows the tables as they stood when it opened.
dlgHarmonicScores::dlgHarmonicScores()
    : Window(359, 411, platform::WindowKind::ModalDialog, "Quarrow High Scores") {
  SetBackColor(platform::Color(0x63A5E2));
  txtGame[0] = new platform::StaticText(this, 20, 14, 318, 51);
  txtGame[0]->SetFont(Look::kHeavy, 36);
  txtGame[0]->SetAlignment(platform::Align::Center);
  linLevel = new platform::Separator(this, 20, 61, 317, 2);
  auto text = [this](int left, int top, int width) {
    auto* t = new platform::StaticText(this, left, top, width, 20);
    t->SetFont("Arial", 12);
    return t;
  };
  for (std::size_t p = 0; p < 10; ++p) {
    // Rows are 25 pixels apart: the first stands at 94, the tenth at 94 + 225 = 319, ending at
    // 339, clear of the button at 370.
    int top = 94 + 25 * static_cast<int>(p);
    txtDate[p] = text(20, top, 80);
    txtLevel[p] = text(106, top, 30);
    txtName[p] = text(136, top, 130);
    txtScore[p] = text(275, top, 62);
  }
  cmdOK = new platform::PushButton(this, 145, 370, 69, 20, "OK");
  cmdOK->SetDefault(true);
  cmdOK->SetCancel(true);
  cmdOK->Action = [this] { cmdOK_Action(); };
}

void dlgHarmonicScores::Event_Open() {
  const int t = std::clamp(modVars::HarmonyGameType, 0, 1);
  txtGame[0]->SetText(t == 0 ? "Listening" : "Singing");
  for (std::size_t p = 0; p < 10; ++p) {
    // The format gives an empty text for a zero score, which the next line shows as "0".
    std::string score = platform::Format(modScores::iHarmonicScores[t][p], "#,###,###");
    txtScore[p]->SetText(score.empty() ? "0" : score);
    txtDate[p]->SetText(modScores::sHarmonicDates[t][p]);
    txtLevel[p]->SetText(std::to_string(modScores::iHarmonicLevels[t][p]));
    txtName[p]->SetText(modScores::sHarmonicScores[t][p]);
  }
}

void dlgHarmonicScores::cmdOK_Action() {
  Close();
}
