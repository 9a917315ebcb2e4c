#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <string_view>
#include <utility>

// One letter of a character grid and the colour it stands for.
using PaletteKey = std::pair<char, QRgb>;

// Builds an indexed image from rows of letters, one letter a pixel. The colour
// table holds exactly the keys given, in that order, so a picture keeps a
// fixed palette of at most 16 entries whatever it happens to use.
QImage imageFromGrid(const QList<std::string_view>& rows, const QList<PaletteKey>& keys);

// The pictures drawn as pixel art.
QImage windowIcon();
// The window icon's aircraft on a transparent ground at 16, 22, 24 or 32 px,
// for launchers and menus; larger sizes are painted from shapes.
QImage smallLauncherIcon(int size);
QImage pointingHand();
