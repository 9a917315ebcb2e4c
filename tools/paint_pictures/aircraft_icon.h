#pragma once

#include <QByteArray>
#include <QImage>

// The program's icon for launchers and software centres: the aircraft of the
// window icon, seen from above, as smooth shapes on a transparent ground. One
// drawing gives both the large pictures and the scalable file, so they match.

// The drawing rendered at size x size pixels, antialiased.
QImage paintAircraftIcon(int size);

// The same drawing as an SVG document.
QByteArray aircraftIconSvg();
