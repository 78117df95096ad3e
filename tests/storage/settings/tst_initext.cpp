/*
 * Compares IniText::parse() with QSettings on a table of INI texts, from plain sections to broken
 * escapes. Each text is written to a file for QSettings and given to the parser as bytes, and then
 * the verdict, the keys, the value types and the values must agree. The table holds no expected
 * results, so a new case needs only a name and a text.
 */
#include "IniText.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// QSettings is the measure: every text must give what it gives when it reads the text as a file.
class TestIniText : public QObject {
    Q_OBJECT

private slots:
    void readsAsQSettingsDoes_data();
    void readsAsQSettingsDoes();
};

void TestIniText::readsAsQSettingsDoes_data()
{
    QTest::addColumn<QByteArray>("text");
    // Many texts depend on exact bytes such as CR, tabs, escapes cut short or a missing line break
    // at the end, so reformatting a row changes what it tests.
    const QList<QPair<const char*, QByteArray>> rows = {
        {"window places", "[windows]\nmain=@Rect(0 0 310 130)\nsettings=@Rect(-5 20 540 340)\n"},
        {"empty", ""},
        {"blank lines only", "\n \n\t\r\n"},
        {"root keys and General", "land=BY\n[General]\nplan=7,5\n[%General]\nx=1\n"},
        {"keys before any section", "a=1\n[s]\nb=2\n"},
        {"comment lines", "; a comment\n[s]\n;x=1\ny=2\n"},
        {"semicolon ends the line", "[s]\nx=value ; comment\ny=\"a;b\"\n"},
        {"hash lines and lines without equals", "# note\n[s]\nfoo\nx=1\n"},
        {"header without bracket", "[balance\nopening=+0:45\n"},
        {"text after the bracket", "[s] tail\nx=1\n"},
        {"blanks in the header", "[ s ]\nx=1\n"},
        {"empty sections", "[a]\n[b]\nx=1\n"},
        {"repeated section", "[s]\nx=1\n[t]\ny=2\n[s]\nz=3\nx=4\n"},
        {"case of sections", "[A]\nx=1\n[a]\nx=2\n"},
        {"blanks around key and value", "[s]\n  x  =  1  \ny=\t2\t\n"},
        {"unquoted commas", "[s]\nhours=7,5\nlist= a , b ,c\nlast=a,\n"},
        {"quoted values", "[s]\nname=\"  Erika, Muster  \"\nmixed=\"a\" b , \"c\"\nhalf=\"open\n"},
        {"quoted line break", "[s]\nx=\"one\ntwo\"\ny=3\n"},
        {"escaped line breaks in quotes", "[s]\nx=\"a\\\n\nb\"\ny=\"c\\\r\n\rd\"\n"},
        {"simple escapes", "[s]\nx=a\\tb\\nc\\\\d\\\"e\\?\\'\nbell=\\a\\b\\f\\v\\r\n"},
        {"hex and octal escapes", "[s]\nx=\\x41\\x20\ny=\\101\\7z\nz=\\x\nw=\\xg1\nbig=\\x10041\n"},
        {"escaped blanks stay", "[s]\nx=a\\x20 \ny=a \\t \nz=\\  \n"},
        {"backslash at the end", "[s]\nx=a  \\"},
        {"unknown escape", "[s]\nx=a\\qb\n"},
        {"continued line", "[s]\nx=one\\\ntwo\ny=a\\\r\nb\nz=c\\\n\rd\n"},
        {"crlf and cr", "[s]\r\nx=1\r\ny=2\r\n"},
        {"byte order mark", "\xef\xbb\xbf[s]\nx=1\n"},
        {"utf-8 and latin-1", "[s]\nx=M\xc3\xbcller\ny=M\xfcller\nz=\"\xc3\"\xbc\nw=\xc3,\xbc\n"},
        {"equals in the value", "[s]\nx=a=b\n"},
        {"equals in quotes", "[s]\n\"a=b\"=c\n"},
        {"types", "[s]\ni=@Invalid()\nat=@@home\nb=@ByteArray(abc)\nstr=@String(x)\nsize=@Size(1 2)\n"
                  "point=@Point(3 4)\nshort=@Rect(1 2 3)\nopen=@Rect(1 2 3 4\nunknown=@Foo(1)\n"},
        {"types in lists", "[s]\nr=@Rect(1 2 3 4),x\nat=@@a,b\nplain=a,@@b\n"},
        {"escaped keys", "[s]\na\\b=1\n%41=2\n%U00e4=3\n%4=4\n%zz=5\n[%55ber]\nk=6\n"},
        {"keys QSettings cannot name", "//a//b/=1\n/x=2\n=3\n[s]\n/=4\n"},
        {"slashes across sections", "[a]\nb\\c=1\n[a\\b]\nc=2\n"},
    };
    // The name is the row's label in the output and must stay unique, or a failure cannot be
    // traced to its text.
    for (const auto& [name, text] : rows)
        QTest::newRow(name) << text;
}

void TestIniText::readsAsQSettingsDoes()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("s.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    // Closing flushes the buffer. QSettings opens the file by name and would otherwise read it
    // empty or cut short.
    file.close();
    QSettings settings(file.fileName(), QSettings::IniFormat);
    // QSettings reads the file when it is constructed, so the status already tells whether the
    // text could be parsed.
    const bool wellFormed = settings.status() == QSettings::NoError;
    QVariantMap expected;
    // A line such as =3 has no key name. QSettings::value() warns about an empty key and returns
    // an invalid variant, so that result is entered directly.
    for (const QString& key : settings.allKeys())
        expected.insert(key, key.isEmpty() ? QVariant() : settings.value(key));

    const IniText::Parsed parsed = IniText::parse(text);
    QCOMPARE(parsed.wellFormed, wellFormed);
    // For malformed text only the verdict has to agree; what QSettings kept of it is not compared.
    if (!wellFormed)
        return;
    // Both maps are sorted by key, so this compares the set of keys and not their order in the
    // text. It also ensures that each lookup in the loop finds an entry.
    QCOMPARE(parsed.values.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant got = parsed.values.value(it.key());
        // Types are compared on their own because a QString and a QByteArray with the same content
        // would look alike in the message below.
        QCOMPARE(got.typeId(), it.value().typeId());
        // toString() is empty for types like QRect, so for those the message tells only the key.
        QVERIFY2(got == it.value(), qPrintable(it.key() + QStringLiteral(": ") + got.toString() + QStringLiteral(" / ") +
                                               it.value().toString()));
    }
}

QTEST_GUILESS_MAIN(TestIniText)
#include "tst_initext.moc"
