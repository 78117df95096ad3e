#pragma once

#include <QRegularExpressionValidator>

#include <functional>

// A field's form as a pattern, and its range as the settings are read: a text of the right form
// outside the range cannot be typed, so the page never saves what the next start would refuse.
class RangeValidator : public QRegularExpressionValidator {
    Q_OBJECT

public:
    // range says what a text of the right form is: Acceptable within it, Invalid beyond it, and
    // Intermediate while it is no number yet (a lone "." on the way to ".5").
    RangeValidator(const QString& pattern, std::function<State(const QString&)> range, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // Decimal hours of a day and the opening balance, as SettingsCheck holds them.
    static RangeValidator* dayHours(QObject* parent);
    static RangeValidator* openingBalance(QObject* parent);

private:
    std::function<State(const QString&)> range;
};
