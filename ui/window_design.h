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

// One control of a window. Built with the small functions below, so that a
// table row reads like the layout it describes:
//   label("lblrw", {2400, 4080, 492, 252}, "235").back(Colour("&H00FFFF80&")).centred()
struct Control {
    Kind kind = Kind::Label;
    std::string_view name;
    TwipRect rect;
    std::string_view text;            // caption or text; for a text box, a resource path when textIsResource
    bool textIsResource = false;

    bool hasBack = false;
    Colour backColour = Colour("&H00000000&");
    bool transparent = false;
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
    int penWidth = 1;
    int headBack = 0;   // twips back along the shaft
    int headSpread = 0; // twips up and down (or left and right) from the shaft

    ShapeKind shapeKind = ShapeKind::Rectangle;
    Fill fillStyle = Fill::Transparent;
    Colour fillColour = Colour("&H00000000&");

    bool stretched = false;
    // What a picture shows, in words, for those who cannot see it; a picture
    // without them is decoration.
    std::string_view depicts;

    constexpr Control back(Colour c) const { Control r = *this; r.hasBack = true; r.backColour = c; return r; }
    constexpr Control clear() const { Control r = *this; r.transparent = true; return r; }
    constexpr Control fore(Colour c) const { Control r = *this; r.hasFore = true; r.foreColour = c; return r; }
    constexpr Control font(double points, bool bold = false) const { Control r = *this; r.fontStyle = {points, bold}; return r; }
    constexpr Control centred() const { Control r = *this; r.alignment = Align::Centre; return r; }
    constexpr Control right() const { Control r = *this; r.alignment = Align::Right; return r; }
    constexpr Control border() const { Control r = *this; r.hasBorder = true; return r; }
    constexpr Control noBorder() const { Control r = *this; r.hasBorder = false; return r; }
    constexpr Control followsText() const { Control r = *this; r.sizeFollowsText = true; return r; }
    constexpr Control selected() const { Control r = *this; r.isSelected = true; return r; }
    constexpr Control range(int min, int max) const { Control r = *this; r.minimum = min; r.maximum = max; return r; }
    constexpr Control largeStep(int step) const { Control r = *this; r.large = step; return r; }
    constexpr Control startsAt(int value) const { Control r = *this; r.start = value; return r; }
    constexpr Control echoesInto(std::string_view label) const { Control r = *this; r.echoTarget = label; return r; }
    constexpr Control namedBy(std::string_view label) const { Control r = *this; r.namingLabel = label; return r; }
    constexpr Control describedBy(std::string_view control, std::string_view unit = {}) const
    {
        Control r = *this;
        r.describingControl = control;
        r.unitLabel = unit;
        return r;
    }
    constexpr Control scrollBar() const { Control r = *this; r.verticalScrollBar = true; return r; }
    constexpr Control colour(Colour c) const { return fore(c); }
    constexpr Control width(int pixels) const { Control r = *this; r.penWidth = pixels; return r; }
    constexpr Control head(int back, int spread) const { Control r = *this; r.headBack = back; r.headSpread = spread; return r; }
    constexpr Control filled(Fill style, Colour c) const { Control r = *this; r.fillStyle = style; r.fillColour = c; return r; }
    constexpr Control stretch() const { Control r = *this; r.stretched = true; return r; }
    constexpr Control depicting(std::string_view words) const { Control r = *this; r.depicts = words; return r; }
};

// The parts every control has: its kind, name, place and text.
constexpr Control makeControl(Kind kind, std::string_view name, TwipRect rect, std::string_view text = {})
{
    Control c;
    c.kind = kind;
    c.name = name;
    c.rect = rect;
    c.text = text;
    return c;
}

constexpr Control label(std::string_view name, TwipRect rect, std::string_view text)
{
    return makeControl(Kind::Label, name, rect, text);
}

// A label whose size follows its text; only its left and top edges are given.
constexpr Control sizingLabel(std::string_view name, TwipPoint at, std::string_view text)
{
    return label(name, {at.x, at.y, 0, 0}, text).followsText();
}

constexpr Control scrollBar(std::string_view name, TwipRect rect)
{
    return makeControl(Kind::ScrollBar, name, rect);
}

constexpr Control marker(std::string_view name, TwipRect rect, std::string_view text = {})
{
    return makeControl(Kind::Marker, name, rect, text);
}

// The window's hidden marker: never visible; selecting it re-arms the others.
constexpr Control hiddenMarker(std::string_view name, TwipRect rect)
{
    Control c = marker(name, rect);
    c.isHidden = true;
    return c;
}

constexpr Control button(std::string_view name, TwipRect rect, std::string_view caption)
{
    return makeControl(Kind::Button, name, rect, caption);
}

// A multi-line text box whose text is a plain-text resource.
constexpr Control textBox(std::string_view name, TwipRect rect, std::string_view resource)
{
    Control c = makeControl(Kind::TextBox, name, rect, resource);
    c.textIsResource = true;
    c.hasBorder = true;
    return c;
}

constexpr Control line(std::string_view name, TwipPoint from, TwipPoint to)
{
    Control c = makeControl(Kind::Line, name, {});
    c.from = from;
    c.to = to;
    return c;
}

// A line with an arrow head at `tip`: two strokes from the tip, `back`
// twips back along the shaft and `spread` twips to either side.
constexpr Control arrow(std::string_view name, TwipPoint from, TwipPoint tip, int back = 120, int spread = 120)
{
    return line(name, from, tip).head(back, spread);
}

constexpr Control shape(std::string_view name, ShapeKind kind, TwipRect rect)
{
    Control c = makeControl(Kind::Shape, name, rect);
    c.shapeKind = kind;
    return c;
}

// A picture from the program's resources; it takes its own size unless stretched.
constexpr Control image(std::string_view name, TwipRect rect, std::string_view resource)
{
    return makeControl(Kind::Image, name, rect, resource);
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
    std::span<const Control> controls; // front to back
    std::span<const std::string_view> tabOrder; // the first one has the focus when the window opens
    // Twips per vertical unit of the layout, for a window drawn on a scaled grid.
    double verticalUnit = 1.0;
};

} // namespace vantrel::ui
