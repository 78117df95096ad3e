#pragma once

#include <QValidator>

// Keeps a line edit to what the configuration file can hold: one Latin-1 line. Characters beyond
// Latin-1 are dropped and line ends become spaces, so typed, pasted and programmatically set text
// alike can neither be garbled nor split a line of the file.
class Latin1Validator : public QValidator {
    Q_OBJECT

public:
    explicit Latin1Validator(QObject* parent = nullptr);

    // Rewrites input rather than refusing it: a line edit keeps a refused setText() unchanged.
    State validate(QString& input, int& pos) const override;
};
