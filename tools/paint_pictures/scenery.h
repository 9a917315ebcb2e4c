#pragma once

#include <QPainter>
#include <QPointF>
#include <QSize>

#include <functional>

// Maps metres on an upright plane that faces the camera (across to the
// right, up from the ground) to points of the picture.
using PlaneToPicture = std::function<QPointF(double across, double up)>;

void paintSky(QPainter& painter, QSize size, double horizonY);
void paintClouds(QPainter& painter, QSize size, double horizonY);
void paintDistantTrees(QPainter& painter, const PlaneToPicture& treeLine);
void paintGrass(QPainter& painter, QSize size, double horizonY);
void paintWindsock(QPainter& painter, const PlaneToPicture& plane);

// A wooden hangar, its gable end towards the camera: plank walls, a pair of
// doors on the left and a window on the right.
void paintBuilding(QPainter& painter, const PlaneToPicture& wall);

// Grass blades standing in front of a line along the ground.
void paintTuftsAlong(QPainter& painter, const PlaneToPicture& plane, double fromAcross, double toAcross);

// The soft dark patch under a wheel where it presses into the grass.
void paintContactShadow(QPainter& painter, QPointF centre, double radius);
