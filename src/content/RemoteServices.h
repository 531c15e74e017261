#pragma once

// Two objects that live as long as the application: the remote-data manager with its sets, and the player of the
// cross-promotion videos. Add them after QorApp, and before everything that reads a set.
void AddRemoteServices();
