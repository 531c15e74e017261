#pragma once

#include "engine/render/MeshBuilder.h"

// Flat artwork for floors, boards and banners. It is drawn in x and y, facing -z; angles run from +y towards +x.
class Signwriter
{
public:
    explicit Signwriter(MeshBuilder& mesh) : m_Mesh(mesh) {}

    Signwriter& Fill(Vec2 min, Vec2 max);
    Signwriter& Stroke(const std::vector<Vec2>& path, float width);
    Signwriter& Ring(Vec2 centre, float radius, float width, float fromDegrees = 0, float toDegrees = 360);
    Signwriter& Disc(Vec2 centre, float radius, float fromDegrees = 0, float toDegrees = 360);
    Signwriter& Star(Vec2 centre, float radius);
    Signwriter& Chevron(Vec2 tip, float halfWidth, float thickness); // points up
    Signwriter& Seams(Vec2 centre, float radius, float width);       // of a ball
    // Block capitals, of the letters of ZARVY and VARNOW. `weight` is the stroke as a share of the height.
    Signwriter& Word(std::string_view word, Vec2 centre, float height, float weight = 0.22f);

private:
    MeshBuilder& m_Mesh;
};
