#pragma once

#include "mesh_renderer.h"

#include <vector>

// A small single-seat biplane standing on its three wheels on the ground
// (z = 0), nose towards +x, left wing towards +y. The main axle is above
// the origin; the tail rests on its tail wheel, so the nose is raised.
Mesh biplaneMesh();

// Where the three wheels touch the ground.
std::vector<Vec3> biplaneWheelContacts();
