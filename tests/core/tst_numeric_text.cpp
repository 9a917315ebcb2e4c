// Number texts: reading them, writing them, the "####.##" pattern and the
// 16-bit whole-number arithmetic.

#include <QObject>
#include <QTest>

#include <cmath>
#include <limits>
#include <string>

#include "core/numeric_text.h"
#include "core_test_support.h"

using namespace vantrel::core;
using namespace vantrel::core::test;

// QtTest runs each private slot as a test; a slot whose name ends in _data fills a table of rows,
// and the slot of the same name without that suffix then runs once per row, reading the row with
// QFETCH.
class TestNumericText : public QObject {
    Q_OBJECT

private slots:
    void textToInteger_data();
    void textToInteger();
    void notANumber_data();
    void notANumber();
    void textToDouble_data();
    void textToDouble();
    void wholePart_data();
    void wholePart();
    void integerToText_data();
    void integerToText();
    void integerRoundTrip();
    void formatCg_data();
    void formatCg();
    void formatCgBeyondCalculations();
    void checkedSum_data();
    void checkedSum();
};

// Each row gives a text, the expected whole number and the expected failure name; an empty failure
// means success, and only then is the value column compared.
void TestNumericText::textToInteger_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("failure");

    QTest::newRow("plain 235") << QByteArray("235") << 235 << "";
    QTest::newRow("leading blanks '  100'") << QByteArray("  100") << 100 << "";
    QTest::newRow("trailing blank '0 '") << QByteArray("0 ") << 0 << "";
    QTest::newRow("blanks around a sign ' -7  '") << QByteArray(" -7  ") << -7 << "";
    QTest::newRow("negative -30") << QByteArray("-30") << -30 << "";
    QTest::newRow("plus sign +12") << QByteArray("+12") << 12 << "";
    // A decimal text is rounded to the nearest whole number rather than cut off: 7.11 gives 7, and
    // -128.57 gives -129.
    QTest::newRow("carried C.G. 7.11 gives 7") << QByteArray("7.11") << 7 << "";
    QTest::newRow("point last -5.") << QByteArray("-5.") << -5 << "";
    QTest::newRow("point first .5 gives 0") << QByteArray(".5") << 0 << "";
    // Exact halves go to the even neighbour: 6.5 to 6, 7.5 to 8, and -0.5 to 0.
    QTest::newRow("half to even 6.5 gives 6") << QByteArray("6.5") << 6 << "";
    QTest::newRow("half to even 7.5 gives 8") << QByteArray("7.5") << 8 << "";
    QTest::newRow("half to even 2.5000 gives 2") << QByteArray("2.5000") << 2 << "";
    QTest::newRow("half to even -2.5 gives -2") << QByteArray("-2.5") << -2 << "";
    QTest::newRow("half to even -0.5 gives 0") << QByteArray("-0.5") << 0 << "";
    // As a double this text would be exactly 2.5 and would go to even 2; the expected 3 means the
    // reader decides from the decimal digits.
    QTest::newRow("just above half rounds up, no binary detour") << QByteArray("2.5000000000000000001") << 3 << "";
    // Likewise, this text as a double would be 3.5 and would go to 4; its digits say it is below
    // half, so the answer is 3.
    QTest::newRow("just below half rounds down") << QByteArray("3.4999999999999999999") << 3 << "";
    QTest::newRow("nearest -128.57 gives -129") << QByteArray("-128.57") << -129 << "";
    QTest::newRow("largest 32767") << QByteArray("32767") << 32767 << "";
    QTest::newRow("smallest -32768") << QByteArray("-32768") << -32768 << "";
    QTest::newRow("32767.4 stays in range") << QByteArray("32767.4") << 32767 << "";
    // The tie at the low end goes to even -32768, which fits, while the tie 32767.5 goes to even
    // 32768, which overflows.
    QTest::newRow("-32768.5 goes to even -32768") << QByteArray("-32768.5") << -32768 << "";
    // Length alone does not overflow: 300 leading zeros still give 32767, and 400 fraction digits
    // still round by their value.
    QTest::newRow("many leading zeros") << Repeat('0', 300) + "32767" << 32767 << "";
    QTest::newRow("long fraction below half") << "0.4" + Repeat('9', 400) << 0 << "";
    QTest::newRow("long fraction just above half") << "0.5" + Repeat('0', 400) + "1" << 1 << "";
    QTest::newRow("32768 overflows") << QByteArray("32768") << 0 << "Overflow";
    QTest::newRow("32767.5 rounds to 32768 and overflows") << QByteArray("32767.5") << 0 << "Overflow";
    QTest::newRow("-32768.51 overflows") << QByteArray("-32768.51") << 0 << "Overflow";
    QTest::newRow("99999 overflows") << QByteArray("99999") << 0 << "Overflow";
    // 65536 followed by 395 zeros is a multiple of 65536, so a reader that wrapped at 16 bits
    // would give 0 instead of Overflow.
    QTest::newRow("400 digits overflow, no wrap-around") << "65536" + Repeat('0', 395) << 0 << "Overflow";
    // Texts with no digit at all fail as NotANumber rather than reading as 0.
    QTest::newRow("empty text") << QByteArray("") << 0 << "NotANumber";
    QTest::newRow("a blank") << QByteArray(" ") << 0 << "NotANumber";
    QTest::newRow("a lone point") << QByteArray(".") << 0 << "NotANumber";
}

