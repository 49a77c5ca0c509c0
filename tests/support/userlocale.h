// A test that runs as a user in another locale, in its own process.
#pragma once

// Sets the environment of a user whose locale is locale (LANG only) and sets
// the program up for it, with the catalogs this build made. False when the
// locale is not installed: nothing is changed then.
bool UseUserLocale(const char* locale);

// Back to the tests' C locale and English texts.
void UseTestLocale();
