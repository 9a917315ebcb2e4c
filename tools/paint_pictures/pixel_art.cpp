/*
 * Turns grids of letters into indexed images, and holds the program's pixel drawings: the aircraft
 * at 32, 24, 22 and 16 px, and a pointing hand. Each drawing is a static list of rows built on
 * first use and paired with a palette of letters. imageFromGrid looks up each letter's position in
 * that palette and writes it as the pixel's index, so the colour table follows the palette's
 * order, not the drawing. A grid it cannot read makes it throw std::runtime_error rather than
 * return an image.
 */
#include "pixel_art.h"

#include "display_colours.h"

#include <stdexcept>
#include <string>

namespace {

using namespace display_colours;
// Every channel is zero, alpha included, so pixels using this entry are fully see-through.
constexpr QRgb kTransparent = 0x00000000;

// A linear search, so a letter listed twice always maps to its first entry. A letter missing from
// the keys throws, with that letter in the message.
int paletteIndex(char letter, const QList<PaletteKey>& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i].first == letter)
            return int(i);
    }
    throw std::runtime_error(std::string("pixel grid uses an unknown letter: ") + letter);
}

} // namespace

QImage imageFromGrid(const QList<std::string_view>& rows, const QList<PaletteKey>& keys)
{
    // An empty grid or more than 16 keys is refused before any image is made.
    if (rows.isEmpty() || keys.size() > 16)
        throw std::runtime_error("pixel grid needs rows and at most 16 colours");
    // The first row fixes the width. Every later row is checked against it below, so a ragged grid
    // throws and names the first row that does not match.
    const int width = int(rows.front().size());
    QImage image(width, int(rows.size()), QImage::Format_Indexed8);
    QList<QRgb> colourTable;
    for (const PaletteKey& key : keys)
        colourTable.append(key.second);
    // The table is set from the keys before any pixel is written, so index i always shows the
    // colour of keys[i], even when that letter is never used.
    image.setColorTable(colourTable);
    for (int y = 0; y < image.height(); ++y) {
        const std::string_view row = rows[y];
        if (int(row.size()) != width)
            throw std::runtime_error("pixel grid row " + std::to_string(y) + " has the wrong width");
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint(paletteIndex(row[x], keys)));
    }
    return image;
}

namespace {

// Seen from above, nose up: a low-wing single with navy roundels and a
// teal canopy. '.' is the ground around the aircraft.
const QList<std::string_view>& aircraft32()
{
    // The string_views point at string literals, which live for the whole run, so the list
    // returned by reference stays valid after the first call builds it.
    static const QList<std::string_view> rows = {
        "................................", "...............KK...............", ".........KKKKKKWWKKKKKK.........",
        "..............KCCK..............", ".............KCCCTK.............", ".............KCCCTK.............",
        ".............KCCCTK.............", ".............KCCCTK.............", "..KKKKKKKKKKKKCCCTKKKKKKKKKKKK..",
        ".KYYYYYYYYYYYKCCCTKYYYYYYYYYYYK.", ".KYYYYYNNYYYYKCTTCKYYYYNNYYYYYK.", ".KYYYYNNNNYYYKCTTCKYYYNNNNYYYYK.",
        ".KYYYYNNNNYYYKCCCTKYYYNNNNYYYYK.", ".KYYYYYNNYYYYKCCCTKYYYYNNYYYYYK.", ".KYYYYYYYYYYYKCCCTKYYYYYYYYYYYK.",
        "..KKKKKKKKKKKKCCCTKKKKKKKKKKKK..", ".............KCCCTK.............", ".............KCCCTK.............",
        ".............KCCCTK.............", "..............KCTK..............", "..............KCTK..............",
        "..............KCTK..............", "..............KCTK..............", ".........KKKKKKCTKKKKKK.........",
        "........KYYYYYKCTKYYYYYK........", "........KYYYYYKCTKYYYYYK........", ".........KKKKKKCTKKKKKK.........",
        "..............KCTK..............", "..............KKKK..............", "................................",
        "................................", "................................",
    };
    return rows;
}

// The same aircraft for the small sizes of the launcher icon, drawn pixel by
// pixel: scaled down by a program it would blur.
const QList<std::string_view>& aircraft16()
{
    static const QList<std::string_view> rows = {
        ".......KK.......", "...KKKKWWKKKK...", "......KCCK......", "......KCTK......",
        ".KKKKKKCTKKKKKK.", "KYYNNYKTTKYNNYYK", "KYYNNYKCTKYNNYYK", ".KKKKKKCTKKKKKK.",
        "......KCTK......", "......KCTK......", ".......KT.......", "....KKKKTKKK....",
        "...KYYYKTYYYK...", "....KKKKTKKK....", ".......KT.......", "................",
    };
    return rows;
}

const QList<std::string_view>& aircraft22()
{
    static const QList<std::string_view> rows = {
        "......................", "..........KK..........", "......KKKKWWKKKK......", ".........KCCK.........",
        ".........KCTK.........", "..KKKKKKKKCTKKKKKKKK..", ".KYYYYYYYKCTKYYYYYYYK.", ".KYYYNNYYKTTKYYNNYYYK.",
        ".KYYNNNNYKTTKYNNNNYYK.", ".KYYYNNYYKCTKYYNNYYYK.", ".KYYYYYYYKCTKYYYYYYYK.", "..KKKKKKKKCTKKKKKKKK..",
        ".........KCTK.........", ".........KCTK.........", "..........KT..........", "..........KT..........",
        ".......KKKKTKKK.......", "......KYYYKTYYYK......", "......KYYYKTYYYK......", ".......KKKKTKKK.......",
        "..........KT..........", "......................",
    };
    return rows;
}

const QList<std::string_view>& aircraft24()
{
    static const QList<std::string_view> rows = {
        "........................", "........................", "...........KK...........", ".......KKKKWWKKKK.......",
        "..........KCCK..........", "..........KCTK..........", "..........KCTK..........", "..KKKKKKKKKCTKKKKKKKKK..",
        ".KYYYYYYYYKCTKYYYYYYYYK.", ".KYYYYNNYYKTTKYYNNYYYYK.", ".KYYYNNNNYKTTKYNNNNYYYK.", ".KYYYYNNYYKCTKYYNNYYYYK.",
        ".KYYYYYYYYKCTKYYYYYYYYK.", "..KKKKKKKKKCTKKKKKKKKK..", "..........KCTK..........", "..........KCTK..........",
        "...........KT...........", "...........KT...........", "........KKKKTKKK........", ".......KYYYKTYYYK.......",
        ".......KYYYKTYYYK.......", "........KKKKTKKK........", "...........KT...........", "........................",
    };
    return rows;
}

const QList<PaletteKey>& aircraftColours(QRgb ground)
{
    // Both palettes list the same letters in the same order, so a letter has the same index in
    // either. Only the colour behind '.' differs.
    static const QList<PaletteKey> opaque = {{'.', kSilver}, {'K', kBlack},  {'N', kNavy}, {'T', kTeal},
                                             {'C', kCyan},   {'Y', kYellow}, {'W', kWhite}};
    static const QList<PaletteKey> clear = {{'.', kTransparent}, {'K', kBlack},  {'N', kNavy}, {'T', kTeal},
                                            {'C', kCyan},        {'Y', kYellow}, {'W', kWhite}};
    // Only kSilver picks the opaque palette. Any other ground value, not just kTransparent, gives
    // the clear one; the value is otherwise ignored.
    return ground == kSilver ? opaque : clear;
}

} // namespace

