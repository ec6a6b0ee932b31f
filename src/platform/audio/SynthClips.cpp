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
  AddTone(s, rate, {0.0, kSeconds, Wave::Sine, 1.0f, 0.01}, [](double x) {
    return 320.0 + 380.0 * x + 70.0 * std::sin(kTau * 7.0 * x);
  });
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

}  // namespace

SynthClips::SynthClips(int sampleRate)
    : shot(MakeShot(sampleRate)),
      hit(MakeHit(sampleRate)),
      pickup(MakePickup(sampleRate)),
      step(MakeStep(sampleRate)),
      potion(MakePotion(sampleRate)),
      levelUp(MakeLevelUp(sampleRate)),
      music(MakeMusic(sampleRate)) {}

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

std::vector<const AudioClip*> SynthClips::All() const { return {&shot, &hit, &pickup, &step, &potion, &levelUp, &music}; }

}  // namespace gelbound
