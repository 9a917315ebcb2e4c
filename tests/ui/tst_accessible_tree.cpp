// The tree that assistive technology walks, read through Qt's accessibility
// interfaces as the AT-SPI bridge reads it: each window a frame named by its
// title without its centring blanks, and by what it is for where the title
// does not say it; its controls in reading order, not in the order they are
// stacked; no node for the drawings' lines and shapes; a tree whose parents
// and children agree; bars read with their labels' values, text boxes
// without their layout blanks, and results told to the buttons that fill
// them. (The end-to-end tests read the same through the real AT-SPI client,
// and hear it through Orca.)

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>

#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/accessible_text_box.h"
#include "ui/model/control_kinds.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "widget_fixture.h"

using namespace vantrel::ui;

namespace {

QByteArray rowName(std::string_view name)
{
    return QByteArray(name.data(), qsizetype(name.size()));
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The object names of the inside area's children, as the tree gives them.
QStringList readChildren(Window* window)
{
    QStringList names;
    QAccessibleInterface* inside = accessibleOf(window->inside());
    for (int i = 0; i < inside->childCount(); ++i)
        names << inside->child(i)->object()->objectName();
    return names;
}

} // namespace

class AccessibleTreeTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void windowsAreFramesNamedByTheirTitle_data();
    void windowsAreFramesNamedByTheirTitle();
    void readingOrder_data();
    void readingOrder();
    void everyWindowReadsOnlyWhatMeansSomething_data();
    void everyWindowReadsOnlyWhatMeansSomething();
    void labelsReadTheirWordsAsTheyChange();
    void barsSayTheValueTheirLabelShows_data();
    void barsSayTheValueTheirLabelShows();
    void barsStepAndTakeValuesAsTheirKeysDo();
    void textIsReadWithoutTheBlanksThatLayItOut_data();
    void textIsReadWithoutTheBlanksThatLayItOut();
    void textBoxesAreNamedAndReadAsTheyRead_data();
    void textBoxesAreNamedAndReadAsTheyRead();
    void resultsAreToldToTheButtonThatFillsThem_data();
    void resultsAreToldToTheButtonThatFillsThem();
};

// clang-format off
void AccessibleTreeTest::windowsAreFramesNamedByTheirTitle_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("main screen, 28 blanks before") << "Form1" << "Vantrel Your Aircraft V 1.2";
    QTest::newRow("the version alone: the words of the choice that opens it follow")
        << "Form3" << "V 1.2, Information on this program";
    QTest::newRow("two blanks inside stay") << "Form4" << "Calculate loaded  C.G. position";
    QTest::newRow("the version alone: the heading follows")
        << "Form5" << "V 1.2, Calculate Empty C.G. Position for Tricycle Gear";
    QTest::newRow("a title that does not say what the window is for: the heading follows")
        << "Form2" << "Weight and Balance V 1.2, Calculate Empty C.G. for Taildragger";
    QTest::newRow("no menu bar") << "Form11" << "Disclaimer";
}
// clang-format on

void AccessibleTreeTest::windowsAreFramesNamedByTheirTitle()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    QVERIFY(loaded->windowTitle().startsWith(u' ')); // the screen keeps the blanks
    QAccessibleInterface* frame = accessibleOf(loaded);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), name);
    // The menu bar first, then the inside area.
    QAccessibleInterface* last = frame->child(frame->childCount() - 1);
    QCOMPARE(last->object(), loaded->inside());
    if (QMenuBar* menu = loaded->findChild<QMenuBar*>())
        QCOMPARE(frame->child(0)->object(), menu);
    QCOMPARE(last->parent()->object(), loaded);
}

