// The program's look as it reaches the screen, read from the windows' pixels:
// every window shows the colours its table gives, whatever palette, font,
// style or style sheet a desktop theme puts on the application before or
// after start-up; its borders, lines and outlines come out whole at the
// scale it runs at (the test runs at 100, 125, 150, 175 and 200 %); and the
// keyboard focus shows as a whole ring around the control that has it, the
// only pixels that the focus changes.

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleFactory>

#include <cmath>

#include "ui/desktop/look.h"
#include "ui/model/focus_ring.h"
#include "ui/model/windows.h"
#include "ui/screens/screens.h"
#include "widget_fixture.h"

using namespace vantrel::ui;
using vantrel::test::activate;

namespace {

// The device pixels a logical box owns: those whose centres it holds.
int devicePixel(double logical, double scale)
{
    return int(std::floor(logical * scale + 0.5));
}

QRect onDevice(const QRect& box, double scale)
{
    return QRect(
        QPoint(devicePixel(box.left(), scale), devicePixel(box.top(), scale)),
        QPoint(devicePixel(box.left() + box.width(), scale) - 1, devicePixel(box.top() + box.height(), scale) - 1));
}

int distance(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
           + std::abs(qBlue(pixel) - colour.blue());
}

QString name(const QColor& colour)
{
    return colour.name();
}

QByteArray rowName(std::string_view name)
{
    return QByteArray(name.data(), qsizetype(name.size()));
}

// The window's inside area as the screen shows it, with no focus mark on a control.
struct Picture {
    QImage image;
    double scale = 1;

    QRgb at(QPoint device) const { return image.pixel(device); }
    bool holds(QPoint device) const { return image.rect().contains(device); }
};

Picture pictureOf(QWidget* widget)
{
    if (QWidget* focused = widget->window()->focusWidget())
        focused->clearFocus();
    const QImage image = widget->grab().toImage();
    return {image, image.devicePixelRatio()};
}

QColor lineColour(const Control& control)
{
    return control.hasFore ? toQColor(control.foreColour) : QColor(Qt::black);
}

QLineF shaftOf(const Control& line, double verticalUnit)
{
    return QLineF(toPixels(line.from, verticalUnit), toPixels(line.to, verticalUnit));
}

// What hides a control from view: the opaque controls and the shapes listed
// in front of it, and the straight lines in front that run along it. Solid
// shapes hide labels but never a line, which always lies in front of a wheel
// it crosses.
enum class Hiding { Everything, NotShapes };

QRegion inFrontOf(const Window* window, std::size_t index, double scale, Hiding hiding)
{
    const auto& controls = window->design().controls;
    QRegion front;
    for (std::size_t i = 0; i < index; ++i) {
        const Control& c = controls[i];
        if (c.isHidden)
            continue;
        if (c.kind == Kind::Line) {
            const QLineF shaft = shaftOf(c, window->design().verticalUnit);
            if (shaft.x1() == shaft.x2() || shaft.y1() == shaft.y2()) {
                const QRect band = onDevice(QRectF(shaft.p1(), shaft.p2()).normalized().toAlignedRect(), scale);
                const int reach = int(std::ceil(c.penWidth * scale)) + 1;
                front += band.adjusted(-reach, -reach, reach, reach);
            }
            continue;
        }
        // An outline or hatching in front may cover a border or line where they meet.
        const bool hides = (c.kind == Kind::Label && !c.transparent)
                           || (c.kind == Kind::Shape && (c.fillStyle != Fill::Solid || hiding == Hiding::Everything))
                           || (c.kind != Kind::Label && c.kind != Kind::Shape);
        if (hides)
            front += onDevice(window->control(c.name)->geometry(), scale);
    }
    return front;
}

QRgb mostCommon(const Picture& picture, const QRegion& region)
{
    QHash<QRgb, int> counts;
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (picture.holds({x, y}))
                    ++counts[picture.at({x, y}) | 0xFF000000];
            }
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return best;
}

// The nearest a pixel in the region comes to the colour.
int nearest(const Picture& picture, const QRegion& region, const QColor& colour)
{
    int best = 3 * 255;
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (picture.holds({x, y}))
                    best = std::min(best, distance(picture.at({x, y}), colour));
            }
        }
    }
    return best;
}

