#include "ui/desktop/look.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/desktop/device_pixels.h"

namespace vantrel::ui::look {

namespace {

// Fusion keeps the pixmaps of button bevels and scroll bar arrows in
// QPixmapCache under keys that name the palette they were drawn with, by
// identity, not by colour. Every widget of a newly loaded window gets a
// palette of its own, so each load added pixmaps no later window asked for
// again, until the cache held its 10 MB. Drawn with one palette for each
// set of colours, the windows share them, and what is drawn is the same.
class SharedPalettes {
public:
    QPalette of(const QPalette& palette)
    {
        auto same = std::ranges::find(m_palettes, palette);
        if (same == m_palettes.end()) {
            // A theme change now and then brings new colours; the oldest go.
            if (m_palettes.size() >= kAtMost)
                m_palettes.erase(m_palettes.begin());
            m_palettes.push_back(palette);
            same = m_palettes.end() - 1;
        }
        // Which colour group is current is no part of the key, nor of the
        // comparison: it stays the caller's.
        QPalette shared = *same;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

private:
    static constexpr std::size_t kAtMost = 32;
    std::vector<QPalette> m_palettes;
};

// Draws with a copy of the option, of exactly its kind, that carries the
// shared palette; false for an option of another kind.
template <class Option, class Draw>
bool drawnWithSharedPalette(const QStyleOption* option, SharedPalettes& palettes, const Draw& draw)
{
    if (option->type != Option::Type || option->version != Option::Version)
        return false;
    Option copy(*static_cast<const Option*>(option));
    copy.palette = palettes.of(option->palette);
    draw(&copy);
    return true;
}

// Draws with the shared palette for every kind of option that the windows,
// the boxes and the file chooser draw with pictures Fusion keeps; with the
// option as it is for the others.
template <class Draw>
void drawWithSharedPalette(const QStyleOption* option, SharedPalettes& palettes, const Draw& draw)
{
    if (option
        && (drawnWithSharedPalette<QStyleOption>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionButton>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionToolButton>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionComboBox>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionSlider>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionHeaderV2>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionHeader>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionFrame>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionViewItem>(option, palettes, draw)
            || drawnWithSharedPalette<QStyleOptionMenuItem>(option, palettes, draw)))
        return;
    draw(option);
}

// An icon made only when it is first drawn or measured. Every menu bar
// makes the icon of its overflow button, which shows only when the menus
// do not fit the bar (never in these windows); making it reads Qt's
// pictures of it, and the first picture read loads every image format
// plugin: 3.7 M instructions, some 4 % of the start-up.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_state(std::make_shared<State>(std::move(make))) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        const QSize shown = drawn.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect), drawn);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 1 the icon asks its engine for exactly this size.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vantrel-deferred"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    struct State {
        explicit State(std::function<QIcon()> m) : make(std::move(m)) {}
        std::function<QIcon()> make;
        std::optional<QIcon> made;
    };

    const QIcon& icon()
    {
        if (!m_state->made)
            m_state->made = m_state->make();
        return *m_state->made;
    }

