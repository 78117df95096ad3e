#pragma once

#include <QObject>

class Clock;
class MonthView;
class QWidget;
struct Configuration;

// The month view as the main window keeps it: loaded with its libraries on the first
// "Monatsübersicht", opened on the configured log, and once open kept up to date with the log.
class MonthViewHolder : public QObject {
    Q_OBJECT

public:
    // The configuration names the log; it belongs to the window and changes with its settings.
    MonthViewHolder(const Clock& clock, const Configuration& config, QWidget* window);

    // Shows the view; a module that cannot be loaded is told here. False when the log cannot be read.
    bool show();
    // Reads the log anew into a shown view.
    void refresh();

private:
    const Clock& clock;
    const Configuration& config;
    QWidget* window;
    MonthView* view = nullptr;
};
