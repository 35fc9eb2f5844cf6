/*
 * Keeps a table of window callbacks indexed by game number, and shows, closes and queries the
 * games through it. A game counts as registered once its show callback is set. Numbers outside the
 * table are turned away before it is indexed, so such calls do nothing and return false where they
 * return a result.
 */
#include "core/GameId.h"
#include "platform/base/Array.h"

namespace GameIds {

namespace {

platform::Array<detail::Entry, Count>& Table() {
  static platform::Array<detail::Entry, Count> table;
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
  Table()[game] = std::move(entry);
  return true;
}

void Unregister(GameId game) {
  if (InRange(game)) Table()[game] = detail::Entry{};
}

void UnregisterAll() {
  Table().fill(detail::Entry{});
}

bool IsRegistered(GameId game) {
  return InRange(game) && static_cast<bool>(Table()[game].show);
}

bool Show(GameId game) {
  if (!IsRegistered(game)) return false;
  auto show = Table()[game].show;  // the entry may change meanwhile
  show();
  return IsOpen(game);
}

void Close(GameId game) {
  if (!InRange(game)) return;
  if (!IsOpen(game)) return;
  auto close = Table()[game].close;
  if (close) close();
}

bool IsOpen(GameId game) {
  if (!InRange(game)) return false;
  const detail::Entry& w = Table()[game];
  // An unregistered game has an empty callback here, and calling an empty std::function would
  // throw.
  return w.isOpen && w.isOpen();
}

}  // namespace GameIds
