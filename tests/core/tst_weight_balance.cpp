// Empty weight and C.G. from three scale readings, loaded weight and C.G. from
// seven load items.

#include <QObject>
#include <QTest>

#include "core/weight_balance.h"
#include "core_test_support.h"

using namespace vantrel::core;
using namespace vantrel::core::test;

// Registering WeightStyle as a metatype lets it serve as a QTest column type in
// loadedTotalWeight_data.
Q_DECLARE_METATYPE(vantrel::core::WeightStyle)

namespace {

// Weights and arms of a load with nothing but the empty aircraft and a pilot,
// as the loaded-C.G. screens start out.
QByteArrayList Load(const QByteArray& empty, const QByteArray& pilot)
{
    // Index 0 is the empty aircraft and index 2 the pilot, and the other five items are "0", so
    // Load("500", "150") totals 650.
    return {empty, "0", pilot, "0", "0", "0", "0"};
}
// Only the first item, the empty aircraft, has an arm. So with Load("500", "150") the moment is
// 500 × 10 = 5000, and 5000 / 650 gives the 7.69 the first loaded row expects. The last arm keeps
// its trailing blank so that such a text is read as a number.
const QByteArrayList kTaildraggerArms = {"10", "0", "0", "0", "0", "0", "0 "};
// With Load("600", "150") the moment is 600 × -10 + 150 × -25 = -9750, and -9750 / 750 gives
// exactly -13.
const QByteArrayList kTricycleArms = {"-10", "-25", "-25", "0", "0", "0", "-25"};

// The list comes in by value, so the shared arm constants stay unchanged. It must hold at least
// one item.
QByteArrayList WithFirst(QByteArrayList texts, const QByteArray& first)
{
    texts[0] = first;
    return texts;
}

} // namespace

class TestWeightBalance : public QObject {
    Q_OBJECT

private slots:
    void emptyWeight_data();
    void emptyWeight();
    void emptyCg_data();
    void emptyCg();
    void loadedTotalWeight_data();
    void loadedTotalWeight();
    void loadedCg_data();
    void loadedCg();
};

// Each row gives the three wheel texts and the expected whole-pound weight and its text. The
// failure column is empty when the calculation succeeds, and then value and text are not checked.
void TestWeightBalance::emptyWeight_data()
{
    QTest::addColumn<QByteArray>("rw");
    QTest::addColumn<QByteArray>("lw");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("failure");

    // 235 + 234 + 23 = 492.
    QTest::newRow("taildragger start texts")
        << QByteArray("235") << QByteArray("234") << QByteArray("23") << 492 << QByteArray("492") << "";
    QTest::newRow("tricycle start texts, blanks in '  100'")
        << QByteArray("250") << QByteArray("250") << QByteArray("  100") << 600 << QByteArray("600") << "";
    QTest::newRow("largest bar values") << QByteArray("700") << QByteArray("700") << QByteArray("300") << 1700
                                        << QByteArray("1700") << "";
    QTest::newRow("third wheel 20.5 rounds to even 20")
        << QByteArray("100") << QByteArray("100") << QByteArray("20.5") << 220 << QByteArray("220") << "";
    QTest::newRow("never computed text") << QByteArray("") << QByteArray("234") << QByteArray("23") << 0 << QByteArray()
                                         << "NotANumber";
    // RW is read first, so its out-of-range 40000 is reported as Overflow before LW's lone blank
    // could give NotANumber.
    QTest::newRow("texts read in order: RW overflow before LW")
        << QByteArray("40000") << QByteArray(" ") << QByteArray("23") << 0 << QByteArray() << "Overflow";
    // The sum is checked after each addition: 32767 + 1 fails, even though adding -1 would bring
    // the total back to 32767.
    QTest::newRow("partial sum RW + LW overflows")
        << QByteArray("32767") << QByteArray("1") << QByteArray("-1") << 0 << QByteArray() << "Overflow";
}

void TestWeightBalance::emptyWeight()
{
    QFETCH(QByteArray, rw);
    QFETCH(QByteArray, lw);
    QFETCH(QByteArray, third);
    QFETCH(int, value);
    QFETCH(QByteArray, text);
    QFETCH(QString, failure);
    const Outcome<WeightResult> result = EmptyWeight(View(rw), View(lw), View(third));
    // A success is expected to give an empty failure text, which matches the rows that pass "".
    QCOMPARE(FailureOf(result), failure);
    if (!result)
        return;
    // The braces forbid a narrowing conversion, so this compiles only while value's type converts
    // to int without loss.
    QCOMPARE(int{result->value}, value);
    QCOMPARE(QByteArray::fromStdString(result->text), text);
}

