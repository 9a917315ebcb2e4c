/*
 * Vector arithmetic and a small software rasteriser. Each face is projected through project, split
 * into a fan of triangles and filled wherever a pixel centre's barycentric weights are all
 * non-negative. A buffer of inverse depth keeps the nearest surface, and per-corner brightness is
 * interpolated across each triangle. Drawing at supersample times the size and smoothly scaling
 * down gives soft edges. The shadow path flattens each face along the sunlight onto z = 0 and
 * fills it in one colour with no depth test.
 */
#include "mesh_renderer.h"

#include <algorithm>
#include <cmath>

Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(Vec3 a, double factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}
double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 normalised(Vec3 a)
{
    const double length = std::sqrt(dot(a, a));
    // A zero vector comes back unchanged instead of being divided by zero.
    return length > 0 ? a * (1 / length) : a;
}

namespace {

// Corners nearer than this are rejected by toScreen; project clamps to it only to keep its
// division finite.
constexpr double kNearestDepth = 0.1;

struct ScreenVertex {
    double x = 0;
    double y = 0;
    double inverseDepth = 0;
    double brightness = 1;
};

// Depth is kept as 1/depth, which varies linearly across the picture.
struct RasterTarget {
    QImage* image = nullptr;
    std::vector<float>* inverseDepth = nullptr;
};

// Scaling the focal length and the centre together multiplies every projected position by the
// factor: with factor 4, (10, 20) becomes (40, 80).
Camera scaledCamera(const Camera& camera, double factor)
{
    Camera scaled = camera;
    scaled.focalPixels *= factor;
    scaled.centre *= factor;
    return scaled;
}

// Twice the signed area of triangle a, b, (x, y); its sign tells which side of a→b the point lies
// on.
double edge(const ScreenVertex& a, const ScreenVertex& b, double x, double y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

QRgb brightened(QRgb colour, double brightness)
{
    // Brightness above 1 is clamped per channel at 255; alpha is kept as it is.
    auto channel = [brightness](int value) { return std::clamp(int(std::lround(value * brightness)), 0, 255); };
    return qRgba(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), qAlpha(colour));
}

void rasteriseTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, QRgb colour,
                       RasterTarget target)
{
    // Triangles with no area are skipped, which also keeps the divisions below finite.
    const double area = edge(a, b, c.x, c.y);
    if (std::abs(area) < 1e-9)
        return;
    QImage& image = *target.image;
    // The triangle's bounding box, clipped to the image, bounds the pixel loop.
    const int left = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    const int right = std::min(image.width() - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    const int top = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    const int bottom = std::min(image.height() - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // Dividing by the signed area makes all three weights non-negative inside the triangle
            // whichever way it winds, and they always add up to 1.
            const double wa = edge(b, c, px, py) / area;
            const double wb = edge(c, a, px, py) / area;
            const double wc = edge(a, b, px, py) / area;
            if (wa < 0 || wb < 0 || wc < 0)
                continue;
            // With no depth buffer, the flat colour is written with no depth test and no shading.
            if (!target.inverseDepth) {
                line[x] = colour;
                continue;
            }
            // Inverse depth is linear in screen space, so plain interpolation is exact; a larger
            // value is nearer, and the buffer's initial 0 loses to any visible surface.
            const float depth = float(wa * a.inverseDepth + wb * b.inverseDepth + wc * c.inverseDepth);
            float& stored = (*target.inverseDepth)[size_t(y) * size_t(image.width()) + size_t(x)];
            if (depth > stored) {
                stored = depth;
                line[x] = brightened(colour, wa * a.brightness + wb * b.brightness + wc * c.brightness);
            }
        }
    }
}

bool toScreen(const Camera& camera, Vec3 point, ScreenVertex& out)
{
    const Projected projected = project(camera, point);
    if (projected.depth < kNearestDepth)
        return false;
    out = {projected.point.x(), projected.point.y(), 1 / projected.depth};
    return true;
}

void rasterisePolygon(const std::vector<Vec3>& corners, const std::vector<double>& brightness, const Camera& camera,
                      QRgb colour, RasterTarget target)
{
    std::vector<ScreenVertex> screen(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // The whole polygon is dropped if any corner is too near or behind the camera; polygons
        // are not clipped.
        if (!toScreen(camera, corners[i], screen[i]))
            return;
        screen[i].brightness = i < brightness.size() ? brightness[i] : 1.0;
    }
    // A fan from corner 0 covers the polygon exactly because faces are convex.
    for (size_t i = 1; i + 1 < screen.size(); ++i)
        rasteriseTriangle(screen[0], screen[i], screen[i + 1], colour, target);
}

