#pragma once

#include "content/courts/Crowd.h"

class MeshBuilder;

// One of the crowd, in about 150 triangles. Everything about a person follows from their number.
namespace Spectator
{
Crowd::Dress DressOf(int person);
void Add(MeshBuilder& mesh, int person, Colour light); // standing at the origin, facing +z
} // namespace Spectator
