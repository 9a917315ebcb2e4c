// A seeded random walk of user actions over the real program, checking
// after every step the rules that must always hold. VANTREL_WALK_SEED and
// VANTREL_WALK_STEPS choose the walk; VANTREL_WALK_TRACE prints each step
// before it runs, to find the one that crashes. VANTREL_WALK_MEMORY_AT,
// a list of step numbers such as "10000,100000", unloads every window but
// the main screen after each of those steps and reports the heap in use
// and the resident memory; the walk fails when the last figures stand more
// than 2 MB above the first.

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

#include "memory_use.h"
#include "ui/app/program.h"
#include "ui/app/ways_back.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "walk_actions.h"
#include "walk_rules.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using namespace vantrel::test;
using namespace vantrel::test::walk;

namespace {

constexpr quint64 kDefaultSeed = 20240611;
constexpr qint64 kDefaultSteps = 3000;
constexpr qsizetype kStepsShownAtMost = 2000;

// A long session may not pile up memory: after the first checkpoint, when
// the caches have filled, this much more at most.
constexpr std::size_t kMemoryGrowthAtMost = 2 * 1024 * 1024;

struct MemoryFigures {
    std::size_t heap = 0;
    std::size_t resident = 0;
};

QList<qint64> memoryCheckpoints()
{
    QList<qint64> steps;
    for (const QString& step : qEnvironmentVariable("VANTREL_WALK_MEMORY_AT").split(u',', Qt::SkipEmptyParts))
        steps << step.trimmed().toLongLong();
    return steps;
}

QString megabytes(std::size_t bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 2) + QStringLiteral(" MB");
}