    std::shared_ptr<State> m_state;
};

// Fusion, with what it would otherwise take from the desktop fixed: the
// order of OK and Cancel, plain words on them, and Qt's own message box
// icons rather than an icon theme's. And a text box's frame lies on whole
// device pixels, where Fusion's own loses its top and bottom lines at 150 %.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        drawWithSharedPalette(option, m_palettes, [&](const QStyleOption* shared) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(shared), painter, widget);
        });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        drawWithSharedPalette(option, m_palettes, [&](const QStyleOption* shared) {
            QProxyStyle::drawControl(element, shared, painter, widget);
        });
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (isBoxIcon(icon)) {
            const QMutexLocker guard(&m_iconsGuard);
            // Made once for each scale: Qt 6.8 reads the picture from its
            // resources afresh on each call, and every new icon leaves its
            // pixmap in the pixmap cache, a few kilobytes for each box shown.
            const qreal scale = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
            QIcon& made = m_boxIcons[{icon, scale}];
            if (made.isNull()) {
                const int size = baseStyle()->pixelMetric(PM_MessageBoxIconSize, option, widget);
                QPixmap picture = baseStyle()->standardPixmap(icon, option, widget);
                // Qt 6.8 gives a small picture here, and the box's size only
                // from the icon, which it draws at any size.
                if (picture.deviceIndependentSize().width() < size)
                    picture = baseStyle()->standardIcon(icon, option, widget).pixmap(QSize(size, size), scale);
                made = QIcon(picture);
            }
            return made;
        }
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            // Made when first shown; the option and widget may be gone by then.
            const bool rightToLeft =
                (option ? option->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection()))
                == Qt::RightToLeft;
            const QPointer<QStyle> fusion = baseStyle();
            return QIcon(new DeferredIcon([fusion, icon, rightToLeft] {
                QStyleOption direction;
                direction.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
                return fusion ? fusion->standardIcon(icon, &direction, nullptr) : QIcon();
            }));
        }
        // Made once: Qt keeps the pictures an icon is drawn at under the
        // icon's identity, and the file chooser asks anew each time it opens,
        // partly from the thread that reads its folder.
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : widget && widget->layoutDirection() == Qt::RightToLeft;
        const QMutexLocker guard(&m_iconsGuard);
        QIcon& made = m_icons[{icon, rightToLeft}];
        if (made.isNull())
            made = QProxyStyle::standardIcon(icon, option, widget);
        return made;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_Frame || (widget && widget->inherits("QComboBoxPrivateContainer"))) {
            drawWithSharedPalette(option, m_palettes, [&](const QStyleOption* shared) {
                QProxyStyle::drawPrimitive(element, shared, painter, widget);
            });
            return;
        }
        // Fusion's colour for the frame, on Fusion's place for it.
        const QColor outline = option->palette.window().color().darker(140).lighter(108);
        DevicePixels(*painter).frame(*painter, option->rect, outline, 1);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static bool isBoxIcon(StandardPixmap icon)
    {
        return icon == SP_MessageBoxInformation || icon == SP_MessageBoxWarning || icon == SP_MessageBoxCritical
               || icon == SP_MessageBoxQuestion;
    }

    mutable SharedPalettes m_palettes;
    // Recursive: Qt 6.8 makes some icons out of others through the style.
    mutable QRecursiveMutex m_iconsGuard;
    mutable std::map<std::pair<StandardPixmap, qreal>, QIcon> m_boxIcons;
    mutable std::map<std::pair<StandardPixmap, bool>, QIcon> m_icons;
};

struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal; // active and inactive windows alike
    QRgb disabled;
};

