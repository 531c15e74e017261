#pragma once

class cFieldManager;

// Builds the chunks, the crowd and the reflection plane under the manager's object, and hands them to it.
void BuildField(cFieldManager& manager);
