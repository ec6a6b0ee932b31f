#include "app/Replay.h"

#include <cstring>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/core/LineEscape.h"

namespace gelbound {

namespace {

constexpr const char* kMagic = "gelbound-replay 1";
// Nine hours at 60 frames a second: a longer count is a damaged file, not a run.
constexpr long kMostFrames = 1l << 21;
constexpr std::size_t kMostSticks = 64;  // a scene has six; more is a damaged file
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// The bits of one number taken as another of the same size, as std::bit_cast
// would, which the browser build's library lacks.
template <class To, class From>
To SameBits(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// Numbers go by their bits, so that a frame time read back is the very one recorded.
std::string Hex(std::uint64_t value) {
  char text[20];
  const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
  return std::string(text, end);
}
std::string Bits(double value) { return Hex(SameBits<std::uint64_t>(value)); }
std::string Bits(float value) { return Hex(SameBits<std::uint32_t>(value)); }

std::uint32_t KeyMask(const std::array<bool, kKeys>& keys) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < kKeys; ++i) mask |= keys[i] ? 1u << i : 0u;
  return mask;
}

void WriteFrame(std::ostream& out, long index, const ReplayFrame& frame, const ReplayFrame& before) {
  std::string line;
  if (frame.seconds != before.seconds) line += " d " + Bits(frame.seconds);
  if (!frame.presses.empty()) {
    line += " p " + std::to_string(frame.presses.size());
    for (const int press : frame.presses) line += " " + std::to_string(press);
  }
  const InputSnapshot& in = frame.input;
  const InputSnapshot& was = before.input;
  if (in.horizontal != was.horizontal || in.vertical != was.vertical) {
    line += " a " + Bits(in.horizontal) + " " + Bits(in.vertical);
  }
  if (frame.applicationPaused != before.applicationPaused) line += frame.applicationPaused ? " o 1" : " o 0";
  if (in.fire != was.fire) line += in.fire ? " b 1" : " b 0";
  if (in.device != was.device) line += " v " + std::to_string(static_cast<int>(in.device));
  if (in.held != was.held || in.down != was.down) {
    line += " k " + Hex(KeyMask(in.held)) + " " + Hex(KeyMask(in.down));
  }
  // Only the sticks that moved; a new count (another scene's sticks) starts them all at rest.
  const bool recounted = frame.sticks.size() != before.sticks.size();
  if (recounted) line += " s " + std::to_string(frame.sticks.size());
  for (std::size_t i = 0; i < frame.sticks.size(); ++i) {
    const StickReading& stick = frame.sticks[i];
    if (recounted ? stick == StickReading{} : stick == before.sticks[i]) continue;
    line += " j " + std::to_string(i) + " " + Bits(stick.x) + " " + Bits(stick.y) + (stick.held ? " 1" : " 0");
  }
  if (!line.empty()) out << "F " << index << line << '\n';
}

// The words of one line, read one at a time; any fault leaves it failed.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  std::string_view Next() {
    const auto end = rest_.find(' ');
    const std::string_view word = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (word.empty()) failed_ = true;
    return word;
  }
  template <class T>
  T Number(int base = 10) {
    const std::string_view word = Next();
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (ec != std::errc{} || end != word.data() + word.size()) failed_ = true;
    return value;
  }
  double Double() { return SameBits<double>(Number<std::uint64_t>(16)); }
  float Float() { return SameBits<float>(Number<std::uint32_t>(16)); }
  // A count no greater than `most` (what the line can still hold, when it is a count of words).
  std::size_t Count(std::size_t most) {
    const auto count = Number<std::size_t>();
    if (count > most) failed_ = true;
    return failed_ ? 0 : count;
  }
  bool AtEnd() const { return rest_.empty(); }
  std::size_t Left() const { return rest_.size(); }
  bool Failed() const { return failed_; }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

std::array<bool, kKeys> KeysFrom(std::uint32_t mask) {
  std::array<bool, kKeys> keys{};
  for (std::size_t i = 0; i < kKeys; ++i) keys[i] = (mask >> i) & 1u;
  return keys;
}

