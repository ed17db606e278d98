// A run with the screen: the console, the events that draw on it, and the
// state that leads to both. The run sequence makes one only once the command
// line asks for the screen; a test makes its own.
#pragma once

#include "dialogs/screen_events.h"
#include "platform/platform.h"
#include "screen/console.h"
#include "screen/screen_state.h"

namespace kuplo {

struct ScreenRun {
  explicit ScreenRun(Platform& p) : console(p, p), events(console, st), st(p, events, console) {}
  Console console;
  ScreenEvents events;
  ScreenState st;
};

}  // namespace kuplo
