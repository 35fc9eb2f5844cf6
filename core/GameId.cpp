#include "core/GameId.h"

#include <array>

namespace GameIds {

namespace {

std::array<Window, Count>& Table() {
  static std::array<Window, Count> table;
  return table;
}

bool InRange(GameId game) {
  return game >= 0 && game < Count;
}

}  // namespace

std::string Title(GameId game) {
  switch (game) {
    case Street:
      return "Absolute Pitch Strazzo";
    case Interval:
      return "Quarrow";
    case Frog:
      return "Frundle";
    case Stream:
      return "Plimmer";
    default:
      return "";
  }
}

bool Register(GameId game, Window window) {
  if (!InRange(game)) return false;
  Table()[static_cast<std::size_t>(game)] = std::move(window);
  return true;
}

void Unregister(GameId game) {
  if (InRange(game)) Table()[static_cast<std::size_t>(game)] = Window{};
}

bool IsRegistered(GameId game) {
  return InRange(game) && static_cast<bool>(Table()[static_cast<std::size_t>(game)].show);
}

bool Show(GameId game) {
  if (!IsRegistered(game)) return false;
  auto show = Table()[static_cast<std::size_t>(game)].show;  // the entry may change meanwhile
  show();
  const Window& w = Table()[static_cast<std::size_t>(game)];
  return !w.isOpen || w.isOpen();
}

void Close(GameId game) {
  if (!InRange(game)) return;
  const Window& w = Table()[static_cast<std::size_t>(game)];
  if (w.close && (!w.isOpen || w.isOpen())) w.close();
}

bool IsOpen(GameId game) {
  if (!InRange(game)) return false;
  const Window& w = Table()[static_cast<std::size_t>(game)];
  return w.isOpen && w.isOpen();
}

}  // namespace GameIds