// Newell's method: robust for polygons whose first corners happen to line up.
Vec3 faceNormal(const std::vector<Vec3>& corners)
{
    Vec3 normal;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3& current = corners[i];
        const Vec3& next = corners[(i + 1) % corners.size()];
        normal.x += (current.y - next.y) * (current.z + next.z);
        normal.y += (current.z - next.z) * (current.x + next.x);
        normal.z += (current.x - next.x) * (current.y + next.y);
    }
    return normalised(normal);
}

Vec3 centroid(const std::vector<Vec3>& corners)
{
    Vec3 sum;
    for (const Vec3& corner : corners)
        sum = sum + corner;
    // The mean of the corners, used only to find which side of the face the eye is on.
    return sum * (1.0 / double(corners.size()));
}

double brightnessFacing(Vec3 normal, const Lighting& lighting)
{
    // Faces turned from the sun get the ambient level alone.
    const double sunlit = std::max(0.0, dot(normal, normalised(lighting.towardsSun)));
    return lighting.ambient + lighting.diffuse * sunlit;
}

// Both sides of a face are lit alike: the side the camera sees is the one shaded.
std::vector<double> cornerBrightness(const Face& face, const Camera& camera, const Lighting& lighting)
{
    Vec3 flatNormal = faceNormal(face.corners);
    Vec3 smoothSum;
    for (const Vec3& normal : face.normals)
        smoothSum = smoothSum + normal;
    // Turns the flat normal to agree with the supplied corner normals; with none, smoothSum is
    // zero, the dot is 0 and nothing flips.
    if (dot(flatNormal, smoothSum) < 0) // the corners may run either way round
        flatNormal = flatNormal * -1;
    // When the eye is behind the face, every normal is negated, so the visible side is shaded as
    // the outside.
    const double towardsCamera = dot(flatNormal, camera.eye - centroid(face.corners)) < 0 ? -1.0 : 1.0;
    std::vector<double> brightness;
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 normal = i < face.normals.size() ? face.normals[i] : flatNormal;
        brightness.push_back(brightnessFacing(normal * towardsCamera, lighting));
    }
    return brightness;
}

QImage emptyLayer(QSize size)
{
    // Premultiplied pixels let smooth scaling average edge pixels without dark fringes.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

QImage downsampled(const QImage& large, QSize size)
{
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Vec3 onGroundAlongSunlight(Vec3 point, Vec3 towardsSun)
{
    // Slides the point along the sun direction until z = 0; with towardsSun (1, 0, 1), point (0,
    // 0, 2) lands at (-2, 0, 0). The length of towardsSun cancels out.
    return point - towardsSun * (point.z / towardsSun.z);
}

} // namespace

Projected project(const Camera& camera, Vec3 point)
{
    // The view basis uses world z as a reference, so `right` stays level and the camera never
    // rolls.
    const Vec3 forward = normalised(camera.target - camera.eye);
    const Vec3 right = normalised(cross(forward, {0, 0, 1}));
    const Vec3 up = cross(right, forward);
    const Vec3 relative = point - camera.eye;
    const double depth = dot(relative, forward);
    const double scale = camera.focalPixels / std::max(depth, kNearestDepth);
    // Picture y grows downward, hence the subtraction for `up`.
    return {{camera.centre.x() + dot(relative, right) * scale, camera.centre.y() - dot(relative, up) * scale}, depth};
}

QImage renderMesh(const Mesh& mesh, const Camera& camera, const Lighting& lighting, QSize size, int supersample)
{
    QImage large = emptyLayer(size * supersample);
    std::vector<float> inverseDepth(size_t(large.width()) * size_t(large.height()), 0.0f);
    const Camera largeCamera = scaledCamera(camera, supersample);
    for (const Face& face : mesh)
        rasterisePolygon(face.corners, cornerBrightness(face, camera, lighting), largeCamera, face.colour.rgba(),
                         {&large, &inverseDepth});
    return downsampled(large, size);
}

QImage renderGroundShadow(const Mesh& mesh, const Camera& camera, const Lighting& lighting, QSize size, int supersample,
                          QColor shadowColour)
{
    QImage large = emptyLayer(size * supersample);
    const Camera largeCamera = scaledCamera(camera, supersample);
    const Vec3 towardsSun = normalised(lighting.towardsSun);
    const QRgb colour = shadowColour.rgba();
    for (const Face& face : mesh) {
        std::vector<Vec3> onGround;
        for (const Vec3& corner : face.corners)
            onGround.push_back(onGroundAlongSunlight(corner, towardsSun));
        // With no depth test, overlapping shadow faces overwrite one another with the same colour,
        // so overlaps never darken twice; the colour is premultiplied to match the layer.
        rasterisePolygon(onGround, {}, largeCamera, qPremultiply(colour), {&large, nullptr});
    }
    return downsampled(large, size);
}