void TestWeightBalance::emptyCg_data()
{
    QTest::addColumn<QByteArray>("rw");
    QTest::addColumn<QByteArray>("lw");
    QTest::addColumn<QByteArray>("third");
    QTest::addColumn<QByteArray>("d2");
    // The expected doubles are written as the very divisions the calculation makes, such as 3496.0
    // / 492.0, rather than as rounded decimals.
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("failure");

    auto row = [](const char* name, const char* rw, const char* lw, const char* third, const QByteArray& d2,
                  double value, const char* text, const char* failure) {
        QTest::newRow(name) << QByteArray(rw) << QByteArray(lw) << QByteArray(third) << d2 << value << QByteArray(text)
                            << QString::fromLatin1(failure);
    };
    // The moment is the third wheel times d2: 23 × 152 = 3496, over the empty weight 492, which is
    // about 7.106 and shows as "7.11".
    row("taildragger start texts: 3496 / 492", "235", "234", "23", "152", 3496.0 / 492.0, "7.11", "");
    // The text keeps at most two decimals, drops trailing zeros and keeps the point. So -5 shows
    // as "-5.", 0 as "." and 6.5 as "6.5".
    row("tricycle start texts: -3000 / 600", "250", "250", "  100", "-30", -5.0, "-5.", "");
    row("tricycle with d2 0", "250", "250", "100", "0", 0.0, ".", "");
    row("exactly 6.5", "187", "187", "26", "100", 6.5, "6.5", "");
    row("largest bar values, moment 72000 fits a double", "700", "700", "300", "240", 72000.0 / 1700.0, "42.35", "");
    row("smallest bar values", "100", "100", "20", "80", 1600.0 / 220.0, "7.27", "");
    row("nose wheel far forward", "200", "200", "300", "-300", -90000.0 / 700.0, "-128.57", "");
    // The weight rounds 20.6 up to 21, giving 221, but the moment floors it to 20, giving 80 × 20
    // = 1600.
    row("third wheel rounds for the weight, floors for the moment", "100", "100", "20.6", "80", 1600.0 / 221.0, "7.24",
        "");
    row("d2 floors: -30.5 gives -31", "250", "250", "100", "-30.5", -3100.0 / 600.0, "-5.17", "");
    row("d2 not a number", "235", "234", "23", "", 0.0, "", "NotANumber");
    row("d2 with an exponent", "235", "234", "23", "1e2", 0.0, "", "NotANumber");
    // Rows 117 and 118 both give an empty weight of 0, either directly or as -100 + 100.
    row("empty weight 0", "0", "0", "0", "100", 0.0, "", "DivisionByZero");
    row("empty weight 0 from -100 + 100", "-100", "100", "0", "80", 0.0, "", "DivisionByZero");
    // d2 is parsed before the division is tried, so its blank gives NotANumber although the empty
    // weight is 0.
    row("d2 is read before the division", "0", "0", "0", " ", 0.0, "", "NotANumber");
    row("moment beyond the double range", "100", "100", "0", "1" + Repeat('0', 400), 0.0, "", "Overflow");
}

void TestWeightBalance::emptyCg()
{
    QFETCH(QByteArray, rw);
    QFETCH(QByteArray, lw);
    QFETCH(QByteArray, third);
    QFETCH(QByteArray, d2);
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QFETCH(QString, failure);
    const Outcome<EmptyCgResult> result = EmptyCg(View(rw), View(lw), View(third), View(d2));
    QCOMPARE(FailureOf(result), failure);
    if (!result)
        return;
    VANTREL_COMPARE_EXACT(result->value, value);
    QCOMPARE(QByteArray::fromStdString(result->text), text);
}