bool ReadFrameLine(Words& words, ReplayFrame& frame) {
  while (!words.AtEnd() && !words.Failed()) {
    const std::string_view field = words.Next();
    if (field == "d") {
      frame.seconds = words.Double();
    } else if (field == "p") {
      const std::size_t count = words.Count(words.Left());
      for (std::size_t i = 0; i < count; ++i) frame.presses.push_back(words.Number<int>());
    } else if (field == "a") {
      frame.input.horizontal = words.Float();
      frame.input.vertical = words.Float();
    } else if (field == "o") {
      frame.applicationPaused = words.Number<int>() != 0;
    } else if (field == "b") {
      frame.input.fire = words.Number<int>() != 0;
    } else if (field == "v") {
      const int device = words.Number<int>();
      if (device < 0 || device > static_cast<int>(InputDevice::Controller)) return false;
      frame.input.device = static_cast<InputDevice>(device);
    } else if (field == "k") {
      frame.input.held = KeysFrom(words.Number<std::uint32_t>(16));
      frame.input.down = KeysFrom(words.Number<std::uint32_t>(16));
    } else if (field == "s") {
      frame.sticks.assign(words.Count(kMostSticks), {});
    } else if (field == "j") {
      const auto index = words.Number<std::size_t>();
      if (index >= frame.sticks.size()) return false;
      StickReading& stick = frame.sticks[index];
      stick.x = words.Float();
      stick.y = words.Float();
      stick.held = words.Number<int>() != 0;
    } else {
      return false;
    }
  }
  return !words.Failed();
}

std::optional<PrefEntry> ReadPref(std::string_view line) {
  const auto tab1 = line.find('\t');
  const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string_view::npos) return std::nullopt;
  const auto key = UnescapeLine(line.substr(0, tab1));
  const std::string_view type = line.substr(tab1 + 1, tab2 - tab1 - 1);
  const std::string_view value = line.substr(tab2 + 1);
  if (!key) return std::nullopt;
  PrefEntry entry;
  entry.key = *key;
  Words words(value);
  if (type == "i") {
    entry.type = PrefType::Int;
    entry.intValue = words.Number<int>();
  } else if (type == "f") {
    entry.type = PrefType::Float;
    entry.floatValue = words.Float();
  } else if (type == "s") {
    const auto text = UnescapeLine(value);
    if (!text) return std::nullopt;
    entry.type = PrefType::String;
    entry.stringValue = *text;
    return entry;
  } else {
    return std::nullopt;
  }
  if (words.Failed() || !words.AtEnd()) return std::nullopt;
  return entry;
}

std::string PrefLine(const PrefEntry& entry) {
  std::string line = "pref " + EscapeLine(entry.key) + "\t";
  switch (entry.type) {
    case PrefType::Int: return line + "i\t" + std::to_string(entry.intValue);
    case PrefType::Float: return line + "f\t" + Bits(entry.floatValue);
    case PrefType::String: return line + "s\t" + EscapeLine(entry.stringValue);
  }
  return line;
}

// Reads the lines between the first and the checksum; "" or what is wrong.
std::string ReadBody(std::string_view body, Replay& replay) {
  ReplayFrame current;
  long frames = -1;
  std::size_t lineNumber = 1;
  while (!body.empty()) {
    ++lineNumber;
    const auto end = body.find('\n');
    const std::string_view line = body.substr(0, end);
    body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
    const auto space = line.find(' ');
    const std::string_view tag = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    Words words(rest);
    bool good = true;
    const std::string where = "line " + std::to_string(lineNumber) + " ";
    if (tag == "version") {
      replay.version = rest;
    } else if (tag == "scene") {
      replay.scene = rest;
    } else if (tag == "started") {
      replay.startedAt = words.Number<std::int64_t>();
    } else if (tag == "random") {
      for (std::uint32_t& part : replay.random) part = words.Number<std::uint32_t>(16);
    } else if (tag == "clock") {
      replay.time = words.Double();
      replay.unscaledTime = words.Double();
      replay.frameCount = words.Number<long>();
      replay.timeScale = words.Float();
      replay.fixedDeltaTime = words.Float();
    } else if (tag == "setting") {
      const auto tab = rest.find('\t');
      const auto key = UnescapeLine(rest.substr(0, tab));
      const auto value = tab == std::string_view::npos ? std::nullopt : UnescapeLine(rest.substr(tab + 1));
      good = key && value;
      if (good) replay.settings.emplace_back(*key, *value);
    } else if (tag == "pref") {
      const auto entry = ReadPref(rest);
      good = entry.has_value();
      if (good) replay.prefs.push_back(*entry);
    } else if (tag == "F") {
      const long index = words.Number<long>();
      const long next = static_cast<long>(replay.frames.size());
      if (words.Failed() || index < next || index >= kMostFrames) return where + "has a frame out of order";
      current.presses.clear();
      replay.frames.resize(static_cast<std::size_t>(index), current);
      good = ReadFrameLine(words, current);
      replay.frames.push_back(current);
    } else if (tag == "frames") {
      frames = words.Number<long>();
      const long known = static_cast<long>(replay.frames.size());
      if (words.Failed() || frames < known || frames > kMostFrames) return where + "gives a wrong frame count";
      current.presses.clear();
      replay.frames.resize(static_cast<std::size_t>(frames), current);
    } else if (tag == "check") {
      ReplayCheckpoint check;
      check.frame = words.Number<long>();
      check.seconds = words.Double();
      check.health = words.Number<int>();
      check.enemies = words.Number<int>();
      check.stateHash = words.Number<std::uint64_t>(16);
      good = check.frame >= 0 && check.frame <= frames;
      replay.checkpoints.push_back(check);
    } else if (tag == "summary") {
      const auto text = UnescapeLine(rest);
      good = text.has_value();
      if (good) replay.summary = *text;
    } else if (tag == "ended") {
      replay.ended = words.Number<int>() != 0;
    } else {
      return where + "is not part of a replay";
    }
    if (!good || words.Failed() ||
        (tag != "F" && tag != "version" && tag != "scene" && tag != "setting" && tag != "pref" && tag != "summary" &&
         !words.AtEnd())) {
      return where + "cannot be read";
    }
  }
  if (replay.version.empty() || replay.scene.empty() || frames < 0) return "it lacks its version, scene or frames";
  return "";
}

}  // namespace

