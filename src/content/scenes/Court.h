#pragma once

// Adds the court and everything that plays on it to the main scene. The interface must have been built already: the
// managers take its timer bar and its shooting bar.
void BuildCourt();