// QCOMPARE leaves the slot on a mismatch, so the value is compared only once the outcome kind
// matches, and only on success.
void TestNumericText::textToInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QString, failure);
    const Outcome<std::int16_t> outcome = TextToInteger(View(text));
    QCOMPARE(FailureOf(outcome), failure);
    if (outcome)
        QCOMPARE(int{*outcome}, value);
}

// Shapes that both readers reject alike.
void TestNumericText::notANumber_data()
{
    QTest::addColumn<QByteArray>("text");

    // Only the ASCII space counts as a blank around a number; the tab, the newline and the
    // no-break space in later rows fail.
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("lone point") << QByteArray(".");
    QTest::newRow("lone minus") << QByteArray("-");
    QTest::newRow("lone plus") << QByteArray(" + ");
    QTest::newRow("sign then point") << QByteArray("-.");
    // A sign must be followed directly by the digits or the point, and a number holds at most one
    // sign and one point.
    QTest::newRow("blank between sign and digits") << QByteArray("- 5");
    QTest::newRow("two signs") << QByteArray("--5");
    QTest::newRow("sign after digits") << QByteArray("5-");
    QTest::newRow("blank inside digits") << QByteArray("1 2");
    QTest::newRow("two points") << QByteArray("1.2.3");
    // Forms that a C library reader would accept, such as an exponent, hexadecimal, "inf" or
    // "nan", are not numbers here.
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("thousands separator") << QByteArray("1,000");
    QTest::newRow("decimal comma") << QByteArray("7,11");
    QTest::newRow("currency sign") << QByteArray("$5");
    QTest::newRow("parentheses") << QByteArray("(5)");
    QTest::newRow("leading tab") << QByteArray("\t5");
    QTest::newRow("trailing newline") << QByteArray("5\n");
    QTest::newRow("no-break space") << QByteArray("\xc2\xa0"
                                                  "5");
    // The NUL is the second of two bytes, so the readers must go by the view's full length and not
    // stop at a terminator.
    QTest::newRow("embedded NUL") << QByteArray("5\0", 2);
    QTest::newRow("hexadecimal") << QByteArray("0x1A");
    QTest::newRow("inf") << QByteArray("inf");
    QTest::newRow("nan") << QByteArray("nan");
    // Digits and minus signs outside ASCII are rejected even where they look like numbers.
    QTest::newRow("Arabic-Indic digit three") << QByteArray("\xd9\xa3");
    QTest::newRow("fullwidth digit five") << QByteArray("\xef\xbc\x95");
    QTest::newRow("Unicode minus sign") << QByteArray("\xe2\x88\x92"
                                                      "5");
}

// Both readers run on the same row and must each give NotANumber.
void TestNumericText::notANumber()
{
    QFETCH(QByteArray, text);
    QCOMPARE(FailureOf(TextToInteger(View(text))), QStringLiteral("NotANumber"));
    QCOMPARE(FailureOf(TextToDouble(View(text))), QStringLiteral("NotANumber"));
}

