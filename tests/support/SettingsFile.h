#pragma once
// What a settings file holds as committed, read through a connection of its own: exactly what a kill at
// this moment would leave for the next start.
#include <string>

// The committed value of `key` as SQL quotes it ('text', 12), or "(none)".
std::string CommittedValue(const std::string& dbPath, const std::string& key);
