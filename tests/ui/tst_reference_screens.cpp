// The reference screens: program information, weighing help, limitations,
// the disclaimer and the C.G. range guide, reached as the user reaches them.

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>

#include "ui/model/windows.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::Answer;
using vantrel::test::click;
using vantrel::test::findWindow;
using vantrel::test::trigger;

namespace {

// A fixed offset, so that a later position check can tell a window left where the user moved it
// from one centred again: a window centred at (100, 80) is moved to (140, 110), and only a window
// kept loaded should still be there.
const QPoint kMovedBy(40, 30);
// Text typed at the caret of a freshly shown box; the tests expect it in front of the stored text,
// so they compare with startsWith(kTyped) or with kTyped plus the stored text.
const QString kTyped = QStringLiteral("WWW typed WWW ");

// Reads a stored text as UTF-8. When the resource cannot be opened, it returns a line naming it
// rather than an empty string, so a comparison with a box fails and shows which resource was
// meant.
QString stored(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(missing %1)").arg(resource);
    return QString::fromUtf8(file.readAll());
}

// The first plain text box anywhere under the window's inside area, or null when the window has
// none; lifeCycles and focusOrders check for null before using it.
QPlainTextEdit* textBoxOf(Window* window)
{
    return window->inside()->findChild<QPlainTextEdit*>();
}

// The inside area as File, Print takes it, with no caret blinking in it.
QImage printedLook(Window* window, QPlainTextEdit* box)
{
    // Taking the focus away keeps the caret out of both grabs, so two grabs differ only where the
    // text differs.
    box->clearFocus();
    return window->inside()->grab().toImage();
}

} // namespace

// Each slot reaches the screens through the main window m_main and the fixture's windows, as set
// up by ProgramTest.
class ReferenceScreensTest : public vantrel::test::ProgramTest {
    Q_OBJECT

private slots:
    void lifeCycles_data();
    void lifeCycles();
    void openingAnOpenWindowKeepsIt_data();
    void openingAnOpenWindowKeepsIt();
    void guideExits_data();
    void guideExits();
    void agreeOpensTheGuideOverTheDisclaimer();
    void disagreeEndsWithSeveralWindowsOpen();
    void typedTextIsPrintedThenLostOnUnload_data();
    void typedTextIsPrintedThenLostOnUnload();
    void pastingTakesOnlyText_data();
    void pastingTakesOnlyText();
    void helpOpensAtItsTopEveryTime();
    void theWholeDisclaimerShowsInItsBox();
    void storedLines_data();
    void storedLines();
    void storedTextShapes_data();
    void storedTextShapes();
    void focusOrders_data();
    void focusOrders();

private:
    // Opens a window as the user does and returns it, or null when a click fails or the window did
    // not load.
    Window* open(const QString& window);
    // Looks a window up by name among the loaded ones; null when it is not loaded.
    Window* loaded(const QString& window) const;
    // Names the first checked marker on the main screen, or an empty string when none is checked.
    QString selectedMarker() const;
};

// Opens a window the way the user does: the main screen's markers and
// menus, and the disclaimer's "I  Agree" for the guide.
Window* ReferenceScreensTest::open(const QString& window)
{
    // Stays true for the menu entries, whose trigger gives nothing to check; only marker and
    // button clicks can fail here.
    bool clicked = true;
    if (window == "Form3")
        clicked = click(m_main->marker("Option1"));
    else if (window == "Form7")
        m_main->menuEntry("mnuFilehelp")->trigger();
    else if (window == "Form10")
        m_main->menuEntry("mnuLimitations")->trigger();
    else if (window == "Form11" || window == "Form9")
        clicked = click(m_main->marker("Optadjust"));
    // A failed click gives null, so the caller's QVERIFY on the result fails at this step.
    if (!clicked)
        return nullptr;
    // The guide has no marker of its own: Optadjust loads the disclaimer, and its CmdIagree loads
    // the guide, so both names click Optadjust first.
    if (window == "Form9") {
        Window* disclaimer = loaded("Form11");
        if (!disclaimer || !click(disclaimer->button("CmdIagree")))
            return nullptr;
    }
    // Whatever is loaded under the name, or null. A name none of the branches handles performs no
    // action and is only looked up.
    return loaded(window);
}