// Unlike TextToInteger, TextToDouble keeps the fraction and rounds only to the nearest double.
void TestNumericText::textToDouble_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("failure");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("leading blanks '  100'") << QByteArray("  100") << 100.0 << "";
    QTest::newRow("negative -30") << QByteArray("-30") << -30.0 << "";
    QTest::newRow("7.11, nearest double") << QByteArray("7.11") << 7.11 << "";
    QTest::newRow("no rounding: 6.5 stays 6.5") << QByteArray("6.5 ") << 6.5 << "";
    QTest::newRow("point first and last") << QByteArray("+.5") << 0.5 << "";
    // 2^53 + 1 lies exactly between the doubles 2^53 and 2^53 + 2; the tie goes to the one with an
    // even significand, 2^53.
    QTest::newRow("tie goes to even double 2^53+1") << QByteArray("9007199254740993") << 9007199254740992.0 << "";
    // One nonzero digit far past the tie breaks it upward, so the reader must weigh every digit
    // rather than a fixed number of them.
    QTest::newRow("just past the tie goes up")
        << QByteArray("9007199254740993.000000000000000000001") << 9007199254740994.0 << "";
    // A magnitude too large or too small is not a failure: the reading becomes infinity, or a zero
    // that keeps the sign.
    QTest::newRow("beyond the double range gives infinity") << "1" + Repeat('0', 400) << inf << "";
    QTest::newRow("far below the smallest subnormal gives zero") << "-0." + Repeat('0', 400) + "1" << -0.0 << "";
    QTest::newRow("empty text") << QByteArray("") << 0.0 << "NotANumber";
}

void TestNumericText::textToDouble()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QFETCH(QString, failure);
    const Outcome<double> outcome = TextToDouble(View(text));
    QCOMPARE(FailureOf(outcome), failure);
    if (outcome)
        VANTREL_COMPARE_EXACT(*outcome, value);
}

// WholePart rounds toward minus infinity: -7.5 gives -8 and -0.5 gives -1, where truncation would
// give -7 and 0.
void TestNumericText::wholePart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("whole");

    QTest::newRow("7.9 gives 7") << 7.9 << 7.0;
    QTest::newRow("floor, not truncation: -7.5 gives -8") << -7.5 << -8.0;
    QTest::newRow("whole -3 stays") << -3.0 << -3.0;
    QTest::newRow("-0.5 gives -1") << -0.5 << -1.0;
}

void TestNumericText::wholePart()
{
    QFETCH(double, value);
    QFETCH(double, whole);
    VANTREL_COMPARE_EXACT(WholePart(value), whole);
}

// Whole numbers are written in plain decimal, with a minus only for negatives and never a plus.
void TestNumericText::integerToText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("492") << 492 << QByteArray("492");
    QTest::newRow("-150") << -150 << QByteArray("-150");
    QTest::newRow("smallest") << -32768 << QByteArray("-32768");
    QTest::newRow("largest, no plus sign") << 32767 << QByteArray("32767");
}

void TestNumericText::integerToText()
{
    QFETCH(int, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(IntegerToText(static_cast<std::int16_t>(value))), text);
}

// Reads back every one of the 65536 values; QFAIL stops at the first one that fails and names it.
void TestNumericText::integerRoundTrip()
{
    for (int n = -32768; n <= 32767; ++n) {
        const Outcome<std::int16_t> back = TextToInteger(IntegerToText(static_cast<std::int16_t>(n)));
        if (!back || *back != n)
            QFAIL(qPrintable(QStringLiteral("round trip of %1 fails").arg(n)));
    }
}

// The pattern: the point is always written, with at most two decimals and a trailing zero dropped,
// no leading zero before the point, and halves of the double as stored rounded away from zero.
void TestNumericText::formatCg_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");

    // 3496 / 492 = 7.10569..., so two decimals give 7.11.
    QTest::newRow("3496 / 492") << 3496.0 / 492.0 << QByteArray("7.11");
    QTest::newRow("7.105691") << 7.105691 << QByteArray("7.11");
    QTest::newRow("whole negative -5") << -5.0 << QByteArray("-5.");
    QTest::newRow("zero writes only the point") << 0.0 << QByteArray(".");
    // Zero, of either sign, is written as the point alone.
    QTest::newRow("negative zero has no sign") << -0.0 << QByteArray(".");
    QTest::newRow("750") << 750.0 << QByteArray("750.");
    QTest::newRow("one decimal 6.5") << 6.5 << QByteArray("6.5");
    QTest::newRow("no leading zero 0.5") << 0.5 << QByteArray(".5");
    QTest::newRow("inner zero 0.05") << 0.05 << QByteArray(".05");
    QTest::newRow("-0.25") << -0.25 << QByteArray("-.25");
    // Rounding can carry into the whole part: 9.999 becomes 10.00, written "10.".
    QTest::newRow("9.999 carries to 10") << 9.999 << QByteArray("10.");
    QTest::newRow("-90000 / 700") << -90000.0 / 700.0 << QByteArray("-128.57");
    QTest::newRow("72000 / 1700") << 72000.0 / 1700.0 << QByteArray("42.35");
    QTest::newRow("more than four digits 12345.678") << 12345.678 << QByteArray("12345.68");
    // 4900 / 800 = 6.125 is held exactly, a true half, and goes away from zero to 6.13; -0.375
    // likewise goes to -.38.
    QTest::newRow("halfway as stored 4900 / 800 goes away from zero") << 4900.0 / 800.0 << QByteArray("6.13");
    QTest::newRow("halfway as stored, negative -0.375") << -0.375 << QByteArray("-.38");
    // 12.345 and 1.005 are not held exactly: the double of 2469 / 200 lies just above the half and
    // gives 12.35, while the double of 1.005 lies just below and gives 1.00, written "1.".
    QTest::newRow("halfway as decimal, stored above: 2469 / 200") << 2469.0 / 200.0 << QByteArray("12.35");
    QTest::newRow("halfway as decimal, stored below: 1.005") << 1.005 << QByteArray("1.");
    // -1 / 501 is about -0.002, which rounds to zero and so loses its minus.
    QTest::newRow("negative that comes to zero: -1 / 501") << -1.0 / 501.0 << QByteArray(".");
    // 2^52 - 0.5 is the largest double with a fraction; from 2^52 on, values are whole and are
    // written with a bare point.
    QTest::newRow("largest with a fraction: 2^52 - 0.5") << 4503599627370495.5 << QByteArray("4503599627370495.5");
    QTest::newRow("first all-whole double 2^52") << 4503599627370496.0 << QByteArray("4503599627370496.");
    // Large values are written in every digit, with no exponent.
    QTest::newRow("2^100 written in full") << std::ldexp(1.0, 100) << QByteArray("1267650600228229401496703205376.");
    // The smallest subnormal rounds to zero.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << QByteArray(".");
}