// clang-format off
void AccessibleTreeTest::readingOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    // Heading first; the markers top to bottom, each named by the words
    // beside it, which are not read again; Quit Program last, after the
    // instructions on its left.
    QTest::newRow("main screen") << "Form1"
                                 << QStringList{"Label1", "Label5", "Image1", "Option1", "Optadjust",
                                                "Option2", "Option3", "Label4", "Label7", "Command1"};
    // The diagram's tags among the rows as they stand; each value after its
    // bar, each unit after its result; the Next Step marker last.
    QTest::newRow("tail-dragger empty C.G.")
        << "Form2"
        << QStringList{"Label1", "Label2",  "Option2", "lbldesign", "Label7",  "Label8",   "Label6",
                       "Label5", "Label9",  "Label10", "Label4",    "Hsbd2",   "Lbld2",    "Label3",
                       "HsbRW",  "lblrw",   "HsbTW",   "LblTW",     "HsbLW",   "LblLW",    "CmdECG",
                       "lblECG", "Label15", "CmdOEW",  "lblOEW",    "Label16", "Command1", "Option1"};
    // A unit label that stands lower than the diagram's tags beside it
    // is still read with its result.
    QTest::newRow("unit with its result") << "Form4" << QStringList{"Label11", "Label6", "Label20", "Lbldesign",
                                                                   "Label22", "Label1", "Cmdrwcg", "Lblrcg", "Label15"};
}
// clang-format on

void AccessibleTreeTest::readingOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    QCOMPARE(readChildren(loaded).mid(0, order.size()), order);
}

// clang-format off
void AccessibleTreeTest::everyWindowReadsOnlyWhatMeansSomething_data()
{
    QTest::addColumn<QString>("window");
    for (const WindowDesign* design : screens::programWindows())
        QTest::newRow(rowName(design->name).constData()) << QString::fromLatin1(rowName(design->name));
}
// clang-format on

void AccessibleTreeTest::everyWindowReadsOnlyWhatMeansSomething()
{
    QFETCH(QString, window);
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    const WindowDesign& design = loaded->design();
    QAccessibleInterface* inside = accessibleOf(loaded->inside());
    QStringList read;
    for (int i = 0; i < inside->childCount(); ++i) {
        QAccessibleInterface* child = inside->child(i);
        const QString where = window + '.' + child->object()->objectName();
        read << child->object()->objectName();
        // Parent and child agree, as AT-SPI asks both ways.
        QCOMPARE(child->parent()->object(), loaded->inside());
        QCOMPARE(inside->indexOfChild(child), i);
        // Every node says something: a name, or (an empty result) what it will hold.
        const bool saysSomething = !child->text(QAccessible::Name).isEmpty()
                                   || !child->text(QAccessible::Description).isEmpty()
                                   || child->role() == QAccessible::EditableText;
        QVERIFY2(saysSomething, qPrintable(where + " is read as nothing"));
        QVERIFY2(child->role() != QAccessible::Client, qPrintable(where + " is read as a filler"));
    }
    // The same controls as the window model's reading order, each once.
    QStringList expected;
    for (QWidget* widget : accessibility::readingOrder(*loaded))
        expected << widget->objectName();
    QCOMPARE(read, expected);
    QCOMPARE(QSet<QString>(read.begin(), read.end()).size(), read.size());
    for (const Control& c : design.controls) {
        const QString name = QString::fromLatin1(rowName(c.name));
        const Reading reading = traitsOf(c.kind).reading;
        const bool decoration = reading == Reading::Never || (reading == Reading::WhenItDepicts && c.depicts.empty());
        if (decoration || c.isHidden)
            QVERIFY2(!read.contains(name),
                     qPrintable(window + '.' + name + " is read, though nobody sees it or it is drawing"));
        else if (reading != Reading::WhenItsWordsAreItsOwn)
            QVERIFY2(read.contains(name), qPrintable(window + '.' + name + " cannot be reached"));
    }
}

void AccessibleTreeTest::labelsReadTheirWordsAsTheyChange()
{
    Window* form2 = m_fixture.windows().load("Form2");
    QVERIFY(form2);
    QAccessibleInterface* heading = accessibleOf(form2->label("Label1"));
    QCOMPARE(heading->role(), QAccessible::StaticText);
    QCOMPARE(heading->text(QAccessible::Name), QString("Calculate Empty C.G. for Taildragger"));
    QAccessibleInterface* result = accessibleOf(form2->label("lblECG"));
    QCOMPARE(result->text(QAccessible::Name), QString());
    form2->button("CmdECG")->click();
    QCOMPARE(result->text(QAccessible::Name), QString("7.11"));
    QCOMPARE(result->text(QAccessible::Description), QString("Calculate Empty C.G., in. aft of datum"));
    // A typed range is read as typed, its blanks closed up.
    form2->setText("lbldesign", QStringLiteral("  8 to  16 "));
    QCOMPARE(accessibleOf(form2->label("lbldesign"))->text(QAccessible::Name), QString("8 to 16"));
}

