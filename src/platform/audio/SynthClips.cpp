#include "platform/audio/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace gelbound {

namespace {

constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Triangle, Square, Pulse, Noise };

// Its own noise source: drawing from the game's seeded random would shift
// every later draw of a run, and a run must play the same with or without sound.
class Noise {
 public:
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967296.0 * 2.0 - 1.0);
  }

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

float Oscillate(Wave wave, double phase, Noise& noise) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTau * cycle));
    case Wave::Triangle: return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
    case Wave::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case Wave::Pulse: return cycle < 0.25 ? 1.0f : -1.0f;
    case Wave::Noise: return noise.Next();
  }
  return 0.0f;
}

struct Tone {
  double start = 0.0;     // seconds into the clip
  double duration = 0.1;  // seconds; the tone is silent again at its end
  Wave wave = Wave::Sine;
  float amplitude = 1.0f;
  double attack = 0.005;  // seconds of fade-in, so no tone starts with a click
};

// Adds `tone` into `out`; `frequencyAt(x)` gives the pitch in Hz at the
// fraction x (0..1) of the tone, so sweeps need no extra code.
template <class Frequency>
void AddTone(std::vector<float>& out, int rate, const Tone& tone, Frequency frequencyAt) {
  Noise noise;  // every tone's noise starts alike, so the clips never depend on build order
  const auto first = static_cast<std::size_t>(std::lround(tone.start * rate));
  const auto count = static_cast<std::size_t>(std::lround(tone.duration * rate));
  double phase = 0.0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double x = static_cast<double>(i) / count;
    const double fadeIn = std::min(1.0, t / tone.attack);
    const double fadeOut = (1.0 - x) * (1.0 - x);
    out[first + i] += static_cast<float>(tone.amplitude * fadeIn * fadeOut) * Oscillate(tone.wave, phase, noise);
    phase += frequencyAt(x) / rate;
  }
}

void AddNote(std::vector<float>& out, int rate, const Tone& tone, double frequency) {
  AddTone(out, rate, tone, [frequency](double) { return frequency; });
}

// Softens noise into a thud: each sample moves a fraction `a` toward the input.
void LowPass(std::vector<float>& samples, float a) {
  float level = 0.0f;
  for (float& s : samples) s = level += a * (s - level);
}

AudioClip Finish(std::string name, int rate, std::vector<float> samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0.0f) {
    for (float& s : samples) s *= peak / loudest;
  }
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = rate;
  clip.length = static_cast<float>(samples.size()) / static_cast<float>(rate);
  clip.samples = std::make_shared<const std::vector<float>>(std::move(samples));
  return clip;
}

std::vector<float> Silence(int rate, double seconds) {
  return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f);
}

// A falling square chirp over a puff of noise.
AudioClip MakeShot(int rate) {
  constexpr double kSeconds = 0.16;
  auto s = Silence(rate, kSeconds);
  AddTone(s, rate, {0.0, kSeconds, Wave::Square, 0.6f, 0.002}, [](double x) { return 900.0 * std::pow(0.25, x); });
  AddNote(s, rate, {0.0, kSeconds * 0.5, Wave::Noise, 0.3f, 0.002}, 0.0);
  return Finish("shot", rate, std::move(s), 0.7f);
}

// A low thump that drops in pitch, with a short crack of noise.
AudioClip MakeHit(int rate) {
  constexpr double kSeconds = 0.14;
  auto s = Silence(rate, kSeconds);
  AddTone(s, rate, {0.0, kSeconds, Wave::Sine, 1.0f, 0.002}, [](double x) { return 170.0 - 115.0 * x; });
  AddNote(s, rate, {0.0, 0.04, Wave::Noise, 0.5f, 0.001}, 0.0);
  return Finish("hit", rate, std::move(s), 0.8f);
}

// Two bright rising notes (B5, E6).
AudioClip MakePickup(int rate) {
  auto s = Silence(rate, 0.22);
  AddNote(s, rate, {0.0, 0.08, Wave::Triangle, 0.8f}, 987.77);
  AddNote(s, rate, {0.07, 0.15, Wave::Triangle, 1.0f}, 1318.51);
  return Finish("pickup", rate, std::move(s), 0.6f);
}

// A soft scuff: low-passed noise.
AudioClip MakeStep(int rate) {
  constexpr double kSeconds = 0.07;
  auto s = Silence(rate, kSeconds);
  AddNote(s, rate, {0.0, kSeconds, Wave::Noise, 1.0f, 0.002}, 0.0);
  LowPass(s, 0.12f);
  return Finish("step", rate, std::move(s), 0.35f);
}

// A rising, wobbling bubble.
AudioClip MakePotion(int rate) {
  constexpr double kSeconds = 0.45;
  auto s = Silence(rate, kSeconds);
  AddTone(s, rate, {0.0, kSeconds, Wave::Sine, 1.0f, 0.01},
          [](double x) { return 320.0 + 380.0 * x + 70.0 * std::sin(kTau * 7.0 * x); });
  return Finish("potion", rate, std::move(s), 0.6f);
}

