#pragma once
// A General-MIDI note player control. Every player has a MIDI channel of its own on the one
// shared synthesizer (never the drum channel), so its instrument never changes another's.

#include <bitset>

namespace platform {

class NotePlayer {
 public:
  NotePlayer();
  ~NotePlayer();  // ends the notes it still sounds
  NotePlayer(const NotePlayer&) = delete;
  NotePlayer& operator=(const NotePlayer&) = delete;

  // General-MIDI instrument 1..128 (program n - 1); other numbers are clamped. 1 at creation.
  int Instrument() const { return instrument_; }
  void SetInstrument(int instrument);

  // Starts a note (0..127) at a velocity 1..127; velocity 0 ends it. Notes outside 0..127
  // are ignored; velocities above 127 play at 127.
  void PlayNote(int note, int velocity);
  // Ends every note this player still sounds.
  void Silence();

  // The player's number in AudioSink records.
  int Id() const { return id_; }

 private:
  void send(int note, int velocity, bool held);
  void preload();

  int id_;
  int instrument_ = 1;
  int channel_ = -1;
  std::bitset<128> sounding_;
};

}  // namespace platform
