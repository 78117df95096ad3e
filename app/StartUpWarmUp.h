#pragma once

// The first frame waits for two slow things that do not wait for each other: the connection to the
// desktop's session bus, which Qt's accessibility bridge and the menu bar ask for while the window is
// built (a millisecond or more, and more when there is no bus to find), and the fonts of its first
// text (fontconfig's two to three milliseconds). Begun together, on a helper thread and on this one,
// they cost the first frame the longer of the two instead of both.
class StartUpWarmUp {
public:
    // After the application font is set; returns when both are done.
    static void run();
};