Window* ReferenceScreensTest::loaded(const QString& window) const
{
    // The windows model is searched with a std::string name.
    return m_fixture.windows().find(window.toStdString());
}

QString ReferenceScreensTest::selectedMarker() const
{
    // The first checked marker in this order is returned; lifeCycles and guideExits expect Option4
    // after an exit that re-arms the main screen.
    for (const char* name : {"Option1", "Optadjust", "Option2", "Option3", "Option4"}) {
        if (m_main->marker(name)->isChecked())
            return QString::fromLatin1(name);
    }
    return {};
}

// clang-format off
void ReferenceScreensTest::lifeCycles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("exit");
    // reArms: the exit selects Option4 and gives the focus back to the main screen. Without it,
    // the marker chosen before stays selected.
    QTest::addColumn<bool>("reArms");
    // staysLoaded: the exit leaves the window loaded, so reopening gives the same object in the
    // same place.
    QTest::addColumn<bool>("staysLoaded");
    QTest::addColumn<QString>("resource"); // the text a fresh window shows
    const QString information = ":/texts/information.txt";
    const QString help = ":/texts/help.txt";
    const QString limitations = ":/texts/limitations.txt";
    QTest::newRow("information, Exit  to program") << "Form3" << "Command1" << true << false << information;
    QTest::newRow("information, File, Exit") << "Form3" << "mnuexit" << true << false << information;
    QTest::newRow("help, File, Exit") << "Form7" << "mnuFileExit" << true << false << help;
    // The help's two exits differ: File, Exit re-arms the main screen, and Exit Help does not.
    QTest::newRow("help, Exit   Help") << "Form7" << "cmdexithelp" << false << false << help;
    QTest::newRow("limitations, File, Exit") << "Form10" << "mnuFileExit" << false << false << limitations;
    QTest::newRow("limitations, Exit") << "Form10" << "Cmdexit" << false << false << limitations;
    // The guide stays loaded, so no fresh text is compared and the resource is left empty.
    QTest::newRow("guide, File, Exit") << "Form9" << "mnuFileExit" << true << true << QString();
    QTest::newRow("guide, Exit") << "Form9" << "CmdExit" << true << true << QString();
}
// clang-format on

void ReferenceScreensTest::lifeCycles()
{
    QFETCH(QString, window);
    QFETCH(QString, exit);
    QFETCH(bool, reArms);
    QFETCH(bool, staysLoaded);
    QFETCH(QString, resource);
    // The menus select no marker: choose one first to see whether the exit clears it.
    if (window == "Form7" || window == "Form10")
        QVERIFY(click(m_main->marker("Option1")));
    // For Form3 this is also the marker click; for the menus, Option1 was clicked before, so the
    // marker the exit may change is known.
    Window* first = open(window);
    QVERIFY(first && first->isVisible());
    const QString chosen = selectedMarker();
    // Had Option4 already been selected, the re-arm check below could not tell a re-arming exit
    // from one that does nothing.
    QVERIFY(chosen != "Option4");
    const QPoint centred = first->pos();
    first->move(centred + kMovedBy);
    // Typed text lets the reopen check tell a fresh window, which shows only the stored text, from
    // the old one.
    if (QPlainTextEdit* box = textBoxOf(first))
        QTest::keyClicks(box, kTyped);

    // trigger finds the exit by name, whether it is a button or a menu entry.
    QVERIFY(trigger(first, exit.toStdString()));
    QCOMPARE(selectedMarker(), reArms ? QString("Option4") : chosen);
    QVERIFY(m_main->isVisible());
    // Activation arrives through the window system, so it is polled for rather than checked at
    // once.
    if (reArms)
        QTRY_COMPARE(QApplication::activeWindow(), m_main);
    QCOMPARE(loaded(window) != nullptr, staysLoaded);

    Window* again = open(window);
    QVERIFY(again && again->isVisible());
    // A window that stays loaded comes back as the same object at the moved place, (140, 110) in
    // the example; an unloaded one comes back centred at (100, 80) with only its stored text.
    if (staysLoaded) {
        QCOMPARE(again, first);
        QCOMPARE(again->pos(), centred + kMovedBy); // not centred again
    } else {
        QCOMPARE(again->pos(), centred);
        QCOMPARE(textBoxOf(again)->toPlainText(), stored(resource));
    }
}

