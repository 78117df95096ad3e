#pragma once

#include <QValidator>

// Keeps a line edit to what the configuration file can hold: one Latin-1 line. Characters beyond
// Latin-1 are dropped and line ends become spaces, so typed, pasted and programmatically set text
// alike can neither be garbled nor split a line of the file.
class Latin1Validator : public QValidator {
    Q_OBJECT

public:
    explicit Latin1Validator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // The text as the field keeps it; pos (when given) follows the characters before it.
    static QString cleaned(const QString& text, int* pos = nullptr);
};