void TestWeightBalance::loadedTotalWeight_data()
{
    QTest::addColumn<QByteArrayList>("weights");
    QTest::addColumn<WeightStyle>("style");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("failure");

    // Plain gives just the digits. Pattern appends a point, and turns 0 into a lone ".".
    QTest::newRow("taildragger, plain") << Load("500", "150") << WeightStyle::Plain << 650 << QByteArray("650") << "";
    QTest::newRow("tricycle, pattern") << Load("600", "150") << WeightStyle::Pattern << 750 << QByteArray("750.") << "";
    QTest::newRow("nothing at all, pattern") << Load("0", "0") << WeightStyle::Pattern << 0 << QByteArray(".") << "";
    QTest::newRow("empty weight never computed ''")
        << Load("", "150") << WeightStyle::Plain << 0 << QByteArray() << "NotANumber";
    QTest::newRow("empty weight never computed ' '")
        << Load(" ", "150") << WeightStyle::Pattern << 0 << QByteArray() << "NotANumber";
    // As in emptyWeight, 32767 + 1 overflows at the second item before the -1 is added.
    QTest::newRow("partial sum overflows though the total fits")
        << QByteArrayList{"32767", "1", "-1", "0", "0", "0", "0"} << WeightStyle::Plain << 0 << QByteArray()
        << "Overflow";
}

void TestWeightBalance::loadedTotalWeight()
{
    QFETCH(QByteArrayList, weights);
    QFETCH(WeightStyle, style);
    QFETCH(int, value);
    QFETCH(QByteArray, text);
    QFETCH(QString, failure);
    // This stops a malformed row here, before Seven receives a list of the wrong length.
    QCOMPARE(weights.size(), 7);
    const Outcome<WeightResult> result = LoadedTotalWeight(Seven(weights), style);
    QCOMPARE(FailureOf(result), failure);
    if (!result)
        return;
    QCOMPARE(int{result->value}, value);
    QCOMPARE(QByteArray::fromStdString(result->text), text);
}

