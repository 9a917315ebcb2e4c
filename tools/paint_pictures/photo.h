#pragma once

#include <QImage>

// The main screen's photograph: a yellow and blue biplane parked on the
// grass in front of a wooden hangar, 640 x 480, 24-bit colour.
QImage paintPhoto();
