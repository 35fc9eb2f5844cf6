#include "core/GameId.h"

#include <array>

namespace GameIds {

namespace {

std::array<detail::Entry, Count>& Table() {
  static std::array<detail::Entry, Count> table;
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

bool detail::Register(GameId game, Entry entry) {
  if (!InRange(game)) return false;
  Table()[static_cast<std::size_t>(game)] = std::move(entry);
  return true;
}

void Unregister(GameId game) {
  if (InRange(game)) Table()[static_cast<std::size_t>(game)] = detail::Entry{};
}

void UnregisterAll() {
  Table().fill(detail::Entry{});
}

bool IsRegistered(GameId game) {
  return InRange(game) && static_cast<bool>(Table()[static_cast<std::size_t>(game)].show);
}

bool Show(GameId game) {
  if (!IsRegistered(game)) return false;
  auto show = Table()[static_cast<std::size_t>(game)].show;  // the entry may change meanwhile
  show();
  return IsOpen(game);
}

void Close(GameId game) {
  if (!InRange(game)) return;
  if (!IsOpen(game)) return;
  auto close = Table()[static_cast<std::size_t>(game)].close;
  if (close) close();
}

bool IsOpen(GameId game) {
  if (!InRange(game)) return false;
  const detail::Entry& w = Table()[static_cast<std::size_t>(game)];
  return w.isOpen && w.isOpen();
}

}  // namespace GameIds