// clang-format off
void ReferenceScreensTest::openingAnOpenWindowKeepsIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Help while the help is open") << "Form7";
    QTest::newRow("Limitations while the limitations are open") << "Form10";
    QTest::newRow("I  Agree again on the disclaimer behind the guide") << "Form9";
}
// clang-format on

void ReferenceScreensTest::openingAnOpenWindowKeepsIt()
{
    QFETCH(QString, window);
    Window* first = open(window);
    QVERIFY(first);
    // The moved position is kept, so a window centred again on the second open would fail the
    // check.
    first->move(first->pos() + kMovedBy);
    const QPoint left = first->pos();
    QPlainTextEdit* box = textBoxOf(first);
    if (box)
        QTest::keyClicks(box, kTyped);
    // Activating the main screen first makes the second open show that it brings the existing
    // window to the front.
    m_main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_main);

    // The same object: a second window was not loaded.
    QCOMPARE(open(window), first);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QCOMPARE(first->pos(), left);
    if (box)
        QVERIFY(box->toPlainText().startsWith(kTyped));
}

// clang-format off
void ReferenceScreensTest::guideExits_data()
{
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("disclaimerBehind");
    QTest::addColumn<bool>("disclaimerStays");
    QTest::newRow("Exit, disclaimer behind the guide") << "CmdExit" << true << false;
    QTest::newRow("File, Exit, disclaimer behind the guide") << "mnuFileExit" << true << true;
    QTest::newRow("Exit, disclaimer already unloaded") << "CmdExit" << false << false;
    QTest::newRow("File, Exit, disclaimer already unloaded") << "mnuFileExit" << false << false;
}
// clang-format on

void ReferenceScreensTest::guideExits()
{
    QFETCH(QString, exit);
    QFETCH(bool, disclaimerBehind);
    QFETCH(bool, disclaimerStays);
    Window* disclaimer = open("Form11");
    QVERIFY(disclaimer);
    // Taken before the guide opens, to compare with a disclaimer loaded afresh later.
    const QPoint disclaimerCentred = disclaimer->pos();
    QTest::keyClicks(disclaimer->textBox("Txtdisclaimer"), kTyped);
    Window* guide = open("Form9");
    QVERIFY(guide);
    guide->move(guide->pos() + kMovedBy);
    const QPoint guidePlace = guide->pos();
    // In the second case the guide's Exit unloads the disclaimer first, so the exit under test
    // runs with no disclaimer behind it.
    if (!disclaimerBehind) {
        QVERIFY(trigger(guide, "CmdExit"));
        QVERIFY(!loaded("Form11"));
        // show brings the guide back directly, without the disclaimer the user path would load.
        m_fixture.windows().show("Form9"); // the user brings the guide back by clicking it
    }

    QVERIFY(trigger(guide, exit.toStdString()));
    QCOMPARE(selectedMarker(), QString("Option4"));
    QTRY_COMPARE(QApplication::activeWindow(), m_main);
    // After either exit the guide stays loaded and visible: an exit re-arms the main screen and
    // unloads no guide.
    QCOMPARE(loaded("Form9"), guide);
    QVERIFY(guide->isVisible());
    // Only File, Exit with the disclaimer behind leaves the disclaimer loaded; the guide's Exit
    // unloads it.
    QCOMPARE(loaded("Form11") != nullptr, disclaimerStays);

    // Choosing the range adjustment again: the same disclaimer, or a fresh centred one.
    Window* again = open("Form11");
    QVERIFY(again && again->isVisible());
    const QString text = again->textBox("Txtdisclaimer")->toPlainText();
    // A disclaimer that stayed keeps its typed text; a fresh one shows its stored text at its
    // first, centred place.
    if (disclaimerStays) {
        QCOMPARE(again, disclaimer);
        QVERIFY(text.startsWith(kTyped));
    } else {
        QCOMPARE(text, stored(":/texts/disclaimer.txt"));
        QCOMPARE(again->pos(), disclaimerCentred);
    }
    // Agreeing again finds the guide loaded and returns it without moving it.
    QCOMPARE(open("Form9"), guide);
    QCOMPARE(guide->pos(), guidePlace); // the guide is never centred again
}

