#pragma once

#include <string>

namespace gelbound {

class Device;
class PreferenceStore;

// The language the device's `language` setting names: Auto (or a language
// the game does not speak) is the system's.
std::string ChosenLanguage(const PreferenceStore& prefs, const Device& device);
// Makes the game speak the chosen language from the next drawn frame on.
// A catalogue that cannot be read leaves the game in English, with a
// warning in the log.
void SpeakChosenLanguage(const PreferenceStore& prefs, const Device& device);

}  // namespace gelbound