void TestWeightBalance::loadedCg_data()
{
    QTest::addColumn<QByteArrayList>("weights");
    QTest::addColumn<QByteArrayList>("arms");
    // The loaded C.G. is a float, so expected values such as 7.69230747f are the single-precision
    // results of the division.
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("failure");

    const QByteArrayList zeros = {"0", "0", "0", "0", "0", "0", "0"};

    QTest::newRow("taildragger pairing, oil arm '0 '")
        << Load("500", "150") << kTaildraggerArms << 7.69230747f << QByteArray("7.69") << "";
    QTest::newRow("tricycle pairing") << Load("600", "150") << kTricycleArms << -13.0f << QByteArray("-13.") << "";
    // d1 "7.11" is read as 7: (492 × 7) / (492 + 150) = 3444 / 642 ≈ 5.3645.
    QTest::newRow("carried 492 and 7.11 (read as 7)")
        << Load("492", "150") << WithFirst(kTaildraggerArms, "7.11") << 5.36448622f << QByteArray("5.36") << "";
    // 600 × -5 + 150 × -25 = -6750, and -6750 / 750 = -9.
    QTest::newRow("carried 600 and -5.") << Load("600", "150") << WithFirst(kTricycleArms, "-5.") << -9.0f
                                         << QByteArray("-9.") << "";
    // Arms round half to even: 6.5 is read as 6 here and 7.5 as 8 in the next row, giving 3000 /
    // 650 and 4000 / 650.
    QTest::newRow("carried d1 6.5 reads as 6")
        << Load("500", "150") << WithFirst(kTaildraggerArms, "6.5") << 4.61538458f << QByteArray("4.62") << "";
    QTest::newRow("carried d1 7.5 reads as 8")
        << Load("500", "150") << WithFirst(kTaildraggerArms, "7.5") << 6.15384626f << QByteArray("6.15") << "";
    // 1400 × 36 = 50400 lies past 32767, so the moment is held wider than the weights and arms.
    QTest::newRow("moment 1400 x 36 = 50400 no longer overflows")
        << Load("1400", "0") << WithFirst(zeros, "36") << 36.0f << QByteArray("36.") << "";
    // 1000 × 30 + 100 × 30 = 33000 passes 32767 midway, then 150 × -36 brings it to 27600, and
    // 27600 / 1250 = 22.08.
    QTest::newRow("partial moment 30000 + 3000 no longer overflows")
        << QByteArrayList{"1000", "100", "150", "0", "0", "0", "0"}
        << QByteArrayList{"30", "30", "-36", "0", "0", "0", "0"} << 22.0799999f << QByteArray("22.08") << "";
    QTest::newRow("pilot and passenger of 400 at 36 and 48")
        << QByteArrayList{"0", "0", "400", "0", "400", "0", "0"} << QByteArrayList{"0", "0", "36", "0", "48", "0", "0"}
        << 42.0f << QByteArray("42.") << "";
    // The extremes of both ranges, 32767 and -32768, give a moment of -32768 × 32767, and dividing
    // by 32767 returns -32768.
    QTest::newRow("extreme weight and arm")
        << Load("32767", "0") << WithFirst(zeros, "-32768") << -32768.0f << QByteArray("-32768.") << "";
    // 2856 × 32 + 132 = 91524, and 91524 / 2857 is about 32.035002 as a double, which would round
    // to 32.04. The float, 32.0349998, rounds to 32.03, so the text is made from the float.
    QTest::newRow("the single is formatted: 91524 / 2857")
        << QByteArrayList{"2856", "1", "0", "0", "0", "0", "0"} << QByteArrayList{"32", "132", "0", "0", "0", "0", "0"}
        << 32.0349998f << QByteArray("32.03") << "";
    // 4900 / 800 = 6.125 exactly, and it shows as 6.13, so the text rounds a half away from zero,
    // unlike the half-to-even reading of arms.
    QTest::newRow("halfway as stored 4900 / 800")
        << QByteArrayList{"700", "100", "0", "0", "0", "0", "0"} << QByteArrayList{"7", "0", "0", "0", "0", "0", "0"}
        << 6.125f << QByteArray("6.13") << "";
    // -1 / 501 ≈ -0.002 rounds to zero, and the text "." carries no minus sign.
    QTest::newRow("-1 / 501 shows no sign")
        << QByteArrayList{"500", "1", "0", "0", "0", "0", "0"} << QByteArrayList{"0", "-1", "0", "0", "0", "0", "0"}
        << -0.00199600798f << QByteArray(".") << "";
    QTest::newRow("empty weight never computed ''")
        << Load("", "150") << kTaildraggerArms << 0.0f << QByteArray() << "NotANumber";
    QTest::newRow("empty weight never computed ' '")
        << Load(" ", "150") << kTricycleArms << 0.0f << QByteArray() << "NotANumber";
    QTest::newRow("d1 never computed") << Load("492", "150") << WithFirst(kTaildraggerArms, "") << 0.0f << QByteArray()
                                       << "NotANumber";
    // A lone "." shows an empty C.G. of zero, yet it is not accepted as a number when carried into
    // d1.
    QTest::newRow("d1 of an empty C.G. of zero '.'")
        << Load("600", "150") << WithFirst(kTricycleArms, ".") << 0.0f << QByteArray() << "NotANumber";
    // The empty weight "" fails first, although the arm 40000 is out of range too.
    QTest::newRow("weights are read before arms")
        << Load("", "150") << WithFirst(kTaildraggerArms, "40000") << 0.0f << QByteArray() << "NotANumber";
    // Weights 32767 + 1 would overflow the total, but the arm "" is read first and gives
    // NotANumber.
    QTest::newRow("arms are read before the total") << QByteArrayList{"32767", "1", "0", "0", "0", "0", "0"}
                                                    << WithFirst(zeros, "") << 0.0f << QByteArray() << "NotANumber";
    QTest::newRow("arm out of range") << Load("500", "150") << WithFirst(zeros, "32768") << 0.0f << QByteArray()
                                      << "Overflow";
    QTest::newRow("total weight overflows")
        << QByteArrayList{"32767", "1", "0", "0", "0", "0", "0"} << zeros << 0.0f << QByteArray() << "Overflow";
    QTest::newRow("total weight 0") << zeros << kTaildraggerArms << 0.0f << QByteArray() << "DivisionByZero";
    QTest::newRow("total weight 0 from 100 - 100") << QByteArrayList{"100", "-100", "0", "0", "0", "0", "0"}
                                                   << kTricycleArms << 0.0f << QByteArray() << "DivisionByZero";
}

void TestWeightBalance::loadedCg()
{
    QFETCH(QByteArrayList, weights);
    QFETCH(QByteArrayList, arms);
    QFETCH(float, value);
    QFETCH(QByteArray, text);
    QFETCH(QString, failure);
    QCOMPARE(weights.size(), 7);
    QCOMPARE(arms.size(), 7);
    const Outcome<LoadedCgResult> result = LoadedCg(Seven(weights), Seven(arms));
    QCOMPARE(FailureOf(result), failure);
    if (!result)
        return;
    VANTREL_COMPARE_EXACT(result->value, value);
    QCOMPARE(QByteArray::fromStdString(result->text), text);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which fits these calculations since
// none of them needs widgets.
QTEST_GUILESS_MAIN(TestWeightBalance)
#include "tst_weight_balance.moc"
