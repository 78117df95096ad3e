#pragma once

class InstanceLock;

// Decides at start whether this instance may run: a live instance here keeps it from starting, a
// lock from another machine sharing the home is asked about, and every other lock lets the user in.
class StartGuard {
public:
    static bool startAllowed(InstanceLock& lock);
};