// Text in a thin face is mostly edge pixels, blended with the background:
// some pixel must come at least twice as near the text colour as the
// background does.
bool showsText(const Picture& picture, const QRegion& region, const QColor& text, const QColor& background)
{
    return nearest(picture, region, text) * 2 < distance(background.rgb(), text);
}

int area(const QRegion& region)
{
    int total = 0;
    for (const QRect& rect : region)
        total += rect.width() * rect.height();
    return total;
}

// The outermost ring of a device box, one pixel wide.
QRegion ring(const QRect& box)
{
    return QRegion(box) - QRegion(box.adjusted(1, 1, -1, -1));
}

// A dark palette, a wide font and, before start-up, another style: what a
// desktop theme may put on the application.
enum class When { BeforeStart, AfterStart };

void putOnADarkTheme(When when)
{
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Mid, QColor(0x28, 0x28, 0x28));
        dark.setColor(group, QPalette::Dark, QColor(0x10, 0x10, 0x10));
        dark.setColor(group, QPalette::Highlight, QColor(0x80, 0x20, 0x80));
    }
    if (when == When::BeforeStart)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(dark);
    QApplication::setPalette(dark, "QPushButton");
    // Read from its settings as a theme reads it, every property set.
    QFont wide;
    wide.fromString(QStringLiteral("DejaVu Serif,11,-1,5,700,0,0,0,0,0,0,0,0,0,0,1"));
    QApplication::setFont(wide);
    QApplication::setFont(wide, "QMenuBar");
    QApplication::setFont(wide, "QLabel");
    QApplication::setFont(wide, "QMessageBox");
}

const QString kThemeStyleSheet = QStringLiteral("QWidget { color: white; background: #303030; font: 12pt serif; }");

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windows_data();
    void coloursReachThePixels_data() { windows_data(); }
    void coloursReachThePixels();
    void aThemeBeforeStartChangesNoPixel();
    void aThemeReappliedAfterStartChangesNoPixel();
    void bordersLinesAndOutlinesAreWhole_data() { windows_data(); }
    void bordersLinesAndOutlinesAreWhole();
    void buttonsShowWhole_data() { windows_data(); }
    void buttonsShowWhole();
    void focusRingsEveryFocusableControl_data() { windows_data(); }
    void focusRingsEveryFocusableControl();

private:
    Window* open(const QString& window);
    QHash<QString, QImage> everyWindow();
    QImage aMessageBox();

    vantrel::test::WidgetFixture m_fixture;
};

void LookTest::init()
{
    m_fixture.begin();
}

void LookTest::cleanup()
{
    QVERIFY(m_fixture.finish());
}

// clang-format off
void LookTest::windows_data()
{
    QTest::addColumn<QString>("window");
    for (const WindowDesign* design : screens::programWindows())
        QTest::newRow(rowName(design->name).constData()) << QString::fromLatin1(rowName(design->name));
}
// clang-format on

Window* LookTest::open(const QString& name)
{
    if (!m_fixture.hasProgram())
        m_fixture.startProgram();
    m_fixture.windows().show(name.toStdString());
    return m_fixture.windows().find(name.toStdString());
}

QHash<QString, QImage> LookTest::everyWindow()
{
    QHash<QString, QImage> pictures;
    for (const WindowDesign* design : screens::programWindows()) {
        const QString name = QString::fromLatin1(rowName(design->name));
        Window* window = open(name);
        if (QWidget* focused = window->focusWidget())
            focused->clearFocus();
        pictures[name] = window->grab().toImage();
    }
    return pictures;
}

QImage LookTest::aMessageBox()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Print"),
                    QStringLiteral("This window could not be printed."));
    box.setWindowModality(Qt::NonModal);
    box.show();
    QCoreApplication::processEvents();
    return box.grab().toImage();
}

