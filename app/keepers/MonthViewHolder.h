#pragma once

#include <QObject>
#include <QString>

class Clock;
class MonthView;
class QDate;
class QDialog;
class QWidget;
class YearView;
struct Configuration;

// The month and the year view as the main window keeps them: loaded with their libraries on the
// first "Monatsübersicht" or "Jahresübersicht", opened on the configured log, and once open kept up
// to date with the log. A day chosen in the year opens its month.
class MonthViewHolder : public QObject {
    Q_OBJECT

public:
    // The configuration names the log; it belongs to the window and changes with its settings.
    MonthViewHolder(const Clock& clock, const Configuration& config, QWidget* window);

    // Shows the view; a module that cannot be loaded is told here. False when the log cannot be read.
    bool show();
    bool showYear();
    // Shows the month view at the month of the date.
    void showMonth(const QDate& month);
    // Reads the log anew into the views shown.
    void refresh();

private:
    template <typename View> bool present(View* shown);
    // Tells the user when a view could not be loaded.
    bool loaded(QDialog* created, const QString& title, const QString& error);

    const Clock& clock;
    const Configuration& config;
    QWidget* window;
    MonthView* view = nullptr;
    YearView* yearView = nullptr;
};
