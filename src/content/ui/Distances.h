#pragma once

#include "engine/core/Math.h"

#include <initializer_list>

// Signed distances from a point to simple figures, negative inside. The smaller of two is their union.
namespace Distance
{
float Circle(Vec2 point, Vec2 centre, float radius);
float Stroke(Vec2 point, Vec2 from, Vec2 to, float radius);
float Box(Vec2 point, Vec2 centre, Vec2 halfSize, float cornerRadius);
float Polygon(Vec2 point, std::initializer_list<Vec2> corners);
float BallSeams(Vec2 point);             // of a tilted basketball, one unit across
float Line(float distance, float width); // a line along the edge of a figure
float Without(float figure, float hole);
Vec2 Turned(Vec2 point, float degrees); // measure this point to turn a figure anticlockwise
} // namespace Distance