void LookTest::coloursReachThePixels()
{
    QFETCH(QString, window);
    Window* shown = open(window);
    QVERIFY(shown);
    const auto& controls = shown->design().controls;
    // A result label shows its colours once a result stands in it.
    for (const Control& c : controls) {
        if (c.kind == Kind::Label && c.hasFore && !c.sizeFollowsText && shown->text(c.name).trimmed().isEmpty())
            shown->setText(c.name, QStringLiteral("88"));
    }
    const Picture picture = pictureOf(shown->inside());
    const double scale = picture.scale;

    // The window's own background, where no control stands.
    QRegion everyControl;
    for (QWidget* child : shown->inside()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            everyControl += onDevice(child->geometry(), scale);
    }
    const QRegion bare = QRegion(picture.image.rect()) - everyControl;
    const QColor back = shown->design().hasBack ? toQColor(shown->design().backColour) : look::kDialogGrey;
    if (!bare.isEmpty()) // the help screen's text box covers it all
        QCOMPARE(name(mostCommon(picture, bare)), name(back));

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (c.isHidden || c.name.empty())
            continue;
        const QWidget* widget = shown->control(c.name);
        const QRect box = onDevice(widget->geometry(), scale);
        const QRegion front = inFrontOf(shown, i, scale, Hiding::Everything);
        const QString where = window + '.' + widget->objectName();
        const QColor ownBack = c.hasBack ? toQColor(c.backColour) : look::kDialogGrey;
        if (c.kind == Kind::Marker) {
            // The circle stands on the marker's back colour, to its corners.
            for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                if (!front.contains(corner))
                    QVERIFY2(picture.at(corner) == ownBack.rgb(),
                             qPrintable(where + " shows " + name(picture.at(corner)) + " around its circle, not "
                                        + name(ownBack)));
            }
        } else if (c.kind == Kind::Label && !c.transparent) {
            const QRegion seen = QRegion(box.adjusted(2, 2, -2, -2)) - front;
            if (area(seen) < 20)
                continue;
            QVERIFY2(mostCommon(picture, seen) == ownBack.rgb(),
                     qPrintable(where + " stands on " + name(mostCommon(picture, seen)) + ", not " + name(ownBack)));
            if (!static_cast<const QLabel*>(widget)->text().trimmed().isEmpty()) {
                const QColor text = c.hasFore ? toQColor(c.foreColour) : look::kTextBlack;
                QVERIFY2(showsText(picture, seen, text, ownBack),
                         qPrintable(where + " shows no text in " + name(text)));
            }
        } else if (c.kind == Kind::TextBox) {
            const QWidget* page = shown->textBox(c.name)->viewport();
            const QRegion seen =
                QRegion(onDevice(QRect(page->mapTo(shown->inside(), QPoint()), page->size()), scale)) - front;
            const QColor base = c.hasBack ? toQColor(c.backColour) : look::kTextBoxWhite;
            const QColor text = c.hasFore ? toQColor(c.foreColour) : look::kTextBlack;
            QCOMPARE(name(mostCommon(picture, seen)), name(base));
            QVERIFY2(showsText(picture, seen, text, base), qPrintable(where + " shows no text in " + name(text)));
        }
    }

    // The menu bar: dialog grey with black captions.
    if (const QMenuBar* bar = shown->findChild<QMenuBar*>()) {
        const QImage whole = shown->grab().toImage();
        const Picture frame{whole, whole.devicePixelRatio()};
        const QRegion menu(onDevice(bar->geometry(), scale));
        QCOMPARE(name(mostCommon(frame, menu)), name(look::kDialogGrey));
        QVERIFY2(showsText(frame, menu, look::kTextBlack, look::kDialogGrey), "the menu captions are not black");
    }
}

void LookTest::aThemeBeforeStartChangesNoPixel()
{
    const QHash<QString, QImage> plain = everyWindow();
    const QImage plainBox = aMessageBox();
    m_fixture.endProgram();

    putOnADarkTheme(When::BeforeStart);
    const QHash<QString, QImage> themed = everyWindow();
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        QVERIFY2(themed.value(it.key()) == it.value(), qPrintable(it.key() + " looks different under the theme"));
    QVERIFY2(aMessageBox() == plainBox, "a message box looks different under the theme");
}

void LookTest::aThemeReappliedAfterStartChangesNoPixel()
{
    const QHash<QString, QImage> plain = everyWindow();
    const QImage plainBox = aMessageBox();
    m_fixture.endProgram();

    // The theme is there when the program starts; then, from a queued call
    // once the event loop runs, and again whenever its settings change, it
    // applies its font, palette and style sheet and tells every widget of a
    // theme change (as qt6ct does).
    putOnADarkTheme(When::BeforeStart);
    for (const WindowDesign* design : screens::programWindows())
        open(QString::fromLatin1(rowName(design->name)));
    QMetaObject::invokeMethod(
        qApp,
        [] {
            putOnADarkTheme(When::AfterStart);
            qApp->setStyleSheet(kThemeStyleSheet);
            for (QWidget* widget : QApplication::allWidgets()) {
                QEvent change(QEvent::ThemeChange);
                QApplication::sendEvent(widget, &change);
            }
        },
        Qt::QueuedConnection);
    // One turn of the event loop for the theme, one for the program's answer.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    const QHash<QString, QImage> themed = everyWindow();
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
        QVERIFY2(themed.value(it.key()) == it.value(), qPrintable(it.key() + " looks different under the theme"));
    }
    QVERIFY2(aMessageBox() == plainBox, "a message box looks different under the theme");
}