// A light dialog palette: the colours Fusion shows where no theme interferes.
constexpr std::array kRoles{
    RoleColours{QPalette::WindowText, rgb::kTextBlack, 0xFFBEBEBE},
    RoleColours{QPalette::Button, rgb::kDialogGrey, rgb::kDialogGrey},
    RoleColours{QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    RoleColours{QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    RoleColours{QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    RoleColours{QPalette::Text, rgb::kTextBlack, 0xFFBEBEBE},
    RoleColours{QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::ButtonText, rgb::kTextBlack, 0xFFBEBEBE},
    RoleColours{QPalette::Base, rgb::kTextBoxWhite, rgb::kDialogGrey},
    RoleColours{QPalette::Window, rgb::kDialogGrey, rgb::kDialogGrey},
    RoleColours{QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    RoleColours{QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    RoleColours{QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::NoRole, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    RoleColours{QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// The classes a platform theme gives fonts or palettes of their own, among
// those the program shows.
constexpr std::array<const char*, 8> kThemedClasses{"QMenu",       "QMenuBar",     "QMessageBox", "QLabel",
                                                    "QPushButton", "QRadioButton", "QLineEdit",   "QTipLabel"};

// Marks a window that carries the look as its own.
constexpr const char* kHeld = "vantrelLookHeld";

bool isProgramStyle(const QStyle* style)
{
    return dynamic_cast<const ProgramStyle*>(style) != nullptr;
}

// A window that carries the look, or a popup of one (a menu), to which Qt
// passes no font or palette of its window.
bool carriesLook(const QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window->property(kHeld).toBool() || (owner && owner->property(kHeld).toBool());
}

// Watches the application for anything that moves it off the program's look
// (a platform theme applies its settings from a queued call after start-up,
// and again whenever they change) and, once the change is done, puts the
// look back.
class Keeper : public QObject {
public:
    explicit Keeper(QObject* parent) : QObject(parent) {}

    void restore()
    {
        m_pending = false;
        bool changed = false;
        if (!qApp->styleSheet().isEmpty()) {
            qApp->setStyleSheet(QString());
            changed = true;
        }
        if (!isProgramStyle(QApplication::style())) {
            QApplication::setStyle(newStyle());
            changed = true;
        }
        const QFont font = interfaceFont();
        if (QApplication::font() != font || QApplication::font().resolveMask() != font.resolveMask()) {
            QApplication::setFont(font);
            changed = true;
        }
        const QPalette colours = palette();
        if (QApplication::palette() != colours) {
            QApplication::setPalette(colours);
            changed = true;
        }
        for (const char* themed : kThemedClasses) {
            if (QApplication::font(themed) != font) {
                QApplication::setFont(font, themed);
                changed = true;
            }
            if (QApplication::palette(themed) != colours) {
                QApplication::setPalette(colours, themed);
                changed = true;
            }
        }
        if (!changed)
            return;
        // A style sheet, once removed, leaves the controls with the fonts and
        // colours it resolved for them. Qt passes a window's palette and font
        // down only where they change, so each window takes others for a
        // moment, and then its own again.
        const QPalette other(Qt::red);
        const QFont otherFont(QStringLiteral("Liberation Serif"), 20);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!carriesLook(window))
                continue;
            window->setPalette(other);
            window->setFont(otherFont);
            holdOn(window);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ApplicationFontChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange:
            if (!m_pending) {
                m_pending = true;
                QMetaObject::invokeMethod(this, &Keeper::restore, Qt::QueuedConnection);
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_pending = false;
};

} // namespace

QPalette palette()
{
    QPalette colours;
    for (const RoleColours& role : kRoles) {
        colours.setColor(QPalette::Active, role.role, QColor::fromRgba(role.normal));
        colours.setColor(QPalette::Inactive, role.role, QColor::fromRgba(role.normal));
        colours.setColor(QPalette::Disabled, role.role, QColor::fromRgba(role.disabled));
    }
    // A role this table does not know (a newer Qt) takes the highlight, not a theme's colour.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!colours.isBrushSet(group, QPalette::ColorRole(role)))
                colours.setColor(group, QPalette::ColorRole(role), colours.color(group, QPalette::Highlight));
        }
    }
    return colours;
}

QFont interfaceFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.8);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStretch(QFont::AnyStretch);
    font.setStyleHint(QFont::SansSerif);
    // Every property counts as set, so none is filled in from a theme's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

namespace {

void keepTextsAtLayoutSize()
{
    // Qt draws texts at the font DPI of the screen. With Qt's scaling on, as
    // it is by default, a DPI above 96 (Xft.dpi, QT_FONT_DPI) scales the
    // windows and their texts alike. A desktop that turns the scaling off
    // keeps the windows at their size but not the texts, which grow out of
    // their boxes; and QT_SCREEN_SCALE_FACTORS then shrinks them. So the
    // scaling stays on, told that the font DPI is 96: nothing scales from
    // the DPI, as the desktop asked, the scale factors given still scale
    // whole windows, and the texts keep their size in them.
    bool isNumber = false;
    const int scaling = qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING", &isNumber);
    if (isNumber && scaling <= 0) {
        qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
        qputenv("QT_FONT_DPI", "96");
    }
    // A rounding policy for the scale factor (QT_SCALE_FACTOR_ROUNDING_POLICY)
    // scales the windows by a factor other than the DPI's, and Qt makes the
    // font DPI up the difference (or, where the factor rounds to 1, keeps
    // the desktop's): texts larger or smaller than the windows around them.
    // The windows are drawn whole at any fractional scale, so the factor is
    // taken as it is; a factor below 1, which Qt does not scale down to, is
    // not made up in the font DPI either.
    // (Set here, not through the variable, which Qt 6.8 reads with a warning.)
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
}

} // namespace

void beforeApplication()
{
    // The standard icons (of the boxes and the file chooser) and the icons
    // of files come from the desktop's icon theme where Qt takes the
    // desktop's settings; its colours and fonts too, which the program
    // would otherwise have to put back.
    QGuiApplication::setDesktopSettingsAware(false);
    keepTextsAtLayoutSize();
}

QStyle* newStyle()
{
    return new ProgramStyle;
}

void install()
{
    // The windows and boxes name "MS Sans Serif" nowhere, but a font asked
    // for by that name is still the stand-in.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    static QPointer<Keeper> keeper;
    if (!keeper) {
        keeper = new Keeper(qApp);
        qApp->installEventFilter(keeper);
    }
    keeper->restore();
}

void holdOn(QWidget* window)
{
    window->setProperty(kHeld, true);
    window->setPalette(palette());
    window->setFont(interfaceFont());
}

} // namespace vantrel::ui::look
