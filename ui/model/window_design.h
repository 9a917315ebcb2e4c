#pragma once

// The vocabulary in which every window's layout is written down: places in
// twips, colours in the &H00BBGGRR& notation, fonts in points. A screen's
// unit holds one WindowDesign with its controls listed front to back; the
// window model (window.h) builds the widgets from it.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantrel::ui {

class Window;
class Windows;

struct TwipPoint {
    int x = 0;
    int y = 0;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipSize {
    int width = 0;
    int height = 0;
};

// A colour written as "&H00BBGGRR&": low byte red, then green, then blue.
class Colour {
public:
    consteval explicit Colour(std::string_view notation) : m_bgr(parse(notation)) {}

    constexpr int red() const { return int(m_bgr & 0xFF); }
    constexpr int green() const { return int((m_bgr >> 8) & 0xFF); }
    constexpr int blue() const { return int((m_bgr >> 16) & 0xFF); }
    constexpr bool operator==(const Colour&) const = default;

private:
    static consteval int digit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        throw "colour digits are upper-case hexadecimal";
    }
    static consteval std::uint32_t parse(std::string_view s)
    {
        if (s.size() != 11 || s.substr(0, 2) != "&H" || s.back() != '&')
            throw "a colour is written &H00BBGGRR&";
        std::uint32_t value = 0;
        for (char c : s.substr(2, 8))
            value = value * 16 + std::uint32_t(digit(c));
        return value;
    }

    std::uint32_t m_bgr;
};

// "MS Sans Serif" at the given size; a size of 0 means the default interface font.
struct Font {
    double points = 0;
    bool bold = false;
};
inline constexpr bool Bold = true;

enum class Kind { Label, ScrollBar, Marker, Button, TextBox, Line, Shape, Image };
enum class Align { Left, Centre, Right };
enum class ShapeKind { Rectangle, Oval, Circle };
enum class Fill { Transparent, Solid, DiagonalCross };

// One control of a window, as the window model reads it. Tables build it
// with the small functions below, so that a row reads like the layout it
// describes:
//   label("lblrw", {2400, 4080, 492, 252}, "235").back(kValueLabel).centred()
struct Control {
    Kind kind = Kind::Label;
    std::string_view name;
    TwipRect rect;
    std::string_view text; // caption or text; for a text box or an image, a resource path

    bool hasBack = false;
    Colour backColour = Colour("&H00000000&");
    bool transparent = false;
    // A label's or text box's text; a line's or shape's strokes.
    bool hasFore = false;
    Colour foreColour = Colour("&H00000000&");
    Font fontStyle;
    Align alignment = Align::Left;
    bool hasBorder = false;
    bool sizeFollowsText = false;
    bool isHidden = false;
    bool isSelected = false;

    // Scroll bar: the left end is always `minimum`, which may exceed `maximum`.
    int minimum = 0;
    int maximum = 0;
    int large = 1;
    int start = 0;
    std::string_view echoTarget;

    // The controls whose words name and describe the control to assistive
    // technology: a label's text or a button's caption; a unit label's words
    // follow the description after a comma.
    std::string_view namingLabel;
    std::string_view describingControl;
    std::string_view unitLabel;

    bool verticalScrollBar = false;

    // Line: from → to. An arrow head, when asked for, sits on `to`.
    TwipPoint from;
    TwipPoint to;
    int penWidth = 1;   // logical pixels, not twips
    int headBack = 0;   // twips back along the shaft
    int headSpread = 0; // twips up and down (or left and right) from the shaft

    ShapeKind shapeKind = ShapeKind::Rectangle;
    Fill fillStyle = Fill::Transparent;
    Colour fillColour = Colour("&H00000000&");

    bool stretched = false;
    // What a picture shows, in words, for those who cannot see it; a picture
    // without them is decoration.
    std::string_view depicts;
};

template <Kind K, Kind... Kinds>
inline constexpr bool kIsOneOf = ((K == Kinds) || ...);

// A control of one kind while its table row is being written: it offers
// only the settings that kind has (a label has no range, a bar no font),
// so a setting on the wrong kind does not compile. It stands in the table
// as the Control it builds.
template <Kind K>
class ControlBuilder {
public:
    constexpr ControlBuilder(std::string_view name, TwipRect rect, std::string_view text = {})
    {
        m_control.kind = K;
        m_control.name = name;
        m_control.rect = rect;
        m_control.text = text;
    }
    // For the functions below that set what a kind always has.
    constexpr explicit ControlBuilder(Control control) : m_control(control) { m_control.kind = K; }
    constexpr operator Control() const { return m_control; }

