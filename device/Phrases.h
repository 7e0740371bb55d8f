#pragma once
// Translated texts of the game's phrase keys, as the game's screens ask for them: the localization service
// answers, unless a translator was installed (tests install one).
#include <functional>
#include <string>

namespace Phrases {
using Translator = std::function<std::string(const std::string& key)>;
// The translation of the key; never throws.
std::string Get(const std::string& key);
// Installs the translator (an empty one restores the default). Returns the previous one.
Translator SetTranslator(Translator translator);
}  // namespace Phrases
