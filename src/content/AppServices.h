#pragma once

// The long-lived objects of the application services, adverts and analytics, for the loading scene.

void AddQorApp();         // before anything that needs the build number
void AddAppServices();    // privacy, the back key, rating, the maker's message and notifications
void AddAdvertServices(); // after the save manager and the remote data: adverts, analytics and remote configuration
