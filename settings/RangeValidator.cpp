/*
 * Judges a text in two steps: the pattern decides about its form, then a function given by the
 * caller decides about its range.
 */
#include "RangeValidator.h"

#include "SettingsCheck.h"

RangeValidator::RangeValidator(const QString& pattern, std::function<State(const QString&)> range, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(pattern), parent)
    , range(std::move(range))
{
}

QValidator::State RangeValidator::validate(QString& input, int& pos) const
{
    const State form = QRegularExpressionValidator::validate(input, pos);
    // An empty text never reaches the range function; the pattern's answer stands, and both
    // patterns below accept it.
    if (form == Acceptable && !input.isEmpty())
        return range(input);
    return form;
}

RangeValidator* RangeValidator::dayHours(QObject* parent)
{
    // Decimal hours as in the hours field, with point or comma.
    return new RangeValidator(
        QStringLiteral("\\d{0,2}([.,]\\d{0,2})?"),
        [](const QString& text) {
            if (SettingsCheck::dayHours(text))
                return Acceptable;
            // With a digit present the number is out of range and the keystroke is refused.
            return text.contains(QRegularExpression(QStringLiteral("\\d"))) ? Invalid : Intermediate;
        },
        parent);
}

RangeValidator* RangeValidator::openingBalance(QObject* parent)
{
    return new RangeValidator(
        QStringLiteral("[+-]?\\d{0,5}(:\\d{0,2})?"),
        [](const QString& text) {
            // The text is turned into minutes first, so hours and minutes are judged as one
            // amount.
            return SettingsCheck::isOpeningMinutes(SettingsCheck::balanceMinutes(text)) ? Acceptable : Invalid;
        },
        parent);
}
