#include "Latin1Validator.h"

Latin1Validator::Latin1Validator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State Latin1Validator::validate(QString& input, int& pos) const
{
    QString result;
    result.reserve(input.size());
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool crlf = c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n';
        if (crlf || c.unicode() > 0xff) {
            // A CR LF pair turns into one space (from its LF); other dropped characters vanish.
            if (i < pos)
                --newPos;
            continue;
        }
        result += (c == u'\n' || c == u'\r') ? QChar(u' ') : c;
    }
    input = result;
    pos = newPos;
    return Acceptable;
}