quint64 fromEnvironment(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What a hurried user answers: mostly OK, now and then Cancel or the close
// box. A file chooser is always left without saving: the walk writes no file.
Reply randomReply(const SeenBox& box, std::mt19937& random)
{
    const int roll = std::uniform_int_distribution<int>(0, 9)(random);
    if (box.isFileChooser)
        return {roll < 7 ? Answer::Cancel : Answer::CloseBox, {}};
    if (!box.isInput)
        return {roll < 7 ? Answer::Ok : Answer::CloseBox, {}};
    if (roll < 6)
        return {Answer::Ok, randomText(random)};
    return {roll < 8 ? Answer::Cancel : Answer::CloseBox, {}};
}

QString answered(const std::vector<AnsweredBox>& boxes)
{
    QStringList parts;
    for (const AnsweredBox& b : boxes) {
        const char* how = b.reply.answer == Answer::Ok       ? "OK"
                          : b.reply.answer == Answer::Cancel ? "Cancel"
                                                             : "close box";
        const QString typed = b.box.isInput && b.reply.answer == Answer::Ok ? " \"" + b.reply.typed + '"' : "";
        const QString meanwhile = b.meanwhile.isEmpty() ? "" : " after " + b.meanwhile;
        const char* kind = b.box.isInput ? "input" : b.box.isFileChooser ? "file chooser" : "message";
        parts << QStringLiteral("%1 %2%3%4").arg(kind, how, typed, meanwhile);
    }
    return parts.isEmpty() ? QString() : " [" + parts.join("; ") + ']';
}

// While a box is open the other windows take no input: a click on one of
// them, delivered as the window system delivers it, must change nothing.
QString clickBehindTheBox(Windows& windows, std::mt19937& random, QStringList& broken)
{
    const std::optional<Action> click = pickClick(windows, random);
    if (!click)
        return {};
    QWidget* box = QApplication::activeModalWidget();
    const QStringList before = snapshot(windows);
    clickThroughWindowSystem(*click, windows);
    if (QApplication::activeModalWidget() != box || snapshot(windows) != before)
        broken << "rule 8, modal boxes: " + describe(*click) + " got through while a box was open";
    return describe(*click);
}

// What the event loop does between two actions of a user: paints, and
// deletes what was unloaded.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<Program> startProgram()
{
    auto program = std::make_unique<Program>();
    program->start();
    settle();
    return program;
}

// The ways a faulty program could break the rules, for the test of the rules themselves.
struct Fault {
    QString rule;
    Action step; // the step the rules are told of
    std::function<std::unique_ptr<QWidget>(Windows&)> instead;
    std::vector<AnsweredBox> boxes;
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void rulesCatchAFaultyProgram_data();
    void rulesCatchAFaultyProgram();
    void walkKeepsTheRules();
};

// clang-format off
void RandomWalkTest::rulesCatchAFaultyProgram_data()
{
    const Action helpMenu{Act::Menu, "Form1", "mnuFilehelp"};
    auto form2 = [](Windows& w) { return w.find("Form2"); };
    QTest::addColumn<Fault>("fault");
    QTest::newRow("value label written with no bar moving")
        << Fault{"rule 3", helpMenu, [=](Windows& w) { form2(w)->setText("lblrw", "999"); return nullptr; }, {}};
    QTest::newRow("bar moved without its echo") << Fault{"rule 3", helpMenu, [=](Windows& w) {
        QScrollBar* bar = form2(w)->bar("HsbRW");
        const QSignalBlocker quiet(bar);
        bar->setValue(400);
        return nullptr;
    }, {}};
    QTest::newRow("range label written with no entry")
        << Fault{"rule 7", helpMenu, [=](Windows& w) { form2(w)->setText("lbldesign", "8 to 16"); return nullptr; }, {}};
    QTest::newRow("press that writes no result")
        << Fault{"rule 4", {Act::ClickButton, "Form2", "CmdOEW"}, [](Windows&) { return nullptr; }, {}};
    QTest::newRow("one-shot marker left selected") << Fault{"rule 1", helpMenu, [=](Windows& w) {
        const QSignalBlocker quiet(form2(w)->marker("Option1"));
        form2(w)->marker("Option1")->setChecked(true);
        return nullptr;
    }, {}};
    QTest::newRow("window closed without re-arming")
        << Fault{"rule 1", helpMenu, [](Windows& w) { w.unload("Form2"); return nullptr; }, {}};
    QTest::newRow("main screen hidden")
        << Fault{"rule 2", helpMenu, [](Windows& w) { w.find("Form1")->hide(); return nullptr; }, {}};
    QTest::newRow("window that is not loaded") << Fault{"rule 5", helpMenu, [](Windows&) {
        return std::unique_ptr<QWidget>(new Window(screens::kInformationScreen));
    }, {}};
    QTest::newRow("box nobody asked for") << Fault{"rule 8", helpMenu, [](Windows&) { return nullptr; },
                                                   {{SeenBox{false, "Print", "?", true}, Reply{}}}};
    QTest::newRow("label that reacts to a click") << Fault{"rule 9", {Act::ClickLabel, "Form2", "Label17"}, [=](Windows& w) {
        form2(w)->setText("Label17", "clicked");
        return nullptr;
    }, {}};
    QTest::newRow("window centred again when shown")
        << Fault{"rule 10", helpMenu, [=](Windows& w) { form2(w)->move(form2(w)->pos() + QPoint(15, 0)); return nullptr; }, {}};
    QTest::newRow("window loaded with what it held before") << Fault{"rule 11", helpMenu, [](Windows& w) {
        w.show("Form7");
        w.find("Form7")->textBox("Txthelp")->insertPlainText("typed before");
        return nullptr;
    }, {}};
    QTest::newRow("program ended by an exit")
        << Fault{"rule 6", {Act::ClickButton, "Form2", "Command1"}, [](Windows& w) { w.end(); return nullptr; }, {}};
}
// clang-format on

void RandomWalkTest::rulesCatchAFaultyProgram()
{
    QFETCH(Fault, fault);
    ModalScript script;
    auto program = startProgram();
    Rules rules(program->windows());
    const Action openForm2{Act::ClickMarker, "Form1", "Option2"};
    rules.before(openForm2);
    QVERIFY(perform(openForm2, program->windows()));
    settle();
    const QStringList sound = rules.after(openForm2, {});
    QVERIFY2(sound.isEmpty(), qPrintable(sound.join(u'\n')));
    rules.before(fault.step);
    const auto keptAlive = fault.instead(program->windows());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList broken = rules.after(fault.step, fault.boxes);
    QVERIFY2(!broken.isEmpty() && broken.first().startsWith(fault.rule), qPrintable(broken.join(u'\n')));
}

void RandomWalkTest::walkKeepsTheRules()
{
    const quint64 seed = fromEnvironment("VANTREL_WALK_SEED", kDefaultSeed);
    const qint64 steps = qint64(fromEnvironment("VANTREL_WALK_STEPS", kDefaultSteps));
    const bool trace = qEnvironmentVariableIsSet("VANTREL_WALK_TRACE");
    std::printf("random walk: seed %llu, %lld steps\n", seed, steps);
    std::fflush(stdout);
    std::mt19937 random(std::uint32_t(seed ^ (seed >> 32)));

    ModalScript script;
    auto program = startProgram();
    std::vector<AnsweredBox> boxes;
    QStringList gotThrough;
    script.answerEvery([&](const SeenBox& box) {
        AnsweredBox answer{box, {}};
        if (std::bernoulli_distribution(0.25)(random))
            answer.meanwhile = clickBehindTheBox(program->windows(), random, gotThrough);
        answer.reply = randomReply(box, random);
        boxes.push_back(answer);
        return answer.reply;
    });
    auto rules = std::make_unique<Rules>(program->windows());
    // The last steps, to show when a rule breaks; kept short, so that the
    // walk's own memory does not grow with it.
    QStringList log;
    qint64 leftOut = 0;
    const auto record = [&log, &leftOut](const QString& line) {
        log << line;
        if (log.size() > kStepsShownAtMost) {
            log.removeFirst();
            ++leftOut;
        }
    };
    const QList<qint64> checkpoints = memoryCheckpoints();
    std::vector<MemoryFigures> memory;
    for (qint64 step = 1; step <= steps; ++step) {
        const std::vector<Action> actions = possibleActions(program->windows());
        QVERIFY2(!actions.empty(), "no window is visible");
        Action action = pick(actions, random);
        drawDetails(action, random);
        const QString line = QString::number(step) + ": " + describe(action);
        if (trace)
            std::fprintf(stderr, "%s\n", qPrintable(line));
        boxes.clear();
        gotThrough.clear();
        rules->before(action);
        // A step that cannot be done has failed the test already; the steps
        // and the replay line below still show how the walk got there.
        const bool done = perform(action, program->windows());
        settle();
        record(line + answered(boxes));
        const QStringList broken = gotThrough + rules->after(action, boxes) + script.problems();
        // The script's record of the boxes it answered would grow with the walk.
        script.reset();
        if (!done || !broken.isEmpty()) {
            std::fprintf(stderr, "Steps taken%s:\n%s\n",
                         leftOut ? qPrintable(QStringLiteral(" (the first %1 left out)").arg(leftOut)) : "",
                         qPrintable(log.join(u'\n')));
            const QString measuredAt =
                checkpoints.isEmpty() ? QString()
                                      : " VANTREL_WALK_MEMORY_AT=" + qEnvironmentVariable("VANTREL_WALK_MEMORY_AT");
            QFAIL(qPrintable(QStringLiteral("%1\nReplay: VANTREL_WALK_SEED=%2 VANTREL_WALK_STEPS=%3%4")
                                 .arg(broken.join(u'\n'))
                                 .arg(seed)
                                 .arg(step)
                                 .arg(measuredAt)));
        }
        if (program->windows().ended()) {
            rules.reset();
            program = startProgram();
            rules = std::make_unique<Rules>(program->windows());
            record(QStringLiteral("(a fresh program starts)"));
        }
        if (checkpoints.contains(step)) {
            // Measured in the same state each time: the main screen alone,
            // re-armed, as the program starts, but in the same program.
            for (const WindowDesign* design : screens::programWindows()) {
                if (design->name != "Form1")
                    program->windows().unload(design->name);
            }
            reArmMainScreen(program->windows());
            settle();
            rules = std::make_unique<Rules>(program->windows());
            record(QStringLiteral("(all but the main screen unloaded, to measure the memory)"));
            memory.push_back({heapInUse(), residentBytes()});
            std::printf("memory after %lld steps: heap in use %s (%s), resident %s\n", step,
                        qPrintable(megabytes(memory.back().heap)), heapInUseSource(),
                        qPrintable(megabytes(memory.back().resident)));
            std::fflush(stdout);
        }
    }
    if (memory.size() >= 2) {
        const auto grown = [](std::size_t first, std::size_t last) { return last > first ? last - first : 0; };
        const std::size_t heap = grown(memory.front().heap, memory.back().heap);
        const std::size_t resident = grown(memory.front().resident, memory.back().resident);
        std::printf("memory grew between the first and the last report: heap in use %s, resident %s (at most %s)\n",
                    qPrintable(megabytes(heap)), qPrintable(megabytes(resident)),
                    qPrintable(megabytes(kMemoryGrowthAtMost)));
        QVERIFY2(heap <= kMemoryGrowthAtMost && resident <= kMemoryGrowthAtMost, "a long session piles up memory");
    }
}

VANTREL_UI_TEST_MAIN(RandomWalkTest)
#include "tst_random_walk.moc"
