#pragma once

class cBallManager;
class cMultiplierManager;
class cParticlesManager;

// Each builds a manager's effects, switched off, and hands them to it.
void AddEffectTemplates(cParticlesManager& manager); // confetti, footsteps and flames
void AddBallEffects(cBallManager& manager);          // the trail, and the gold and green effects, on its object
void AddGoldLevels(cMultiplierManager& manager);     // at the rim
