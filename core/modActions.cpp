#include "core/modActions.h"

#include <algorithm>

#include "core/FileRules.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace modActions {

namespace {

// Every global of this module, with its value at program start.
struct State {
  std::function<void()> stop;
  std::function<void()> quit;
};

State& state() {
  static State s;
  return s;
}

std::function<void()>& StopHook() {
  return state().stop;
}

std::function<void()>& QuitHook() {
  return state().quit;
}

// The newest window not closed yet, or nullptr.
platform::Window* NextOpenWindow() {
  const auto& all = platform::Window::AllWindows();
  auto it =
      std::find_if(all.rbegin(), all.rend(), [](platform::Window* w) { return !w->IsClosed(); });
  return it == all.rend() ? nullptr : *it;
}

}  // namespace

void SetStopMainNotes(std::function<void()> stop) {
  StopHook() = std::move(stop);
}

void SetQuitter(std::function<void()> quit) {
  QuitHook() = std::move(quit);
}

void ResetToStart() {
  state() = State{};
}

void SwitchToGame(GameId fromGame, GameId toGame) {
  if (StopHook()) StopHook()();
  int answer = platform::MsgBox("Quit to " + GameIds::Title(toGame) + "?",
                                platform::mb::OKCancel + platform::mb::Question, "Switch Game");
  if (answer != platform::mb::OK) return;
  if (GameIds::Show(toGame)) GameIds::Close(fromGame);
}

bool QuitEverything(bool bAsk) {
  if (bAsk) {
    int answer = platform::MsgBox("Abandon your current game?",
                                  platform::mb::OKCancel + platform::mb::Caution);
    if (answer != platform::mb::OK) return false;
  }
  // the windows save as they close: what could not be saved is told once, by name
  FileRules::BeginQuit();
  for (GameId g = 0; g < GameIds::Count; ++g) GameIds::Close(g);
  // a Close event may open another window (the splash opens the launcher): that one closes too
  while (platform::Window* w = NextOpenWindow()) w->Close();
  FileRules::TellQuitFailures();
  if (QuitHook())
    QuitHook()();
  else
    platform::QuitApplication();
  return true;
}

}  // namespace modActions
