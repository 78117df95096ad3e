#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Lets screen readers announce the main window as a window: a plain top-level QWidget is offered
// to them as a "filler" without any role of its own.
class MainWindowAccessible {
public:
    // Idempotent; must run before the window's interface is first asked for.
    static void install();

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
