/*
 * Declares the loader that fills a difficulty manager from its table.
 */
#pragma once

class cDifficultyManager;

void LoadDifficultyTables(cDifficultyManager& manager); // from assets/difficulty.json