// clang-format off
void AccessibleTreeTest::barsSayTheValueTheirLabelShows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shows"); // null: as the window starts
    QTest::addColumn<QString>("said");  // empty: no number
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step"); // the value's last decimal place; below 0 for none
    QTest::newRow("a label that starts at another number than its bar (250)")
        << "Form2" << "HsbRW" << "lblrw" << QString() << "235" << 235.0 << 1.0;
    QTest::newRow("blanks around the number are not said")
        << "Form5" << "HsbNW" << "LblNW" << QString() << "100" << 100.0 << 1.0;
    QTest::newRow("a carried C.G. keeps its decimals")
        << "Form4" << "Hsbd1" << "Lbld1" << "7.11" << "7.11" << 7.11 << 0.01;
    QTest::newRow("a carried C.G. of a whole inch, with its point")
        << "Form6" << "Hsbd1" << "Lbld1" << "-5." << "-5." << -5.0 << 1.0;
    QTest::newRow("a carried empty weight gives no number")
        << "Form4" << "Hsbeaw" << "Lbleaw" << "" << "" << 0.0 << -1.0;
    QTest::newRow("a carried blank gives no number")
        << "Form6" << "Hsbeaw" << "Lbleaw" << " " << "" << 0.0 << -1.0;
    QTest::newRow("a carried lone point is no number")
        << "Form6" << "Hsbd1" << "Lbld1" << "." << "" << 0.0 << -1.0;
}
// clang-format on

void AccessibleTreeTest::barsSayTheValueTheirLabelShows()
{
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(QString, label);
    QFETCH(QString, shows);
    QFETCH(QString, said);
    QFETCH(double, value);
    QFETCH(double, step);
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    if (!shows.isNull())
        loaded->setText(label.toStdString(), shows);
    const int thumb = loaded->bar(bar.toStdString())->value();
    QAccessibleInterface* read = accessibleOf(loaded->bar(bar.toStdString()));
    QCOMPARE(read->role(), QAccessible::ScrollBar);
    QCOMPARE(read->text(QAccessible::Value), said);
    QAccessibleValueInterface* number = read->valueInterface();
    QVERIFY(number);
    QCOMPARE(number->currentValue().toDouble(), value);
    // Orca 43 writes the value with the decimals of the step, and says no
    // value for a step below zero.
    QCOMPARE(number->minimumStepSize().toDouble(), step);
    // A value not known (AT-SPI's "indeterminate"), so that no percentage is said either.
    QCOMPARE(read->state().checkStateMixed, said.isEmpty());
    // The bar itself stays where it stood.
    QCOMPARE(loaded->bar(bar.toStdString())->value(), thumb);
}

void AccessibleTreeTest::barsStepAndTakeValuesAsTheirKeysDo()
{
    Window* form6 = m_fixture.windows().load("Form6");
    QVERIFY(form6);
    // Hsbd8 runs from 150 at its left end to -150 and starts at 0: the range
    // is the bar's, and "increase" raises the value, as on any bar.
    QAccessibleInterface* d8 = accessibleOf(form6->bar("Hsbd8"));
    QCOMPARE(d8->valueInterface()->minimumValue().toInt(), -150);
    QCOMPARE(d8->valueInterface()->maximumValue().toInt(), 150);
    QVERIFY(d8->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    d8->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(form6->text("Lbld8"), QString("1"));
    QCOMPARE(d8->valueInterface()->currentValue().toDouble(), 1.0);
    d8->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    d8->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(form6->text("Lbld8"), QString("-1"));
    // A value set moves the thumb, which echoes into the label.
    QAccessibleInterface* weight = accessibleOf(form6->bar("Hsbeaw"));
    weight->valueInterface()->setCurrentValue(300);
    QCOMPARE(form6->bar("Hsbeaw")->value(), 300);
    QCOMPARE(form6->text("Lbleaw"), QString("300"));
    QCOMPARE(weight->text(QAccessible::Value), QString("300"));
}

// clang-format off
void AccessibleTreeTest::textIsReadWithoutTheBlanksThatLayItOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("a line's leading blanks and tab go") << "       \t      Contents:-\nThen" << "Contents:-\nThen";
    QTest::newRow("runs inside a line close up, a line's trailing ones go")
        << "will   be wrong.    \t\nThe" << "will be wrong.\nThe";
    QTest::newRow("a tab between words is one blank") << "= 1400 lbs\tMaximum" << "= 1400 lbs Maximum";
    QTest::newRow("a line of blanks only is empty") << "a\n   \nb" << "a\n\nb";
    QTest::newRow("plain words stay") << "Users of this program" << "Users of this program";
    QTest::newRow("nothing") << "" << "";
}
// clang-format on

