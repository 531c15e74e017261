#pragma once

// Long-lived objects of the loading scene.

void AddAppServices();    // QorApp, privacy and the back key; before anything that needs the build number
void AddPromptServices(); // the maker's message, rating and notifications
void AddAdvertServices(); // adverts, analytics and remote configuration; after the saves and the remote data