// A major arpeggio up to a held top note (C5 E5 G5 C6).
AudioClip MakeLevelUp(int rate) {
  auto s = Silence(rate, 0.8);
  const double notes[] = {523.25, 659.25, 783.99};
  for (int i = 0; i < 3; ++i) AddNote(s, rate, {i * 0.1, 0.12, Wave::Triangle, 0.8f}, notes[i]);
  AddNote(s, rate, {0.3, 0.5, Wave::Triangle, 1.0f}, 1046.5);
  AddNote(s, rate, {0.3, 0.5, Wave::Square, 0.15f}, 1046.5);
  return Finish("levelUp", rate, std::move(s), 0.65f);
}

// Each element's shot: fire a roaring puff, ice a glassy ping, poison a
// bubbling blip, water a splash, lightning a buzzing zap.
AudioClip MakeElementShot(int rate, int element) {
  constexpr double kSeconds = 0.18;
  auto s = Silence(rate, kSeconds);
  switch (element) {
    case 0:
      AddNote(s, rate, {0.0, kSeconds, Wave::Noise, 1.0f, 0.004}, 0.0);
      LowPass(s, 0.25f);
      AddTone(s, rate, {0.0, 0.1, Wave::Triangle, 0.4f}, [](double x) { return 220.0 - 90.0 * x; });
      break;
    case 1:
      AddNote(s, rate, {0.0, kSeconds, Wave::Sine, 1.0f, 0.001}, 1760.0);
      AddNote(s, rate, {0.0, kSeconds * 0.6, Wave::Triangle, 0.4f, 0.001}, 2637.0);
      break;
    case 2:
      AddTone(s, rate, {0.0, kSeconds, Wave::Sine, 1.0f, 0.004}, [](double x) { return 300.0 + 500.0 * x * x; });
      break;
    case 3:
      AddNote(s, rate, {0.0, kSeconds, Wave::Noise, 0.7f, 0.002}, 0.0);
      LowPass(s, 0.5f);
      AddTone(s, rate, {0.0, 0.12, Wave::Sine, 0.8f}, [](double x) { return 600.0 - 350.0 * x; });
      break;
    default:
      AddTone(s, rate, {0.0, kSeconds, Wave::Square, 0.5f, 0.001},
              [](double x) { return 120.0 + 40.0 * std::sin(kTau * 9 * x); });
      AddNote(s, rate, {0.0, kSeconds * 0.5, Wave::Noise, 0.6f, 0.001}, 0.0);
      break;
  }
  const char* names[] = {"shot/fire", "shot/ice", "shot/poison", "shot/water", "shot/lightning"};
  return Finish(names[element], rate, std::move(s), 0.6f);
}

// An enemy's spit: a wet, low gulp, unlike any of the player's shots.
AudioClip MakeSpit(int rate) {
  auto s = Silence(rate, 0.15);
  AddTone(s, rate, {0.0, 0.15, Wave::Sine, 1.0f, 0.003}, [](double x) { return 180.0 + 260.0 * x - 300.0 * x * x; });
  AddNote(s, rate, {0.0, 0.05, Wave::Noise, 0.3f, 0.001}, 0.0);
  return Finish("spit", rate, std::move(s), 0.55f);
}

// The player being hurt: a harsh falling buzz.
AudioClip MakeHurt(int rate) {
  auto s = Silence(rate, 0.22);
  AddTone(s, rate, {0.0, 0.22, Wave::Square, 0.7f, 0.002}, [](double x) { return 330.0 - 180.0 * x; });
  AddNote(s, rate, {0.0, 0.06, Wave::Noise, 0.4f, 0.001}, 0.0);
  return Finish("hurt", rate, std::move(s), 0.7f);
}

// An enemy bursting: a squelch.
AudioClip MakeSquish(int rate) {
  auto s = Silence(rate, 0.2);
  AddNote(s, rate, {0.0, 0.2, Wave::Noise, 1.0f, 0.002}, 0.0);
  LowPass(s, 0.08f);
  AddTone(s, rate, {0.0, 0.16, Wave::Sine, 0.9f}, [](double x) { return 260.0 * std::pow(0.3, x); });
  return Finish("squish", rate, std::move(s), 0.7f);
}

// The run's end: a slow fall through a minor triad.
AudioClip MakeDefeat(int rate) {
  auto s = Silence(rate, 1.2);
  const double notes[] = {440.0, 349.23, 293.66, 220.0};
  for (int i = 0; i < 4; ++i) AddNote(s, rate, {i * 0.22, i == 3 ? 0.5 : 0.24, Wave::Triangle, 1.0f, 0.01}, notes[i]);
  return Finish("defeat", rate, std::move(s), 0.65f);
}