    // Colours and fonts of the controls that show words.
    constexpr ControlBuilder back(Colour c) const
        requires kIsOneOf<K, Kind::Label, Kind::Marker, Kind::TextBox>
    {
        return with([&](Control& r) {
            r.hasBack = true;
            r.backColour = c;
        });
    }
    constexpr ControlBuilder clear() const
        requires kIsOneOf<K, Kind::Label, Kind::Marker>
    {
        return with([](Control& r) { r.transparent = true; });
    }
    constexpr ControlBuilder fore(Colour c) const
        requires kIsOneOf<K, Kind::Label, Kind::TextBox>
    {
        return with([&](Control& r) {
            r.hasFore = true;
            r.foreColour = c;
        });
    }
    constexpr ControlBuilder font(double points, bool bold = false) const
        requires kIsOneOf<K, Kind::Label, Kind::Marker, Kind::Button, Kind::TextBox>
    {
        return with([&](Control& r) { r.fontStyle = {points, bold}; });
    }

    // Labels.
    constexpr ControlBuilder centred() const
        requires(K == Kind::Label)
    {
        return with([](Control& r) { r.alignment = Align::Centre; });
    }
    constexpr ControlBuilder right() const
        requires(K == Kind::Label)
    {
        return with([](Control& r) { r.alignment = Align::Right; });
    }
    constexpr ControlBuilder border() const
        requires(K == Kind::Label)
    {
        return with([](Control& r) { r.hasBorder = true; });
    }
    constexpr ControlBuilder followsText() const
        requires(K == Kind::Label)
    {
        return with([](Control& r) { r.sizeFollowsText = true; });
    }

    // Markers.
    constexpr ControlBuilder selected() const
        requires(K == Kind::Marker)
    {
        return with([](Control& r) { r.isSelected = true; });
    }

    // Scroll bars.
    constexpr ControlBuilder range(int min, int max) const
        requires(K == Kind::ScrollBar)
    {
        return with([&](Control& r) {
            r.minimum = min;
            r.maximum = max;
        });
    }
    constexpr ControlBuilder largeStep(int step) const
        requires(K == Kind::ScrollBar)
    {
        return with([&](Control& r) { r.large = step; });
    }
    constexpr ControlBuilder startsAt(int value) const
        requires(K == Kind::ScrollBar)
    {
        return with([&](Control& r) { r.start = value; });
    }
    constexpr ControlBuilder echoesInto(std::string_view label) const
        requires(K == Kind::ScrollBar)
    {
        return with([&](Control& r) { r.echoTarget = label; });
    }

    // Text boxes.
    constexpr ControlBuilder withVerticalScrollBar() const
        requires(K == Kind::TextBox)
    {
        return with([](Control& r) { r.verticalScrollBar = true; });
    }

    // What assistive technology says for the controls that take input or show results.
    constexpr ControlBuilder namedBy(std::string_view label) const
        requires kIsOneOf<K, Kind::Label, Kind::ScrollBar, Kind::Marker, Kind::Button, Kind::TextBox>
    {
        return with([&](Control& r) { r.namingLabel = label; });
    }
    constexpr ControlBuilder describedBy(std::string_view control, std::string_view unit = {}) const
        requires kIsOneOf<K, Kind::Label, Kind::ScrollBar, Kind::Marker, Kind::Button, Kind::TextBox>
    {
        return with([&](Control& r) {
            r.describingControl = control;
            r.unitLabel = unit;
        });
    }

    // Lines and shapes.
    constexpr ControlBuilder colour(Colour c) const
        requires kIsOneOf<K, Kind::Line, Kind::Shape>
    {
        return with([&](Control& r) {
            r.hasFore = true;
            r.foreColour = c;
        });
    }
    constexpr ControlBuilder penWidthPixels(int pixels) const
        requires kIsOneOf<K, Kind::Line, Kind::Shape>
    {
        return with([&](Control& r) { r.penWidth = pixels; });
    }
    constexpr ControlBuilder head(int backTwips, int spreadTwips) const
        requires(K == Kind::Line)
    {
        return with([&](Control& r) {
            r.headBack = backTwips;
            r.headSpread = spreadTwips;
        });
    }
    constexpr ControlBuilder filled(Fill style, Colour c) const
        requires(K == Kind::Shape)
    {
        return with([&](Control& r) {
            r.fillStyle = style;
            r.fillColour = c;
        });
    }

    // Images.
    constexpr ControlBuilder stretch() const
        requires(K == Kind::Image)
    {
        return with([](Control& r) { r.stretched = true; });
    }
    constexpr ControlBuilder depicting(std::string_view words) const
        requires(K == Kind::Image)
    {
        return with([&](Control& r) { r.depicts = words; });
    }

private:
    template <class Change>
    constexpr ControlBuilder with(Change change) const
    {
        ControlBuilder result = *this;
        change(result.m_control);
        return result;
    }