void LookTest::bordersLinesAndOutlinesAreWhole()
{
    QFETCH(QString, window);
    Window* shown = open(window);
    QVERIFY(shown);
    const Picture picture = pictureOf(shown->inside());
    const double scale = picture.scale;
    const auto& controls = shown->design().controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (c.isHidden)
            continue;
        const QString where = window + '.' + QString::fromLatin1(rowName(c.name));
        const QRegion front = inFrontOf(shown, i, scale, Hiding::NotShapes);
        if (c.kind == Kind::Line) {
            // Every device pixel along the line shows it, except where something stands in front.
            const QLineF shaft = shaftOf(c, shown->design().verticalUnit);
            const int steps = int(shaft.length() * scale);
            const QColor colour = lineColour(c);
            for (int step = 1; step < steps - 1; ++step) {
                const QPointF along = shaft.pointAt(double(step) / steps);
                const QPoint centre(int(std::floor((along.x() + 0.5) * scale)),
                                    int(std::floor((along.y() + 0.5) * scale)));
                const QRect near(centre - QPoint(1, 1), QSize(3, 3));
                if (front.intersects(near.adjusted(-1, -1, 1, 1)))
                    continue;
                QVERIFY2(nearest(picture, near, colour) <= 24,
                         qPrintable(QStringLiteral("%1 is broken at %2,%3").arg(where).arg(along.x()).arg(along.y())));
            }
            continue;
        }
        const QWidget* widget = shown->control(c.name);
        const QRect box = onDevice(widget->geometry(), scale);
        const bool bordered =
            (c.kind == Kind::Label && c.hasBorder) || (c.kind == Kind::Shape && c.shapeKind == ShapeKind::Rectangle);
        if (bordered) {
            const QColor colour = c.kind == Kind::Label ? look::kTextBlack : lineColour(c);
            const QRegion edge = ring(box) - front;
            for (const QRect& rect : edge) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x) {
                        if (picture.holds({x, y}))
                            QVERIFY2(picture.at({x, y}) == colour.rgb(),
                                     qPrintable(QStringLiteral("%1's border is broken at device pixel %2,%3")
                                                    .arg(where)
                                                    .arg(x)
                                                    .arg(y)));
                    }
                }
            }
        } else if (c.kind == Kind::Shape) {
            // An oval or circle reaches each side of its box with its outline.
            QRect round = box;
            if (c.shapeKind == ShapeKind::Circle) {
                const int diameter = std::min(box.width(), box.height());
                round = QRect(box.left() + (box.width() - diameter) / 2, box.top() + (box.height() - diameter) / 2,
                              diameter, diameter);
            }
            // Searched as deep as the outline is thick, and a pixel more: at
            // the ends of a flat oval the curve only grazes the last pixel,
            // which it still darkens well beyond a wheel's grey.
            const QPoint middle = round.center();
            const int depth = int(std::max(1.0, std::round(c.penWidth * scale))) + 1;
            for (const QRect side : {QRect(middle.x() - 1, round.top(), 3, depth),
                                     QRect(middle.x() - 1, round.bottom() - depth + 1, 3, depth),
                                     QRect(round.left(), middle.y() - 1, depth, 3),
                                     QRect(round.right() - depth + 1, middle.y() - 1, depth, 3)}) {
                if (front.intersects(side))
                    continue;
                QVERIFY2(nearest(picture, side, lineColour(c)) <= 400,
                         qPrintable(QStringLiteral("%1's outline is missing at device pixel %2,%3")
                                        .arg(where)
                                        .arg(side.x())
                                        .arg(side.y())));
            }
        } else if (c.kind == Kind::TextBox && c.hasBorder) {
            const QRegion edge = ring(box) - front;
            const QRgb frame = mostCommon(picture, edge);
            const QColor base = c.hasBack ? toQColor(c.backColour) : look::kTextBoxWhite;
            QVERIFY2(frame != base.rgb(), qPrintable(where + " shows no frame"));
            for (const QRect& rect : edge) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x) {
                        if (picture.holds({x, y}))
                            QVERIFY2(picture.at({x, y}) == frame,
                                     qPrintable(QStringLiteral("%1's frame is broken at device pixel %2,%3")
                                                    .arg(where)
                                                    .arg(x)
                                                    .arg(y)));
                    }
                }
            }
        }
    }
}

