// The tree that assistive technology walks, read through Qt's accessibility
// interfaces as the AT-SPI bridge reads it: each window a frame named by its
// title without its centring blanks; its controls in reading order, not in
// the order they are stacked; no node for the drawings' lines and shapes;
// and a tree whose parents and children agree. (The end-to-end test reads
// the same through the real AT-SPI client.)

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QSet>

#include "ui/accessibility.h"
#include "ui/screens/screens.h"
#include "ui/windows.h"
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
};

// clang-format off
void AccessibleTreeTest::windowsAreFramesNamedByTheirTitle_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("main screen, 28 blanks before") << "Form1" << "Vantrel Your Aircraft V 1.2";
    QTest::newRow("51 blanks before the version alone") << "Form3" << "V 1.2";
    QTest::newRow("two blanks inside stay") << "Form4" << "Calculate loaded  C.G. position";
    QTest::newRow("60 blanks before the version alone") << "Form5" << "V 1.2";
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
    for (const ScreenDefinition& screen : screens::programScreens())
        QTest::newRow(rowName(screen.design->name).constData()) << QString::fromLatin1(rowName(screen.design->name));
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
        const bool decoration =
            c.kind == Kind::Line || c.kind == Kind::Shape || (c.kind == Kind::Image && c.depicts.empty());
        if (decoration || c.isHidden)
            QVERIFY2(!read.contains(name),
                     qPrintable(window + '.' + name + " is read, though nobody sees it or it is drawing"));
        else if (c.kind != Kind::Label)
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

VANTREL_UI_TEST_MAIN(AccessibleTreeTest)
#include "tst_accessible_tree.moc"