    Control m_control;
};

constexpr ControlBuilder<Kind::Label> label(std::string_view name, TwipRect rect, std::string_view text)
{
    return {name, rect, text};
}

// A label whose size follows its text; only its left and top edges are given.
constexpr ControlBuilder<Kind::Label> sizingLabel(std::string_view name, TwipPoint at, std::string_view text)
{
    return label(name, {at.x, at.y, 0, 0}, text).followsText();
}

constexpr ControlBuilder<Kind::ScrollBar> scrollBar(std::string_view name, TwipRect rect)
{
    return {name, rect};
}

constexpr ControlBuilder<Kind::Marker> marker(std::string_view name, TwipRect rect, std::string_view text = {})
{
    return {name, rect, text};
}

// The window's hidden marker: never visible; selecting it re-arms the others.
constexpr ControlBuilder<Kind::Marker> hiddenMarker(std::string_view name, TwipRect rect)
{
    Control c = marker(name, rect);
    c.isHidden = true;
    return ControlBuilder<Kind::Marker>(c);
}

constexpr ControlBuilder<Kind::Button> button(std::string_view name, TwipRect rect, std::string_view caption)
{
    return {name, rect, caption};
}

// A multi-line text box, framed, whose text is a plain-text resource.
constexpr ControlBuilder<Kind::TextBox> textBox(std::string_view name, TwipRect rect, std::string_view resource)
{
    Control c = ControlBuilder<Kind::TextBox>(name, rect, resource);
    c.hasBorder = true;
    return ControlBuilder<Kind::TextBox>(c);
}

constexpr ControlBuilder<Kind::Line> line(std::string_view name, TwipPoint from, TwipPoint to)
{
    Control c = ControlBuilder<Kind::Line>(name, {});
    c.from = from;
    c.to = to;
    return ControlBuilder<Kind::Line>(c);
}

// A line with an arrow head at `tip`: two strokes from the tip, `back`
// twips back along the shaft and `spread` twips to either side.
constexpr ControlBuilder<Kind::Line> arrow(std::string_view name, TwipPoint from, TwipPoint tip, int backTwips = 120,
                                           int spreadTwips = 120)
{
    return line(name, from, tip).head(backTwips, spreadTwips);
}

constexpr ControlBuilder<Kind::Shape> shape(std::string_view name, ShapeKind kind, TwipRect rect)
{
    Control c = ControlBuilder<Kind::Shape>(name, rect);
    c.shapeKind = kind;
    return ControlBuilder<Kind::Shape>(c);
}

// A picture from the program's resources; it takes its own size unless stretched.
constexpr ControlBuilder<Kind::Image> image(std::string_view name, TwipRect rect, std::string_view resource)
{
    return {name, rect, resource};
}

enum class MenuRole { Plain, Print };

// A menu entry; entries with a parent are that menu's sub-entries.
struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    std::string_view parent = {};
    MenuRole role = MenuRole::Plain;
};

// The File menu of a window that prints: "&File" with "&Print" and "E&xit".
constexpr std::array<MenuEntry, 3> fileMenu(std::string_view file, std::string_view print, std::string_view exit)
{
    return {{{file, "&File"}, {print, "&Print", file, MenuRole::Print}, {exit, "E&xit", file}}};
}

// The File menu of a window that does not print: "&File" with "E&xit" alone.
constexpr std::array<MenuEntry, 2> fileMenu(std::string_view file, std::string_view exit)
{
    return {{{file, "&File"}, {exit, "E&xit", file}}};
}

struct WindowDesign {
    std::string_view name;
    int titleIndent = 0; // blanks that push the title towards the middle of the title bar
    std::string_view title;
    TwipSize inside;
    bool hasBack = false;
    Colour backColour = Colour("&H00000000&");
    std::span<const MenuEntry> menu;
    std::span<const Control> controls;          // front to back
    std::span<const std::string_view> tabOrder; // the first one has the focus when the window opens
    // Twips per vertical unit of the layout, for a window drawn on a scaled grid.
    double verticalUnit = 1.0;
    // What the window is for, told to those who cannot see it where the
    // title does not say it: the label that heads the window, or, for a
    // window without one, the words of the choice that opens it.
    std::string_view heading = {};
    std::string_view purpose = {};
    // Connects the window's own handlers as it loads; the model binds File,
    // Print, the echo and the ways back itself.
    void (*bind)(Window& window, Windows& windows) = nullptr;
};

} // namespace vantrel::ui
