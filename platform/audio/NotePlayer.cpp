/*
 * Turns note requests into engine calls on this player's channel, or into sink records while a
 * sink is set. The bits in sounding_ mark notes started and not yet ended, so Silence and the
 * destructor end just those.
 */
#include "platform/audio/NotePlayer.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSink.h"
#include "platform/audio/Engine.h"

namespace platform {
namespace {
int gNextPlayerId = 1;
}

NotePlayer::NotePlayer() : id_(gNextPlayerId++) {
  StartAudio();
  preload();
}

NotePlayer::~NotePlayer() {
  // Notes must end while the channel is still ours.
  Silence();
  if (channel_ >= 0) audio::Engine::Get().ReleaseChannel(channel_);
}

void NotePlayer::SetInstrument(int instrument) {
  instrument_ = std::clamp(instrument, 1, 128);
  preload();
}

// The instrument's samples load in the background before its first note asks for them.
void NotePlayer::preload() {
  // Programs count from 0: instrument 128 loads program 127.
  if (!CurrentAudioSink()) audio::Engine::Get().Preload(instrument_ - 1);
}

void NotePlayer::PlayNote(int note, int velocity) {
  if (note < 0 || note > 127) return;
  // A negative velocity becomes 0, which ends the note.
  velocity = std::clamp(velocity, 0, 127);
  // Read before the bit changes, since send needs the earlier state.
  const bool held = sounding_[static_cast<std::size_t>(note)];
  sounding_[static_cast<std::size_t>(note)] = velocity > 0;
  send(note, velocity, held);
}

void NotePlayer::Silence() {
  for (int note = 0; note < 128; ++note) {
    if (!sounding_[static_cast<std::size_t>(note)]) continue;
    sounding_[static_cast<std::size_t>(note)] = false;
    send(note, 0, true);
  }
}

void NotePlayer::send(int note, int velocity, bool held) {
  if (AudioSink* sink = CurrentAudioSink()) {
    sink->Note(id_, instrument_, note, velocity);
    return;
  }
  if (velocity == 0) {
    // Only a note of ours is ended: the channel may be shared.
    if (held && channel_ >= 0) audio::Engine::Get().NoteOff(channel_, note);
    return;
  }
  // Taken at the first note sent to the engine, then kept until destruction.
  if (channel_ < 0) channel_ = audio::Engine::Get().AcquireChannel();
  audio::Engine::Get().NoteOn(channel_, instrument_ - 1, note, velocity, held);
}

}  // namespace platform