// Opaque light grey around the aircraft: the window icon has no transparent pixel.
QImage windowIcon()
{
    // The 32-row drawing in its own row order, on the opaque palette.
    return imageFromGrid(aircraft32(), aircraftColours(kSilver));
}

QImage smallLauncherIcon(int size)
{
    // Each size has its own drawing, matched exactly; no drawing is scaled to another size.
    switch (size) {
    case 16: return imageFromGrid(aircraft16(), aircraftColours(kTransparent));
    case 22: return imageFromGrid(aircraft22(), aircraftColours(kTransparent));
    case 24: return imageFromGrid(aircraft24(), aircraftColours(kTransparent));
    case 32: {
        // One row lower than in the window icon, so that it stands in the middle.
        QList<std::string_view> rows = aircraft32();
        // rows is a copy, so moving its last row to the front leaves the shared drawing untouched.
        // Every other row moves down by one.
        rows.prepend(rows.takeLast());
        return imageFromGrid(rows, aircraftColours(kTransparent));
    }
    // Any size other than the four drawn ones throws rather than returning an image.
    default: throw std::runtime_error("no pixel drawing of the launcher icon at " + std::to_string(size) + " px");
    }
}

// A white hand pointing right out of a striped cuff; outlined in black so
// it reads on a pale window.
QImage pointingHand()
{
    static const QList<std::string_view> rows = {
        "................................", "................................", "................................",
        "................................", "................................", "................................",
        "................................", "KKKKKKKKK.......................", "KKKCCKCCK..KKKKKKKKKKKKKKKKK....",
        "KKKCCKCCK.KWWWWWWWWWWWWWWWWWK...", "KKKCCKCCKKWWWWWWWWWWWWWWWWWWWK..", "KKKCCKCCKWWWWWWWWWWWWWWWWWWWWK..",
        "KKKCCKCCKWWWWWWWGGGGGGGGGGGGK...", "KKKCCKCCKWWWWWWWKKKKKKKKKKKK....", "KKKCCKCCKWWWWWWWWWWWWK..........",
        "KKKCCKCCKWWWWWWWWWWWWWK.........", "KKKCCKCCKWWWWWWWWGGGGK..........", "KKKCCKCCKWWWWWWKKKKKKK..........",
        "KKKCCKCCKWWWWWWWWWWWK...........", "KKKCCKCCKWWWWWWWWWWWWK..........", "KKKCCKCCKWWWWWWWWGGGK...........",
        "KKKCCKCCKWWWWWWKKKKKK...........", "KKKCCKCCKWWWWWWWWWWK............", "KKKCCKCCKKWWWWWWWGGK............",
        "KKKCCKCCK.KKKKKKKKK.............", "KKKKKKKKK.......................", "................................",
        "................................", "................................", "................................",
        "................................", "................................",
    };
    // The hand gets its own five-letter palette here, so its colour table differs from the
    // aircraft's.
    return imageFromGrid(rows, {{'.', kTransparent}, {'K', kBlack}, {'C', kCyan}, {'G', kGrey}, {'W', kWhite}});
}
