#pragma once

#include "mesh_renderer.h"

#include <functional>
#include <vector>

// A cross-section of a lofted body, standing across the x axis: a
// superellipse (squareness 2 is an ellipse, larger values are squarer).
struct Section {
    double x = 0;
    double centreZ = 0;
    double halfHeight = 0;
    double halfWidth = 0;
    double squareness = 2;
};

// Picks the colour of one facet of a loft: between sections `segment` and
// `segment + 1`, around the ring from `angle` (0 at +y, growing towards +z).
using LoftColour = std::function<QColor(int segment, double angle)>;

void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, QColor colour);
void addLoft(Mesh& mesh, const std::vector<Section>& sections, int sides, const LoftColour& colour);

// A square-ended bar from one point to another, for struts, legs and wires.
void addBar(Mesh& mesh, Vec3 from, Vec3 to, double thickness, QColor colour);

// A truncated cone with a cap at either end (a cylinder when both radii match).
void addFrustum(Mesh& mesh, Vec3 base, Vec3 tip, double baseRadius, double tipRadius, int sides, QColor colour);

// A flat plate of some thickness: `outline` runs round it in the plane
// spanned by `across` and `along` through `origin`; thickness goes along their normal.
void addPlate(Mesh& mesh, const std::vector<QPointF>& outline, Vec3 origin, Vec3 across, Vec3 along, double thickness,
              QColor colour);

// An unswept wing along y, its leading edge at x = leadingEdgeX.
struct WingShape {
    double leadingEdgeX = 0;
    double chord = 1;
    double rootZ = 0;
    double halfSpan = 1;
    double dihedral = 0; // rise in z per metre of span
};
void addWing(Mesh& mesh, const WingShape& shape, QColor colour);

// Moves every corner of the faces from `first` on.
void transformFaces(Mesh& mesh, size_t first, const std::function<Vec3(Vec3)>& move);
