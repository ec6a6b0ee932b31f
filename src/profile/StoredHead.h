#pragma once

namespace gelbound {

class PreferenceStore;

// Puts the current head keys ("NoAds", "Unlock", "Crystals") in front of the
// profile stored under "DATA", in place of the head it was stored with. A
// start-up that loads "DATA" stores its head back into those keys, so every
// change of a head key outside a whole compose (a purchase, switching
// adverts off) must reach "DATA" too, or the next menu start would undo it.
// Does nothing without a stored profile or with one that has no whole head.
void RefreshStoredHead(PreferenceStore& prefs);

}  // namespace gelbound
