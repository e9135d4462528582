#pragma once

#include "assistant/Character.h"

// A tiny character that keeps every rule of the file format: 16 × 16 pictures of coloured discs
// (transparent corners) at the scales 100 and 200, every animation the assistant plays plus the
// gestures "Acknowledge" and "Suggest", 10 ms frames, and one sound effect.
Character tinyCharacter();
// Picture i of the tiny character is a disc of this colour.
QColor tinyPictureColor(int picture);

// Whether a character the reader accepted keeps everything a caller relies on: a sheet at
// scale 100, every sheet of the size its cells need, the animations the assistant plays, and
// frames whose picture, duration and sound are in range.
bool characterIsUsable(const Character &c);
