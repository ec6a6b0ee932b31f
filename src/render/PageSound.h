#pragma once

namespace gelbound {

class VoiceMixer;

// The web page's sound. The game's voices are mixed on the page's main
// thread, as everything of the game is, but ahead of time: the page keeps a
// few tens of milliseconds of samples buffered for its sound worklet, which
// plays them on the browser's audio thread, so a slow frame no longer makes
// the sound crackle. Where a browser has no worklets, the page's script
// processor mixes each block as it is needed.
namespace PageSound {

// Makes the page's audio context; its sample rate, or 0 when the page
// cannot play sound.
int Open();

// The voices the page mixes from now on; nullptr before they go away, after
// which the page plays silence.
void Feed(VoiceMixer* voices);

}  // namespace PageSound

}  // namespace gelbound
