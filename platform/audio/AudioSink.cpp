/*
 * Keeps the program's one current sink, and a recorder that puts itself in that place and gives it
 * back when destroyed.
 */
#include "platform/audio/AudioSink.h"

#include "platform/base/Clock.h"

namespace platform {
namespace {
// Not owned: whoever installs a sink keeps it alive while it is set.
AudioSink* gSink = nullptr;
}

void SetAudioSink(AudioSink* sink) {
  gSink = sink;
}
AudioSink* CurrentAudioSink() {
  return gSink;
}

RecordingSink::RecordingSink() : previous_(gSink) {
  gSink = this;
}

RecordingSink::~RecordingSink() {
  // If another sink was installed since, that one stays.
  if (gSink == this) gSink = previous_;
}

void RecordingSink::Note(int player, int instrument, int note, int velocity) {
  notes_.push_back({ClockMs(), player, instrument, note, velocity});
}

void RecordingSink::Media(int player, MediaAction action, const std::string& path, bool playable) {
  media_.push_back({ClockMs(), player, action, path, playable});
}

std::vector<NoteEvent> RecordingSink::NotesOf(int player) const {
  std::vector<NoteEvent> out;
  for (const auto& e : notes_)
    if (e.player == player) out.push_back(e);
  return out;
}

std::set<int> RecordingSink::Sounding(int player) const {
  std::set<int> on;
  for (const auto& e : notes_) {
    if (e.player != player) continue;
    // A set holds a note once, so 60 started twice and ended once counts as ended.
    if (e.velocity > 0)
      on.insert(e.note);
    else
      on.erase(e.note);
  }
  return on;
}

void RecordingSink::Clear() {
  notes_.clear();
  media_.clear();
}

}  // namespace platform