void ReferenceScreensTest::agreeOpensTheGuideOverTheDisclaimer()
{
    Window* disclaimer = open("Form11");
    QVERIFY(disclaimer);
    // Only the disclaimer is loaded at first; the guide waits for I  Agree.
    QVERIFY(!loaded("Form9"));
    QCOMPARE(selectedMarker(), QString("Optadjust"));
    QVERIFY(click(disclaimer->button("CmdIagree")));
    Window* guide = loaded("Form9");
    QVERIFY(guide && guide->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), guide);
    // Both stay visible: the guide is shown over the disclaimer, and the disclaimer is not closed.
    QVERIFY(disclaimer->isVisible());
    // Agreeing does not re-arm the main screen, so Optadjust stays selected.
    QCOMPARE(selectedMarker(), QString("Optadjust"));
}

void ReferenceScreensTest::disagreeEndsWithSeveralWindowsOpen()
{
    // These opens are not checked; they only leave several windows loaded when the program ends.
    open("Form3");
    open("Form7");
    open("Form10");
    QVERIFY(open("Form9"));
    Window* disclaimer = loaded("Form11");
    QVERIFY(disclaimer);
    // Disagreeing ends the whole program, not only the disclaimer.
    QVERIFY(click(disclaimer->button("cmdIdisagree")));
    QVERIFY(m_fixture.windows().ended());
    // Unloaded windows are deleted by deferred deletes; sending them now lets the search below see
    // what really remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main screen is included: after the end, no window of the program may be left.
    for (const char* name : {"Form1", "Form3", "Form7", "Form9", "Form10", "Form11"})
        QVERIFY2(!findWindow(name), name);
}

// clang-format off
void ReferenceScreensTest::typedTextIsPrintedThenLostOnUnload_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("resource");
    QTest::newRow("information") << "Form3" << "mnuprint" << "Command1" << ":/texts/information.txt";
    QTest::newRow("help") << "Form7" << "mnuFilePrint" << "cmdexithelp" << ":/texts/help.txt";
}
// clang-format on

void ReferenceScreensTest::typedTextIsPrintedThenLostOnUnload()
{
    QFETCH(QString, window);
    QFETCH(QString, print);
    QFETCH(QString, exit);
    QFETCH(QString, resource);
    Window* first = open(window);
    QVERIFY(first);
    QPlainTextEdit* box = textBoxOf(first);
    QCOMPARE(box->toPlainText(), stored(resource));
    // Two grabs around the typing show that the printed look is the box's current text, not the
    // stored text.
    const QImage before = printedLook(first, box);
    QTest::keyClicks(box, kTyped);
    const QImage after = printedLook(first, box);
    // Only the text box's area is compared, so the rest of the window cannot make the grabs
    // differ.
    QVERIFY(before.copy(box->geometry()) != after.copy(box->geometry()));

    // The script will answer the failure message with Cancel, as the test has no printer and
    // writes no PDF.
    m_fixture.script().expectMessage(Answer::Cancel); // no printer here, and no PDF instead
    first->menuEntry(print.toStdString())->trigger();
    // Exactly one box appears, and it reports the failure.
    QCOMPARE(m_fixture.script().seen().size(), 1);
    QVERIFY(m_fixture.script().seen().first().text.contains("could not be printed"));
    // A failed print leaves the typed text in place.
    QCOMPARE(box->toPlainText(), kTyped + stored(resource));

    QVERIFY(trigger(first, exit.toStdString()));
    Window* again = open(window);
    QVERIFY(again);
    // After the exit unloads the window, a new one starts again from the stored text.
    QCOMPARE(textBoxOf(again)->toPlainText(), stored(resource));
}