void TestNumericText::formatCg()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FormatCg(value)), text);
}

// Covers values that no weight-and-balance calculation yields: the largest finite double written
// in full, all 309 digits and the point, and the words for the infinities and NaN.
void TestNumericText::formatCgBeyondCalculations()
{
    const QByteArray largest =
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
        "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
        "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
        "738177180919299881250404026184124858368.";
    QCOMPARE(QByteArray::fromStdString(FormatCg(-std::numeric_limits<double>::max())), "-" + largest);
    QCOMPARE(QByteArray::fromStdString(FormatCg(std::numeric_limits<double>::infinity())), QByteArray("inf"));
    QCOMPARE(QByteArray::fromStdString(FormatCg(-std::numeric_limits<double>::infinity())), QByteArray("-inf"));
    QCOMPARE(QByteArray::fromStdString(FormatCg(std::numeric_limits<double>::quiet_NaN())), QByteArray("nan"));
}

// Terms are added left to right, and each partial sum is checked against the 16-bit range.
void TestNumericText::checkedSum_data()
{
    QTest::addColumn<QList<int>>("terms");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("failure");

    QTest::newRow("492 = 235 + 234 + 23") << QList<int>{235, 234, 23} << 492 << "";
    QTest::newRow("reaches the largest") << QList<int>{32766, 1} << 32767 << "";
    QTest::newRow("reaches the smallest") << QList<int>{-32767, -1} << -32768 << "";
    QTest::newRow("32767 + 1 overflows") << QList<int>{32767, 1} << 0 << "Overflow";
    QTest::newRow("-32768 + (-1) overflows") << QList<int>{-32768, -1} << 0 << "Overflow";
    // 30000 + 3000 = 33000 overflows before -5400 can bring the total down to 27600; in the other
    // order the partial sums, 24600 and then 27600, both fit.
    QTest::newRow("partial sum 33000 overflows though the total 27600 fits")
        << QList<int>{30000, 3000, -5400} << 0 << "Overflow";
    QTest::newRow("the same terms in a safe order") << QList<int>{30000, -5400, 3000} << 27600 << "";
}

void TestNumericText::checkedSum()
{
    QFETCH(QList<int>, terms);
    QFETCH(int, value);
    QFETCH(QString, failure);
    // The first term becomes the starting sum without a check, so a row needs at least one term.
    Outcome<std::int16_t> sum = static_cast<std::int16_t>(terms.front());
    // The loop stops once sum holds a failure, which then stays as the result.
    for (qsizetype i = 1; i < terms.size() && sum; ++i) {
        sum = CheckedSum(*sum, static_cast<std::int16_t>(terms[i]));
    }
    QCOMPARE(FailureOf(sum), failure);
    if (sum)
        QCOMPARE(int{*sum}, value);
}

// Runs the tests without a GUI application; the .moc include supplies the Q_OBJECT code for a
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TestNumericText)
#include "tst_numeric_text.moc"
