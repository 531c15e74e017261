#pragma once

class Crowd;
class GameObject;

// The building around the floor.
void AddEntrance(GameObject& parent, const Crowd& crowd);     // the gate and its fans, behind the waiting player
void AddSideStands(GameObject& parent, const Crowd& crowd);   // along one chunk
void AddShootingHall(GameObject& parent, const Crowd& crowd); // all round the basket, up to the roof
