// The controls that a form draws itself, images and shapes: kept in their stacking order,
// painted in the form's own paint beneath its child windows, and drawn where one changes when the
// loop next waits.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Win32Native.h"

namespace platform {

// A drawn control takes its box from its place at the form's DPI. Without repaint its old and new
// boxes are left to a repaint of the whole form that follows.
void placeDrawn(NativeControl& control, bool repaint);
void showDrawn(NativeControl& control, bool shown);
// In front of the form's other drawn controls; child windows always lie in front of them all.
void bringDrawnToFront(NativeControl& control);
// The control's box is painted again with the form's next paint.
void repaintDrawn(const NativeControl& control);
// The control's new look goes on the screen with the next drawing of changes, instead of with a
// paint message: a turning reel changes three cells on every tick, and each paint message costs
// trips to the system.
void drawSoon(NativeControl& control);
// Every changed control goes on the screen now, with what lies in front of it, through its form's
// DC: once for all the changes since the last time. Called wherever a loop is about to wait, ours
// or one of the system's (MessageLoop.cpp, the beat, the form's WM_ENTERIDLE), so that each
// batch of ticks costs one round of trips to the display, not one a tick.
void drawChangedControls();

// WM_ERASEBKGND: the form's background everywhere but under its shown drawn controls, whose
// boxes the paint fills whole, so that nothing there is painted twice.
void eraseAroundDrawn(const NativeForm& form, HDC dc);
// WM_PAINT and WM_PRINTCLIENT: every shown drawn control that meets the area.
void paintDrawn(const NativeForm& form, HDC dc, const RECT& area);

// The frontmost shown drawn control with a pixel of its own at a point of the client area; null
// where there is none.
NativeControl* drawnControlAt(const NativeForm& form, POINT point);

// A drawn control going away leaves its form's lists and the screen.
void forgetDrawn(NativeControl& control);

} // namespace platform