// The special attack: a rising whoosh under a bright chord.
AudioClip MakeUltra(int rate) {
  auto s = Silence(rate, 0.6);
  AddNote(s, rate, {0.0, 0.6, Wave::Noise, 0.6f, 0.05}, 0.0);
  LowPass(s, 0.2f);
  for (double f : {523.25, 659.25, 783.99}) {
    AddTone(s, rate, {0.0, 0.6, Wave::Triangle, 0.35f, 0.02}, [f](double x) { return f * (1.0 + 0.5 * x); });
  }
  return Finish("ultra", rate, std::move(s), 0.7f);
}

// Four bars at 120 beats a minute (A minor, F, C, G): a bass note on every
// beat, a soft pulse arpeggio on every half beat, a faint tick between beats.
// Every note ends inside its slot, so the loop's ends are silent.
AudioClip MakeMusic(int rate) {
  constexpr double kBeat = 0.5;
  constexpr int kBars = 4;
  struct Chord {
    double bass;
    double tones[3];
  };
  const Chord chords[kBars] = {{110.0, {440.0, 523.25, 659.25}},
                               {87.31, {349.23, 440.0, 523.25}},
                               {130.81, {392.0, 523.25, 659.25}},
                               {98.0, {392.0, 493.88, 587.33}}};
  const int arpeggio[4] = {0, 1, 2, 1};
  auto s = Silence(rate, kBars * 4 * kBeat);
  for (int bar = 0; bar < kBars; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * kBeat;
      AddNote(s, rate, {at, kBeat * 0.9, Wave::Triangle, 0.9f, 0.01}, chords[bar].bass);
      for (int half = 0; half < 2; ++half) {
        const int tone = arpeggio[(beat * 2 + half) % 4];
        AddNote(s, rate, {at + half * kBeat / 2, kBeat * 0.45, Wave::Pulse, 0.18f}, chords[bar].tones[tone]);
      }
      AddNote(s, rate, {at + kBeat / 2, 0.03, Wave::Noise, 0.12f, 0.001}, 0.0);
    }
  }
  return Finish("music", rate, std::move(s), 0.5f);
}

// The arena's loop: two bars at 150 beats a minute in E minor, a driving
// eighth-note bass under a pulse riff, an octave up the second time round;
// quiet ends, so it loops cleanly.
AudioClip MakeBattleMusic(int rate) {
  constexpr double kEighth = 0.2;
  const double bass[16] = {82.41, 82.41, 164.81, 82.41, 82.41, 146.83, 82.41,  123.47,
                           65.41, 65.41, 130.81, 65.41, 73.42, 73.42,  146.83, 98.0};
  const double riff[16] = {329.63, 0, 392.0, 329.63, 493.88, 0, 440.0,  392.0,
                           329.63, 0, 392.0, 440.0,  369.99, 0, 293.66, 0};
  auto s = Silence(rate, 16 * kEighth * 2);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 16; ++i) {
      const double at = (round * 16 + i) * kEighth;
      AddNote(s, rate, {at, kEighth * 0.85, Wave::Square, 0.35f, 0.004}, bass[i]);
      if (riff[i] > 0) AddNote(s, rate, {at, kEighth * 0.8, Wave::Pulse, 0.16f, 0.004}, riff[i] * (round ? 2.0 : 1.0));
      if (i % 2 == 0) AddNote(s, rate, {at, 0.04, Wave::Noise, i % 4 == 0 ? 0.35f : 0.15f, 0.001}, 0.0);
    }
  }
  return Finish("battleMusic", rate, std::move(s), 0.45f);
}

}  // namespace

SynthClips::SynthClips(int sampleRate)
    : shot(MakeShot(sampleRate)),
      hit(MakeHit(sampleRate)),
      pickup(MakePickup(sampleRate)),
      step(MakeStep(sampleRate)),
      potion(MakePotion(sampleRate)),
      levelUp(MakeLevelUp(sampleRate)),
      music(MakeMusic(sampleRate)),
      spit(MakeSpit(sampleRate)),
      hurt(MakeHurt(sampleRate)),
      squish(MakeSquish(sampleRate)),
      defeat(MakeDefeat(sampleRate)),
      ultra(MakeUltra(sampleRate)),
      battleMusic(MakeBattleMusic(sampleRate)) {
  for (int element = 0; element < 5; ++element) elementShots[element] = MakeElementShot(sampleRate, element);
}

const SynthClips& SynthClips::Shared() {
  static const SynthClips clips;
  return clips;
}

const AudioClip* SynthClips::Find(std::string_view name) const {
  for (const AudioClip* clip : All()) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

std::vector<const AudioClip*> SynthClips::All() const {
  std::vector<const AudioClip*> all = {&shot, &hit,  &pickup, &step,   &potion, &levelUp,    &music,
                                       &spit, &hurt, &squish, &defeat, &ultra,  &battleMusic};
  for (const AudioClip& clip : elementShots) all.push_back(&clip);
  return all;
}

}  // namespace gelbound
