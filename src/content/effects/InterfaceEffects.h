#pragma once

class GameObject;
class ParticleSystem;

// Effects for a canvas, sized in its units. Each is a new, active child of `parent` that waits to be played.
ParticleSystem& AddKeyBurst(GameObject& parent);       // round an icon of about 60 units
ParticleSystem& AddLockerBurst(GameObject& parent);    // out of a door of about 180 units; suits a gift box too
ParticleSystem& AddLockerGlimmer(GameObject& parent);  // loops, over such a door
ParticleSystem& AddPrizeSparkle(GameObject& parent);   // loops, round a prize of about 120 units
ParticleSystem& AddConfettiShower(GameObject& parent); // falls over the whole page from above `parent`, its middle
