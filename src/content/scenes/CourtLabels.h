#pragma once

class cAbovePlayerNumberManager;
class cMultiplierManager;

// What is written in the air over the court. Each is built under its manager's object and handed to it.
void AddOverheadLabels(cAbovePlayerNumberManager& manager); // the passes left, and the tutorial's arrow
void AddMultiplierText(cMultiplierManager& manager);