std::string WriteReplay(const Replay& replay) {
  std::ostringstream out;
  out << kMagic << '\n';
  out << "version " << replay.version << '\n';
  out << "scene " << replay.scene << '\n';
  out << "started " << replay.startedAt << '\n';
  out << "random";
  for (const std::uint32_t part : replay.random) out << ' ' << Hex(part);
  out << '\n';
  out << "clock " << Bits(replay.time) << ' ' << Bits(replay.unscaledTime) << ' ' << replay.frameCount << ' '
      << Bits(replay.timeScale) << ' ' << Bits(replay.fixedDeltaTime) << '\n';
  for (const auto& [key, value] : replay.settings)
    out << "setting " << EscapeLine(key) << '\t' << EscapeLine(value) << '\n';
  for (const PrefEntry& entry : replay.prefs) out << PrefLine(entry) << '\n';
  ReplayFrame before;
  for (std::size_t i = 0; i < replay.frames.size(); ++i) {
    WriteFrame(out, static_cast<long>(i), replay.frames[i], before);
    before = replay.frames[i];
  }
  out << "frames " << replay.frames.size() << '\n';
  for (const ReplayCheckpoint& c : replay.checkpoints) {
    out << "check " << c.frame << ' ' << Bits(c.seconds) << ' ' << c.health << ' ' << c.enemies << ' '
        << Hex(c.stateHash) << '\n';
  }
  out << "summary " << EscapeLine(replay.summary) << '\n';
  out << "ended " << (replay.ended ? 1 : 0) << '\n';
  return WithChecksum(out.str());
}

std::string WithChecksum(const std::string& text) { return text + "checksum " + Hex(Fnv1a(text)) + "\n"; }

std::optional<Replay> ReadReplay(const std::string& text, std::string* error) {
  const std::string_view all(text);
  if (!all.starts_with(std::string(kMagic) + "\n")) {
    *error = "it is not a Gelbound replay";
    return std::nullopt;
  }
  const auto checksumAt = all.rfind("checksum ");
  if (checksumAt == std::string_view::npos || !all.ends_with("\n") || (checksumAt > 0 && all[checksumAt - 1] != '\n')) {
    *error = "it is cut short (its checksum line is missing)";
    return std::nullopt;
  }
  Words words(all.substr(checksumAt + 9, all.size() - checksumAt - 10));
  const auto checksum = words.Number<std::uint64_t>(16);
  if (words.Failed() || !words.AtEnd() || checksum != Fnv1a(all.substr(0, checksumAt))) {
    *error = "it is damaged (its checksum does not match)";
    return std::nullopt;
  }
  Replay replay;
  const std::size_t bodyAt = std::string_view(kMagic).size() + 1;
  const std::string fault = ReadBody(all.substr(bodyAt, checksumAt - bodyAt), replay);
  if (!fault.empty()) {
    *error = "it is damaged: " + fault;
    return std::nullopt;
  }
  return replay;
}

}  // namespace gelbound
