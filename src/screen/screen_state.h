// The state of a run that draws: the run's State and the console it draws on,
// for the screens, the menus, the dialogs and the print jobs drawn from the
// screen. The console belongs to the run; the state only leads to it. Only
// here and above is the whole platform at hand: its display and its printer.
#pragma once

#include "frame/state.h"
#include "screen/console.h"

namespace kuplo {

struct ScreenState : State {
  ScreenState(Platform& p, RunEvents& e, Console& c, CallSink& k = noCallsKept())
      : State(p, p, p, e, k), platform(p), console(c) {}

  Platform& platform;
  Console& console;
  Screen& screen = console.screen;
};

}  // namespace kuplo
