#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <vector>

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, double factor);
double dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
Vec3 normalised(Vec3 a);

// A flat, convex polygon of one colour. With a normal for each corner it is
// shaded smoothly, as part of a curved surface; without, it is shaded flat.
struct Face {
    std::vector<Vec3> corners;
    QColor colour;
    std::vector<Vec3> normals = {};
};
using Mesh = std::vector<Face>;

// World axes: x and y lie on the ground, z points up. The camera never rolls.
struct Camera {
    Vec3 eye;
    Vec3 target;
    double focalPixels = 1;
    QPointF centre;
};

struct Lighting {
    Vec3 towardsSun;
    double ambient = 0.5;
    double diffuse = 0.5;
};

// Where a point lands in the picture; depth is its distance along the view.
struct Projected {
    QPointF point;
    double depth = 0;
};
Projected project(const Camera& camera, Vec3 point);

// Draws the mesh, hidden surfaces removed, onto a transparent layer of the
// given size. Each output pixel averages supersample x supersample samples,
// which gives smooth edges.
QImage renderMesh(const Mesh& mesh, const Camera& camera, const Lighting& lighting, QSize size, int supersample);

// The shadow the mesh casts on the ground (z = 0), as a layer of one colour
// whose alpha is the shadow's coverage.
QImage renderGroundShadow(const Mesh& mesh, const Camera& camera, const Lighting& lighting, QSize size, int supersample,
                          QColor shadowColour);
