/*
 * Holds the controls and the small state of an editor that changes one key at a time. The mouse
 * handlers pick the tile, the field handlers decide whether a change is the player's own, and
 * SetNewText uses both facts to store the key.
 */
#pragma once
// The keyboard-shortcut editor for the pitch keys and the chord keys.

#include <string>

#include "core/Counts.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgKeyboardShorties : public platform::Window {
 public:
  dlgKeyboardShorties();

  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;

  void cnvPitch_MouseEnter(int k);
  void cnvPitch_MouseExit(int k);
  bool cnvPitch_MouseDown(int k, int x, int y);
  void cnvPitch_MouseUp(int k, int x, int y);
  void cnvKord_MouseEnter(int j);
  bool cnvKord_MouseDown(int j, int x, int y);
  void cnvKord_MouseUp(int j, int x, int y);
  void cnvKordGlow_MouseExit();
  bool txtShortcut_KeyDown(const std::string& key);
  void txtShortcut_TextChange();
  bool cnvOK_MouseDown(int x, int y);
  void cnvOK_MouseUp(int x, int y);
  void SetNewText();

  // The last chord tile shown for an opener; -1 none.
  static int LastChordIndex();
  // A key as its label shows it: a space is "SP".
  static std::string Caption(const std::string& key);

  // True only while a text change would come from the player's key; SetFieldText and SetNewText
  // turn it off.
  bool bChangeMe = false;
  // The tile being edited: chord j as j, pitch k as -(k + 1).
  int iChordChange = 0;

  platform::Canvas* cnvPitchFrame1;
  // The constructor and handlers loop to a literal 12, so Counts::kPitches must not fall below
  // that.
  platform::Array<platform::Canvas*, Counts::kPitches> cnvPitch{};
  platform::Array<platform::StaticText*, Counts::kPitches> lblPitch{};
  platform::Array<platform::PictureStore, Counts::kPitches> welPitchOff, welPitchLit, welPitchUnlit;
  platform::Array<platform::Canvas*, Counts::kChords> cnvKord{};
  platform::Array<platform::StaticText*, Counts::kChords> lblChord{};
  platform::Array<platform::PictureStore, Counts::kChords> welKord;
  // One picture for each glow value from 0 to 10.
  platform::Array<platform::PictureStore, 11> welKordGlow;
  platform::Canvas* cnvKordGlow;
  platform::StaticText* StaticText1;
  platform::StaticText* lblNewCut;
  platform::TextField* txtShortcut;
  platform::Canvas* cnvOK;

 private:
  void OpenEntry();
  void SetFieldText(const std::string& text);
};
