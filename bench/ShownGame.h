// Shows the game as the program does and waits until it has painted and settled.
#pragma once

class Form1;

namespace bench {

// Lets start-up work (fonts, pictures, accessibility) finish before anything is measured.
constexpr int SettleMs = 500;

// Shows the game, waits for its first frame, then runs its event loop for SettleMs.
// False when no frame came in time.
bool showAndSettle(Form1& game);

} // namespace bench
