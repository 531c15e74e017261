#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "run/looks/cTeamColours.h"

// The top that every figure wears, and its twin in the lockers. The material draws the pattern and the emblem.
namespace Shirt
{
inline constexpr float PrintHeight = 0.27f; // of the emblem and the number, above the chest bone

// Throws for a name that it does not know. A numbered shirt keeps its back clear of the pattern.
SharedMaterial MakeMaterial(const cTeamColours& colours, std::string_view pattern, std::string_view emblem,
                            bool numbered);

void AddWorn(GameObject& object, const SharedMaterial& material); // around the chest bone
void AddOnHanger(GameObject& object, const SharedMaterial& material);

float DepthAt(float x); // from the spine to the cloth, at the height of the print
} // namespace Shirt
