#pragma once
// The meshes every scene can name without a file. Each is made once, on first use, and shared
// for the process's life.
//
// Triangles wind counter-clockwise seen from outside: cross(b - a, c - a) points outwards.
//  "cube":   1 x 1 x 1, centred on the origin; 4 vertices per face (24) with the face's normal
//            and uvs (0,0) (1,0) (1,1) (0,1); 2 triangles per face (12); one sub-mesh.
//  "sphere": radius 0.5, centred on the origin; 24 segments around y, 16 rings from the
//            bottom pole (v = 0) to the top one (v = 1); radial normals; one sub-mesh.
#include <memory>
#include <string_view>

#include "engine/mesh/Mesh.h"

namespace engine {

// The built-in mesh of that name; nullptr for any other name (also for "").
std::shared_ptr<const Mesh> BuiltinMesh(std::string_view name);

}  // namespace engine
