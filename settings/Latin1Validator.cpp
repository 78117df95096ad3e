#include "Latin1Validator.h"

Latin1Validator::Latin1Validator(QObject* parent)
    : QValidator(parent) {}

QValidator::State Latin1Validator::validate(QString& input, int& pos) const {
    input = cleaned(input, &pos);
    return Acceptable;
}

void Latin1Validator::fixup(QString& input) const {
    input = cleaned(input);
}

QString Latin1Validator::cleaned(const QString& text, int* pos) {
    QString result;
    result.reserve(text.size());
    int newPos = pos ? *pos : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool before = pos && i < *pos;
        const bool crlf = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
        if (crlf || c.unicode() > 0xff) {
            // A CR LF pair turns into one space (from its LF), other dropped characters vanish.
            if (before)
                --newPos;
            continue;
        }
        result += (c == u'\n' || c == u'\r') ? QChar(u' ') : c;
    }
    if (pos)
        *pos = newPos;
    return result;
}