void AccessibleTreeTest::textIsReadWithoutTheBlanksThatLayItOut()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const accessibility::ReadText result = accessibility::readText(text);
    QCOMPARE(result.text, read);
    // The offsets run both ways: each character read comes from its own
    // character of the text (a blank from the first of its run), and each
    // position of the text from the character read there.
    QCOMPARE(result.toDocument.size(), std::size_t(read.size()) + 1);
    QCOMPARE(result.fromDocument.size(), std::size_t(text.size()) + 1);
    for (qsizetype at = 0; at < read.size(); ++at) {
        const int from = result.toDocument[std::size_t(at)];
        QCOMPARE(text.at(from) == u'\t' ? QChar(u' ') : text.at(from), read.at(at));
        QCOMPARE(result.fromDocument[std::size_t(from)], int(at));
    }
    QCOMPARE(result.fromDocument.back(), int(read.size()));
}

// clang-format off
void AccessibleTreeTest::textBoxesAreNamedAndReadAsTheyRead_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("the help fills its window: its title") << "Form7" << "Txthelp" << "Help - How to weigh aircraft"
                                                          << "Contents:-\n";
    QTest::newRow("a window whose title does not say it: what it is for")
        << "Form3" << "Text1" << "Information on this program"
        << "If the designer shows a datum different from the template, (e.g. from the leading edge of wing\n";
    QTest::newRow("the disclaimer") << "Form11" << "Txtdisclaimer" << "Disclaimer"
                                    << "Users of this program must accept this disclaimer of warranty.\n";
}
// clang-format on

void AccessibleTreeTest::textBoxesAreNamedAndReadAsTheyRead()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, firstLine);
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    QPlainTextEdit* edit = loaded->textBox(box.toStdString());
    QAccessibleInterface* read = accessibleOf(edit);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), name);
    QCOMPARE(read->childCount(), 0); // no viewport or scroll bar of its own to read
    QAccessibleTextInterface* text = read->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    QVERIFY2(!all.contains(u'\t') && !all.contains(QStringLiteral("  ")), qPrintable(all.left(200)));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), firstLine);
    QCOMPARE(start, 0);
    // The caret, in the box and as read.
    text->setCursorPosition(end);
    QCOMPARE(text->cursorPosition(), end);
    QCOMPARE(edit->toPlainText().mid(edit->textCursor().position(), 3), all.mid(end, 3));
}

// clang-format off
void AccessibleTreeTest::resultsAreToldToTheButtonThatFillsThem_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("told"); // empty: a failure, told by its message box
    QTest::newRow("the empty C.G. with its unit") << "Form2" << "CmdECG" << "7.11 in. aft of datum";
    QTest::newRow("the empty weight with its unit") << "Form2" << "CmdOEW" << "492 Lbs.";
    QTest::newRow("a unit's blanks closed up") << "Form5" << "CmdECG" << "-5. ins fwd of Datum";
    QTest::newRow("a failed calculation tells nothing") << "Form4" << "CmdTwt" << "";
}
// clang-format on

void AccessibleTreeTest::resultsAreToldToTheButtonThatFillsThem()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, told);
    Window* loaded = m_fixture.windows().load(window.toStdString());
    QVERIFY(loaded);
    if (told.isEmpty())
        m_fixture.script().expectMessage(); // Form4 loaded alone has no carried empty weight
    QAbstractButton* filler = loaded->button(button.toStdString());
    QCOMPARE(accessibleOf(filler)->text(QAccessible::Description), QString());
    filler->click();
    QCOMPARE(accessibleOf(filler)->text(QAccessible::Description), told);
}

VANTREL_UI_TEST_MAIN(AccessibleTreeTest)
#include "tst_accessible_tree.moc"