// clang-format off
void ReferenceScreensTest::pastingTakesOnlyText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("paste");
    QTest::addColumn<QString>("clipboard"); // null: a clipboard that offers nothing
    QTest::addColumn<QString>("pasted");
    QTest::newRow("Ctrl+V of nothing into the notes") << "Form3" << QKeySequence("Ctrl+V") << QString() << "";
    QTest::newRow("Shift+Insert of nothing into the notes") << "Form3" << QKeySequence("Shift+Insert") << QString() << "";
    QTest::newRow("Ctrl+V of nothing into the help") << "Form7" << QKeySequence("Ctrl+V") << QString() << "";
    QTest::newRow("Shift+Insert of nothing into the help") << "Form7" << QKeySequence("Shift+Insert") << QString() << "";
    QTest::newRow("Ctrl+V of text into the notes") << "Form3" << QKeySequence("Ctrl+V") << "8 to 16 aft" << "8 to 16 aft";
    QTest::newRow("Shift+Insert of text into the help") << "Form7" << QKeySequence("Shift+Insert") << "d2 = 152" << "d2 = 152";
    QTest::newRow("Ctrl+V of an empty text") << "Form3" << QKeySequence("Ctrl+V") << "" << "";
}
// clang-format on

void ReferenceScreensTest::pastingTakesOnlyText()
{
    // As on a freshly started X11 desktop, where no program owns the
    // clipboard: it offers no format at all. Qt 6.4 crashed inserting that.
    QFETCH(QString, window);
    QFETCH(QKeySequence, paste);
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    Window* screen = open(window);
    QVERIFY(screen);
    QPlainTextEdit* box = textBoxOf(screen);
    box->setFocus();
    QTest::keyClicks(box, kTyped);
    // An empty QMimeData offers no format at all. A null string stands for that clipboard, while
    // an empty string is set as text and still offers one.
    if (clipboard.isNull())
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    else
        QGuiApplication::clipboard()->setText(clipboard);
    QVERIFY(QGuiApplication::clipboard()->mimeData());
    // Checks that the clipboard really is in the state the row names before pasting.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats().isEmpty(), clipboard.isNull());

    QTest::keySequence(box, paste);
    // The caret is left after the typed text, so pasted text goes between it and the stored text;
    // a clipboard that offers nothing adds nothing, e.g. kTyped + "" + the information text.
    QCOMPARE(box->toPlainText(),
             kTyped + pasted + stored(window == "Form3" ? ":/texts/information.txt" : ":/texts/help.txt"));
}

void ReferenceScreensTest::theWholeDisclaimerShowsInItsBox()
{
    // The box has no scroll bar: every stored line, wrapped at the box's
    // width, must stand inside it.
    Window* disclaimer = open("Form11");
    QVERIFY(disclaimer);
    QPlainTextEdit* box = disclaimer->textBox("Txtdisclaimer");
    // Trimming drops trailing line breaks and blanks, so the caret goes after the last visible
    // character rather than onto an empty last line.
    QTextCursor end(box->document());
    end.setPosition(int(box->toPlainText().trimmed().size()));
    // cursorRect gives the caret's rectangle in viewport coordinates, so its bottom can be
    // compared with the viewport height directly.
    const QRect place = box->cursorRect(end);
    QVERIFY2(place.bottom() < box->viewport()->height(),
             qPrintable(QStringLiteral("the last line ends at %1, the box at %2")
                            .arg(place.bottom())
                            .arg(box->viewport()->height())));
}

