#include "core/modActions.h"

#include "platform/base/MessageBox.h"

namespace modActions {

namespace {

std::function<void()>& StopHook() {
  static std::function<void()> stop;
  return stop;
}

std::function<void()>& QuitHook() {
  static std::function<void()> quit;
  return quit;
}

}  // namespace

void SetStopMainNotes(std::function<void()> stop) {
  StopHook() = std::move(stop);
}

void SetQuitter(std::function<void()> quit) {
  QuitHook() = std::move(quit);
}

void SwitchToGame(GameId fromGame, GameId toGame) {
  if (StopHook()) StopHook()();
  int answer = platform::MsgBox("Quit to " + GameIds::Title(toGame) + "?",
                                platform::mb::OKCancel + platform::mb::Question, "Switch Game");
  if (answer != platform::mb::OK) return;
  GameIds::Show(toGame);
  GameIds::Close(fromGame);
}

void QuitEverything(bool bAsk) {
  if (bAsk) {
    int answer = platform::MsgBox("Abandon your current game?",
                                  platform::mb::OKCancel + platform::mb::Caution);
    if (answer != platform::mb::OK) return;
  }
  for (GameId g = 0; g < GameIds::Count; ++g) GameIds::Close(g);
  if (QuitHook()) QuitHook()();
}

}  // namespace modActions