void LookTest::buttonsShowWhole()
{
    // A command button's outline shows in the middle of each of its sides,
    // within its outermost logical pixel: no control in front of it covers
    // its edge.
    QFETCH(QString, window);
    Window* shown = open(window);
    QVERIFY(shown);
    const Picture picture = pictureOf(shown->inside());
    for (const Control& c : shown->design().controls) {
        if (c.kind != Kind::Button)
            continue;
        const QRect box = onDevice(shown->control(c.name)->geometry(), picture.scale);
        const QPoint middle = box.center();
        const int depth = int(std::ceil(picture.scale));
        for (const QRect side :
             {QRect(middle.x(), box.top(), 1, depth), QRect(middle.x(), box.bottom() - depth + 1, 1, depth),
              QRect(box.left(), middle.y(), depth, 1), QRect(box.right() - depth + 1, middle.y(), depth, 1)}) {
            QVERIFY2(nearest(picture, side, Qt::black) < 3 * 200,
                     qPrintable(QStringLiteral("%1.%2's outline is covered at device pixel %3,%4")
                                    .arg(window, QString::fromLatin1(rowName(c.name)))
                                    .arg(side.x())
                                    .arg(side.y())));
        }
    }
}

void LookTest::focusRingsEveryFocusableControl()
{
    QFETCH(QString, window);
    Window* shown = open(window);
    QVERIFY(shown);
    QVERIFY(activate(*shown));
    // As after a Tab key: a style may mark only a focus that came by the keyboard.
    shown->setAttribute(Qt::WA_KeyboardFocusChange);
    const Picture unfocused = pictureOf(shown->inside());
    const double scale = unfocused.scale;
    const int thickness = int(std::max(1.0, std::round(FocusRing::kThickness * scale)));
    constexpr int reach = FocusRing::kGap + FocusRing::kThickness;
    for (std::string_view controlName : shown->design().tabOrder) {
        QWidget* control = shown->control(controlName);
        const QString where = window + '.' + QString::fromLatin1(rowName(controlName));
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(control->hasFocus(), qPrintable(where + " takes no focus"));
        const QImage focused = shown->inside()->grab().toImage();

        // A whole ring, a gap outside the control, cut only by the window's edge.
        const QRect outer =
            onDevice(control->geometry().adjusted(-reach, -reach, reach, reach) & shown->inside()->rect(), scale);
        const QRegion ring = QRegion(outer) - QRegion(outer.adjusted(thickness, thickness, -thickness, -thickness));
        for (const QRect& rect : ring) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    QVERIFY2(focused.pixel(x, y) == look::kFocusRing.rgb(),
                             qPrintable(QStringLiteral("%1's focus ring is broken at device pixel %2,%3 (%4)")
                                            .arg(where)
                                            .arg(x)
                                            .arg(y)
                                            .arg(name(focused.pixel(x, y)))));
                }
            }
        }
        // Nothing else changes, but for a text box's caret.
        QRegion caret;
        if (auto* box = qobject_cast<QPlainTextEdit*>(control))
            caret = onDevice(QRect(box->viewport()->mapTo(shown->inside(), QPoint()), box->viewport()->size()), scale);
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) != unfocused.at({x, y}) && !ring.contains(QPoint(x, y))
                    && !caret.contains(QPoint(x, y)))
                    QFAIL(qPrintable(QStringLiteral("the focus on %1 changes device pixel %2,%3 outside its ring")
                                         .arg(where)
                                         .arg(x)
                                         .arg(y)));
            }
        }
    }
    // The ring goes with the focus.
    QCOMPARE(pictureOf(shown->inside()).image, unfocused.image);
}

VANTREL_UI_TEST_MAIN(LookTest)
#include "tst_look.moc"