void ReferenceScreensTest::helpOpensAtItsTopEveryTime()
{
    // Three opens: after the first two it scrolls to the end and leaves by one of the exits; the
    // empty entry ends the loop once the third open has been checked.
    for (const QString exit : {"cmdexithelp", "mnuFileExit", ""}) {
        Window* help = open("Form7");
        QVERIFY(help);
        QPlainTextEdit* box = help->textBox("Txthelp");
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->textCursor().position(), 0);
        // Without text longer than the box the scroll checks would pass even if nothing scrolled.
        QVERIFY(box->verticalScrollBar()->maximum() > 0); // longer than the window
        if (exit.isEmpty())
            break;
        // Moving the caret to the end scrolls the box, so the next open has to return to the top
        // on its own.
        box->moveCursor(QTextCursor::End);
        QVERIFY(box->verticalScrollBar()->value() > 0);
        QVERIFY(trigger(help, exit.toStdString()));
    }
}

// clang-format off
void ReferenceScreensTest::storedLines_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("limitations 1: two items, blanks and a tab")
        << "Form10" << 0 << " {3,4}Maximum empty aircraft weight = 1400 lbs +\tMaximum fuel = 350 lbs";
    QTest::newRow("limitations 3: two items, blanks and a tab")
        << "Form10" << 2 << " {3,4}Maximum pilot or passenger = 400 lbs +\tMaximum other = 300 lbs";
    // Built from repeated characters, not a regular expression: exactly 39 blanks, then 69
    // hyphens.
    QTest::newRow("limitations 4: a rule of 69 hyphens after 39 blanks")
        << "Form10" << 3 << QString(39, u' ') + QString(69, u'-');
    QTest::newRow("limitations 12: two items, blanks only")
        << "Form10" << 11 << " {3,4}Maximum distance to passenger = plus 48 ins +Maximum distance to 'other' = plus/minus 150 ins";
    QTest::newRow("limitations 14: runs of blanks kept")
        << "Form10" << 13
        << " {3,4}NB:  ' Other ' can be used for aux fuel tank or any other component you  wish to add\\. Just observe";
    QTest::newRow("limitations 15") << "Form10" << 14 << " {3,4}the   plus/minus rule re- the datum\\.";
    QTest::newRow("limitations 17") << "Form10" << 16 << " {3,4}consistently    throughout\\.";
    QTest::newRow("information 1: one trailing blank")
        << "Form3" << 0 << "If the designer shows a datum different from the template, \\(e\\.g\\. from the leading edge of wing ";
    QTest::newRow("information 3: four trailing blanks and a tab")
        << "Form3" << 2 << "the template\\. Take care that you do this correctly or all your calculations will   be wrong\\.    \t";
    // Exactly seven blanks, a tab, and thirty-three blanks in front of the heading.
    QTest::newRow("help 1: contents heading after blanks and a tab")
        << "Form7" << 0 << QString(7, u' ') + '\t' + QString(33, u' ') + "Contents:-";
    QTest::newRow("help 8: fourth entry") << "Form7" << 7 << "      4\\. Warning about rearward C\\.G\\. position\\.";
    QTest::newRow("disclaimer 1: heading after 23 blanks")
        << "Form11" << 0 << QString(23, u' ') + "Users of this program must accept this disclaimer of warranty\\.";
    QTest::newRow("disclaimer 2: a rule of 61 underscores after 13 blanks")
        << "Form11" << 1 << QString(13, u' ') + QString(61, u'_');
    QTest::newRow("disclaimer 3: blank under the rule") << "Form11" << 2 << "";
    QTest::newRow("disclaimer 5: blank before the paragraph") << "Form11" << 4 << "";
}
// clang-format on

