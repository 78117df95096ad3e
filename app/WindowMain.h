#pragma once

// The window module's entry: the window program (the display, the single-instance lock, the main
// window and the desktop's parts), which the executable loads only when a window is to be made, so
// that a query maps none of the GUI libraries. Returns the exit status.
extern "C" int stempuhr_window_main(int argc, char** argv);
