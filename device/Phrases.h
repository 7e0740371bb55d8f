#pragma once
// Translated texts of the game's phrase keys, as the game's screens ask for them. The localization
// service answers once it is installed; until then a key reads as itself.
#include <functional>
#include <string>

namespace Phrases {
using Translator = std::function<std::string(const std::string& key)>;
// The translation of the key; never throws.
std::string Get(const std::string& key);
// Installs the translator (an empty one restores the default). Returns the previous one.
Translator SetTranslator(Translator translator);
}  // namespace Phrases
