/*
 * Paints the photograph in layers from one camera, set in world metres with z up. The flat scenery
 * is placed through upright planes that this camera projects, and the aircraft mesh is rendered
 * into full-size images laid over the picture. The background goes down first and the aircraft
 * last, so the aircraft covers everything painted before it.
 */
#include "photo.h"

#include "biplane_model.h"
#include "mesh_renderer.h"
#include "scenery.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

const QSize kPhotoSize(640, 480);
constexpr int kSupersample = 4;

// Standing on the grass ahead of the left wing, looking back at the aircraft.
Camera photoCamera()
{
    // The eye circles this point at 50 degrees round and 7.8 m out. Cos and sin of 50 degrees put
    // it about 5.0 m along x and 6.0 m along y from the target, and 0.4 m above it, so the view
    // looks slightly down.
    const Vec3 target{-1.25, 0, 1.15};
    const double azimuth = 50 * std::numbers::pi / 180;
    const double distance = 7.8;
    Camera camera;
    camera.target = target;
    camera.eye = {target.x + distance * std::cos(azimuth), target.y + distance * std::sin(azimuth), 1.55};
    // A focal length equal to the picture's width gives a horizontal field of about 53 degrees,
    // with the principal point at the picture's centre (320, 240).
    camera.focalPixels = 640;
    camera.centre = QPointF(kPhotoSize.width() / 2.0, kPhotoSize.height() / 2.0);
    return camera;
}

Vec3 horizontalForward(const Camera& camera)
{
    // The view is flattened onto the ground, so planes and the horizon stay upright though the
    // camera looks down.
    const Vec3 view = camera.target - camera.eye;
    return normalised({view.x, view.y, 0});
}

// An upright plane square to the view, `distance` metres ahead of the camera;
// `leftAcross` metres left of the view's centre line is its zero.
PlaneToPicture uprightPlane(const Camera& camera, double distance, double leftAcross)
{
    const Vec3 forward = horizontalForward(camera);
    // Forward crossed with up points to the camera's right: facing +x, it gives -y.
    const Vec3 right = cross(forward, {0, 0, 1});
    const Vec3 origin{camera.eye.x + forward.x * distance, camera.eye.y + forward.y * distance, 0};
    // Example: with leftAcross -9, across 0 lands 9 m right of the centre line. The origin's z is
    // 0, so up 0 is ground level.
    return [camera, origin, right, leftAcross](double across, double up) {
        const Vec3 point = origin + right * (across - leftAcross) + Vec3{0, 0, up};
        return project(camera, point).point;
    };
}

double horizonY(const Camera& camera)
{
    // A point a million metres ahead at eye height projects onto the horizon line.
    const Vec3 far = camera.eye + horizontalForward(camera) * 1e6;
    return project(camera, far).point.y();
}

Lighting sunlight()
{
    return {normalised({0.35, 0.75, 0.9}), 0.55, 0.6};
}

void paintBackground(QPainter& painter, const Camera& camera)
{
    const double horizon = horizonY(camera);
    paintSky(painter, kPhotoSize, horizon);
    paintClouds(painter, kPhotoSize, horizon);
    paintDistantTrees(painter, uprightPlane(camera, 90, 0));
    paintGrass(painter, kPhotoSize, horizon);
    paintWindsock(painter, uprightPlane(camera, 40, -9));
    const PlaneToPicture wall = uprightPlane(camera, 19, 9.5);
    paintBuilding(painter, wall);
    paintTuftsAlong(painter, wall, -0.6, 13.6);
}

void paintAircraft(QPainter& painter, const Camera& camera)
{
    const Mesh biplane = biplaneMesh();
    const Lighting sun = sunlight();
    // The cast shadow is drawn at half opacity, and full opacity is restored before the wheel
    // patches and the aircraft.
    painter.setOpacity(0.5);
    painter.drawImage(0, 0, renderGroundShadow(biplane, camera, sun, kPhotoSize, kSupersample, QColor(18, 40, 8)));
    painter.setOpacity(1.0);
    for (const Vec3& contact : biplaneWheelContacts()) {
        const Projected wheel = project(camera, contact);
        // The patch radius is 0.3 m seen in perspective: at a depth of 7.8 m it is 640 × 0.3 /
        // 7.8, about 25 px.
        paintContactShadow(painter, wheel.point, camera.focalPixels * 0.3 / wheel.depth);
    }
    painter.drawImage(0, 0, renderMesh(biplane, camera, sun, kPhotoSize, kSupersample));
}

} // namespace

QImage paintPhoto()
{
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    photo.fill(Qt::white);
    const Camera camera = photoCamera();
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, camera);
    paintAircraft(painter, camera);
    // The painter must end before the image is converted. The conversion gives the 24-bit copy
    // that photo.h promises.
    painter.end();
    return photo.convertToFormat(QImage::Format_RGB888);
}