void ReferenceScreensTest::storedLines()
{
    QFETCH(QString, window);
    QFETCH(int, line);
    QFETCH(QString, pattern);
    Window* opened = open(window);
    QVERIFY(opened);
    // Each stored line ends in a break, so the split leaves an empty last item; lines holds one
    // more item than the stored line count.
    const QStringList lines = textBoxOf(opened)->toPlainText().split(u'\n');
    QVERIFY(line < lines.size());
    // Anchored, so the pattern must cover the whole line, trailing blanks and tabs included; "
    // {3,4}" allows three or four leading blanks, and dots are escaped.
    const QRegularExpression expected(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(expected.match(lines[line]).hasMatch(), qPrintable(QStringLiteral("[%1]").arg(lines[line])));
}

// clang-format off
void ReferenceScreensTest::storedTextShapes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("characters"); // line breaks included; -1 where no length is laid down
    QTest::newRow("information: five lines") << "Form3" << 5 << "from the leading edge." << 1 << -1;
    QTest::newRow("help: 49 lines, the call to act") << "Form7" << 49 << "* DO SOMETHING ABOUT IT *" << 1 << 2980;
    QTest::newRow("help: 49 lines, the closing word") << "Form7" << 49 << "* Be advised *" << 1 << 2980;
    QTest::newRow("help: the arrow") << "Form7" << 49 << "-->" << 1 << 2980;
    QTest::newRow("disclaimer: nine lines, the name twice") << "Form11" << 9 << "\" Vantrel \"" << 2 << 887;
    QTest::newRow("disclaimer: supplied as is") << "Form11" << 9 << "is supplied as is" << 1 << 887;
    QTest::newRow("disclaimer: no warranty of merchantability") << "Form11" << 9 << "merchantability" << 1 << 887;
    QTest::newRow("disclaimer: no liability for damages") << "Form11" << 9 << "direct or consequential" << 1 << 887;
}
// clang-format on

void ReferenceScreensTest::storedTextShapes()
{
    QFETCH(QString, window);
    QFETCH(int, lines);
    QFETCH(QString, phrase);
    QFETCH(int, times);
    Window* opened = open(window);
    QVERIFY(opened);
    const QString text = textBoxOf(opened)->toPlainText();
    // Because every line ends in a break, the break count below equals the line count, 49 for the
    // help.
    QVERIFY(text.endsWith(u'\n')); // every stored line ends in a line break
    QCOMPARE(text.count(u'\n'), lines);
    // A stray carriage return would mean Windows line endings survived into the box.
    QVERIFY(!text.contains(u'\r'));
    // Counts occurrences that do not overlap; for the disclaimer the quoted name must appear
    // exactly twice.
    QCOMPARE(text.count(phrase), times);
    QFETCH(int, characters);
    // The length counts line breaks, so the help is 2980 characters with its 49 breaks; -1 skips
    // the check.
    if (characters >= 0)
        QCOMPARE(text.size(), characters);
}

// clang-format off
void ReferenceScreensTest::focusOrders_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("information") << "Form3" << QStringList{"Command1", "Text1"};
    QTest::newRow("help") << "Form7" << QStringList{"Txthelp", "cmdexithelp"};
    QTest::newRow("limitations") << "Form10" << QStringList{"Text1", "Cmdexit"};
    QTest::newRow("disclaimer") << "Form11" << QStringList{"Txtdisclaimer", "CmdIagree", "cmdIdisagree"};
    QTest::newRow("guide") << "Form9" << QStringList{"CmdExit"};
}
// clang-format on

void ReferenceScreensTest::focusOrders()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    Window* opened = open(window);
    QVERIFY(opened);
    QPlainTextEdit* box = textBoxOf(opened);
    // The text is saved before the Tab walk, to show afterwards that tabbing out of a text box
    // inserted no tab.
    const QString text = box ? box->toPlainText() : QString();
    // The expected names list the controls in the order Tab visits them; the guide has only its
    // Exit button.
    QCOMPARE(vantrel::test::tabOrder(opened), order);
    if (box)
        QCOMPARE(box->toPlainText(), text); // Tab moves on; it types nothing
}

VANTREL_UI_TEST_MAIN(ReferenceScreensTest)
#include "tst_reference_screens.moc"
