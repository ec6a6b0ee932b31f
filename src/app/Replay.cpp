#include "app/Replay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/FrameClock.h"

namespace gelbound {

namespace {

constexpr std::string_view kMagic = "gelbound-replay 2\n";
constexpr std::string_view kOlderMagic = "gelbound-replay ";
// The end of every written replay: its checksum (8 bytes) and this mark.
constexpr std::string_view kEndMark = "\nend";
constexpr std::size_t kTrailer = 8 + kEndMark.size();
// Nine hours at 60 frames a second: a longer count is a damaged file, not a run.
constexpr std::uint64_t kMostFrames = 1ull << 21;
constexpr std::size_t kMostSticks = 64;  // a scene has six; more is a damaged file
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
// Past these a step count or a tick count no longer names its value exactly.
constexpr std::int64_t kMostSteps = 1 << 24;
constexpr std::uint64_t kMostTicks = 1ull << 40;

// What changed in a frame since the one before, as its record's first byte says.
enum FrameField : std::uint8_t {
  kTime = 1,
  kPresses = 2,
  kAxes = 4,
  kButtons = 8,  // fire, the device, the window's focus, the keys
  kStickCount = 16,
  kSticks = 32,
  kAfterUnchanged = 64,  // frames like the one before come first: how many follows
};
// A changed stick's byte: held, and whether its readings are told from the
// axes rather than from its own before (the move stick of a run reads
// about as the axes do).
enum StickField : std::uint8_t { kHeld = 1, kFromAxes = 2 };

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

std::uint64_t ZigZag(std::int64_t value) {
  return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
std::int64_t FromZigZag(std::uint64_t value) {
  return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// The step of a grid of `steps` to the unit nearest `value`, if any is.
std::optional<std::int64_t> NearestStep(float value, std::uint64_t steps) {
  const double scaled = static_cast<double>(value) * static_cast<double>(steps);
  if (!std::isfinite(scaled) || std::fabs(scaled) > kMostSteps) return std::nullopt;
  return static_cast<std::int64_t>(std::lround(scaled));
}

float OnStep(std::int64_t step, std::uint64_t steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// How many last bits of a float `value` lies off `from`, and back again.
std::int64_t Ulps(float value, float from) {
  return static_cast<std::int64_t>(SameBits<std::uint32_t>(value)) - SameBits<std::uint32_t>(from);
}
float OffBy(float from, std::int64_t ulps) {
  return SameBits<float>(static_cast<std::uint32_t>(SameBits<std::uint32_t>(from) + static_cast<std::uint64_t>(ulps)));
}

// Whole numbers as varints (seven bits a byte), the rest as their bytes, lowest first.
class ByteWriter {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Varint(std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) Byte(static_cast<std::uint8_t>(value | 0x80));
    Byte(static_cast<std::uint8_t>(value));
  }
  void Signed(std::int64_t value) { Varint(ZigZag(value)); }
  void Fixed(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void Double(double value) { Fixed(SameBits<std::uint64_t>(value), 8); }
  void Float(float value) { Fixed(SameBits<std::uint32_t>(value), 4); }
  void Text(std::string_view text) {
    Varint(text.size());
    bytes_ += text;
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Reads what ByteWriter wrote; any fault (the bytes run out, a count past
// what is left) leaves it failed and every later read zero.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint8_t Byte() {
    if (rest_.empty()) failed_ = true;
    if (failed_) return 0;
    const auto value = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return value;
  }
  std::uint64_t Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64 && !failed_; shift += 7) {
      const std::uint8_t byte = Byte();
      value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return value;
    }
    failed_ = true;
    return 0;
  }
  std::int64_t Signed() { return FromZigZag(Varint()); }
  std::uint64_t Fixed(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    return value;
  }
  double Double() { return SameBits<double>(Fixed(8)); }
  float Float() { return SameBits<float>(static_cast<std::uint32_t>(Fixed(4))); }
  // A count no greater than `most`.
  std::uint64_t Count(std::uint64_t most) {
    const std::uint64_t count = Varint();
    if (count > most) failed_ = true;
    return failed_ ? 0 : count;
  }
  std::string Text() {
    const std::uint64_t size = Varint();
    if (size > rest_.size()) failed_ = true;
    if (failed_) return "";
    std::string text(rest_.substr(0, size));
    rest_.remove_prefix(size);
    return text;
  }
  // For a check of the reader's own (a value out of its range).
  void Fail() { failed_ = true; }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return rest_.empty(); }
  std::size_t Left() const { return rest_.size(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

// A stick or axis reading, in whichever of its forms is the shortest: the
// steps it moved on the reading grid since `before` (the keys' directions,
// the bot's), those steps and how many last bits of a float it lies off
// its step, how many last bits it lies off `before` (a stick's dead zone
// leaves a direction a bit or two off the axes), or its bits.
enum ReadingForm : std::uint8_t { kOnStep, kBits, kOffStep, kOffBefore };

std::string ReadingBytes(float value, float before, std::uint64_t steps) {
  ByteWriter shortest;
  shortest.Varint(kBits);
  shortest.Float(value);
  const auto offer = [&shortest](ByteWriter&& form) {
    if (form.Bytes().size() < shortest.Bytes().size()) shortest = std::move(form);
  };
  if (const auto step = NearestStep(value, steps)) {
    const std::int64_t ulps = Ulps(value, OnStep(*step, steps));
    const std::uint64_t moved = ZigZag(*step - NearestStep(before, steps).value_or(0)) << 2;
    ByteWriter onStep;
    onStep.Varint(moved | (ulps == 0 ? kOnStep : kOffStep));
    if (ulps != 0) onStep.Signed(ulps);
    offer(std::move(onStep));
  }
  ByteWriter offBefore;
  offBefore.Varint(ZigZag(Ulps(value, before)) << 2 | kOffBefore);
  offer(std::move(offBefore));
  return shortest.Bytes();
}

float ReadReading(ByteReader& in, float before, std::uint64_t steps) {
  const std::uint64_t code = in.Varint();
  const auto form = static_cast<ReadingForm>(code & 3);
  const std::int64_t moved = FromZigZag(code >> 2);
  if (form == kBits) {
    if (moved != 0) in.Fail();
    return in.Float();
  }
  if (form == kOffBefore) return OffBy(before, moved);
  const std::int64_t step = NearestStep(before, steps).value_or(0) + moved;
  const std::int64_t ulps = form == kOffStep ? in.Signed() : 0;
  if (step < -kMostSteps || step > kMostSteps) in.Fail();
  return OffBy(OnStep(step, steps), ulps);
}

// A frame time: the whole ticks it lasted, or 0 and its bits where it is
// no whole number of ticks.
void WriteSeconds(ByteWriter& out, double seconds, std::uint64_t ticksPerSecond) {
  const double ticks = std::round(seconds * static_cast<double>(ticksPerSecond));
  if (ticks >= 1.0 && ticks <= static_cast<double>(kMostTicks) &&
      SameBits<std::uint64_t>(ticks / static_cast<double>(ticksPerSecond)) == SameBits<std::uint64_t>(seconds)) {
    out.Varint(static_cast<std::uint64_t>(ticks));
    return;
  }
  out.Varint(0);
  out.Double(seconds);
}

double ReadSeconds(ByteReader& in, std::uint64_t ticksPerSecond) {
  const std::uint64_t ticks = in.Varint();
  if (ticks == 0) return in.Double();
  if (ticks > kMostTicks) in.Fail();
  return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
}

std::uint32_t KeyMask(const std::array<bool, kKeys>& keys) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < kKeys; ++i) mask |= keys[i] ? 1u << i : 0u;
  return mask;
}

std::array<bool, kKeys> KeysFrom(std::uint64_t mask) {
  std::array<bool, kKeys> keys{};
  for (std::size_t i = 0; i < kKeys; ++i) keys[i] = (mask >> i) & 1u;
  return keys;
}

struct Grids {
  std::uint64_t readingSteps;
  std::uint64_t ticksPerSecond;
};

// Readings compare by their bits: -0 is not 0 to every sum a run does with it.
bool SameReading(float reading, float other) {
  return SameBits<std::uint32_t>(reading) == SameBits<std::uint32_t>(other);
}
bool SameStick(const StickReading& stick, const StickReading& other) {
  return SameReading(stick.x, other.x) && SameReading(stick.y, other.y) && stick.held == other.held;
}
bool SameSticks(const std::vector<StickReading>& sticks, const std::vector<StickReading>& others) {
  return std::equal(sticks.begin(), sticks.end(), others.begin(), others.end(), SameStick);
}

std::uint8_t ChangedFields(const ReplayFrame& frame, const ReplayFrame& before) {
  const InputSnapshot& in = frame.input;
  const InputSnapshot& was = before.input;
  std::uint8_t fields = 0;
  if (SameBits<std::uint64_t>(frame.seconds) != SameBits<std::uint64_t>(before.seconds)) fields |= kTime;
  if (!frame.presses.empty()) fields |= kPresses;
  if (!SameReading(in.horizontal, was.horizontal) || !SameReading(in.vertical, was.vertical)) fields |= kAxes;
  if (in.fire != was.fire || in.device != was.device || frame.applicationPaused != before.applicationPaused ||
      in.held != was.held || in.down != was.down) {
    fields |= kButtons;
  }
  if (frame.sticks.size() != before.sticks.size()) fields |= kStickCount;
  if (!SameSticks(frame.sticks, before.sticks)) fields |= kSticks;
  return fields;
}

void WriteSticks(ByteWriter& out, const ReplayFrame& frame, const std::vector<StickReading>& before, Grids grids) {
  std::uint64_t moved = 0;
  for (std::size_t i = 0; i < frame.sticks.size(); ++i) {
    if (!SameStick(frame.sticks[i], before[i])) moved |= 1ull << i;
  }
  out.Varint(moved);
  for (std::size_t i = 0; i < frame.sticks.size(); ++i) {
    if (!(moved >> i & 1)) continue;
    const StickReading& stick = frame.sticks[i];
    const std::string own =
        ReadingBytes(stick.x, before[i].x, grids.readingSteps) + ReadingBytes(stick.y, before[i].y, grids.readingSteps);
    const std::string fromAxes = ReadingBytes(stick.x, frame.input.horizontal, grids.readingSteps) +
                                 ReadingBytes(stick.y, frame.input.vertical, grids.readingSteps);
    const bool useAxes = fromAxes.size() < own.size();
    out.Byte(static_cast<std::uint8_t>((stick.held ? kHeld : 0) | (useAxes ? kFromAxes : 0)));
    out.Bytes() += useAxes ? fromAxes : own;
  }
}

void ReadSticks(ByteReader& in, ReplayFrame& frame, Grids grids) {
  const std::uint64_t moved = in.Varint();
  if (frame.sticks.size() < kMostSticks && moved >> frame.sticks.size()) in.Fail();
  for (std::size_t i = 0; i < frame.sticks.size() && !in.Failed(); ++i) {
    if (!(moved >> i & 1)) continue;
    StickReading& stick = frame.sticks[i];
    const std::uint8_t kind = in.Byte();
    if (kind > (kHeld | kFromAxes)) in.Fail();
    stick.held = kind & kHeld;
    const bool fromAxes = kind & kFromAxes;
    stick.x = ReadReading(in, fromAxes ? frame.input.horizontal : stick.x, grids.readingSteps);
    stick.y = ReadReading(in, fromAxes ? frame.input.vertical : stick.y, grids.readingSteps);
  }
}

void WriteFrame(ByteWriter& out, const ReplayFrame& frame, const ReplayFrame& before, std::uint64_t unchanged,
                Grids grids) {
  const std::uint8_t fields = ChangedFields(frame, before);
  out.Byte(fields | (unchanged > 0 ? kAfterUnchanged : 0));
  if (unchanged > 0) out.Varint(unchanged);
  const InputSnapshot& in = frame.input;
  if (fields & kTime) WriteSeconds(out, frame.seconds, grids.ticksPerSecond);
  if (fields & kPresses) {
    out.Varint(frame.presses.size());
    for (const int press : frame.presses) out.Signed(press);
  }
  if (fields & kAxes) {
    out.Bytes() += ReadingBytes(in.horizontal, before.input.horizontal, grids.readingSteps);
    out.Bytes() += ReadingBytes(in.vertical, before.input.vertical, grids.readingSteps);
  }
  if (fields & kButtons) {
    out.Byte(static_cast<std::uint8_t>((in.fire ? 1 : 0) | (frame.applicationPaused ? 2 : 0) |
                                       static_cast<int>(in.device) << 2));
    out.Varint(KeyMask(in.held));
    out.Varint(KeyMask(in.down));
  }
  // A new count (another scene's sticks) starts them all at rest.
  const std::vector<StickReading> rest(frame.sticks.size());
  if (fields & kStickCount) out.Varint(frame.sticks.size());
  if (fields & kSticks) WriteSticks(out, frame, fields & kStickCount ? rest : before.sticks, grids);
}

// Reads one record over the frame before it, in `frame`, after the frames
// like that one before it: at most `most` of them, added to `frames`.
void ReadFrame(ByteReader& in, std::vector<ReplayFrame>& frames, std::uint64_t most, ReplayFrame& frame, Grids grids) {
  const std::uint8_t fields = in.Byte();
  if (fields >= kAfterUnchanged << 1) in.Fail();
  frame.presses.clear();
  if (fields & kAfterUnchanged) frames.resize(frames.size() + in.Count(most), frame);
  InputSnapshot& input = frame.input;
  if (fields & kTime) frame.seconds = ReadSeconds(in, grids.ticksPerSecond);
  if (fields & kPresses) {
    frame.presses.resize(in.Count(in.Left()));
    for (int& press : frame.presses) press = static_cast<int>(in.Signed());
  }
  if (fields & kAxes) {
    input.horizontal = ReadReading(in, input.horizontal, grids.readingSteps);
    input.vertical = ReadReading(in, input.vertical, grids.readingSteps);
  }
  if (fields & kButtons) {
    const std::uint8_t buttons = in.Byte();
    if (buttons >> 2 > static_cast<int>(InputDevice::Controller)) in.Fail();
    input.fire = buttons & 1;
    frame.applicationPaused = buttons & 2;
    input.device = static_cast<InputDevice>(buttons >> 2);
    input.held = KeysFrom(in.Count((1u << kKeys) - 1));
    input.down = KeysFrom(in.Count((1u << kKeys) - 1));
  }
  if (fields & kStickCount) frame.sticks.assign(in.Count(kMostSticks), {});
  if (fields & kSticks) ReadSticks(in, frame, grids);
}

void WritePref(ByteWriter& out, const PrefEntry& entry) {
  out.Text(entry.key);
  out.Byte(static_cast<std::uint8_t>(entry.type));
  switch (entry.type) {
    case PrefType::Int: return out.Signed(entry.intValue);
    case PrefType::Float: return out.Float(entry.floatValue);
    case PrefType::String: return out.Text(entry.stringValue);
  }
}

PrefEntry ReadPref(ByteReader& in) {
  PrefEntry entry;
  entry.key = in.Text();
  const std::uint8_t type = in.Byte();
  if (type > static_cast<int>(PrefType::String)) in.Fail();
  entry.type = static_cast<PrefType>(type);
  switch (entry.type) {
    case PrefType::Int: entry.intValue = static_cast<int>(in.Signed()); break;
    case PrefType::Float: entry.floatValue = in.Float(); break;
    case PrefType::String: entry.stringValue = in.Text(); break;
  }
  return entry;
}

void WriteStart(ByteWriter& out, const Replay& replay) {
  out.Text(replay.version);
  out.Text(replay.scene);
  out.Signed(replay.startedAt);
  out.Varint(replay.settings.size());
  for (const auto& [key, value] : replay.settings) {
    out.Text(key);
    out.Text(value);
  }
  out.Varint(replay.prefs.size());
  for (const PrefEntry& entry : replay.prefs) WritePref(out, entry);
  for (const std::uint32_t part : replay.random) out.Fixed(part, 4);
  out.Double(replay.time);
  out.Double(replay.unscaledTime);
  out.Signed(replay.frameCount);
  out.Float(replay.timeScale);
  out.Float(replay.fixedDeltaTime);
}

void ReadStart(ByteReader& in, Replay& replay) {
  replay.version = in.Text();
  replay.scene = in.Text();
  replay.startedAt = in.Signed();
  replay.settings.resize(in.Count(in.Left()));
  for (auto& [key, value] : replay.settings) {
    key = in.Text();
    value = in.Text();
  }
  replay.prefs.resize(in.Count(in.Left()));
  for (PrefEntry& entry : replay.prefs) entry = ReadPref(in);
  for (std::uint32_t& part : replay.random) part = static_cast<std::uint32_t>(in.Fixed(4));
  replay.time = in.Double();
  replay.unscaledTime = in.Double();
  replay.frameCount = static_cast<long>(in.Signed());
  replay.timeScale = in.Float();
  replay.fixedDeltaTime = in.Float();
}

void WriteFrames(ByteWriter& out, const std::vector<ReplayFrame>& frames, Grids grids) {
  ReplayFrame before;
  std::uint64_t unchanged = 0;
  ByteWriter records;
  std::uint64_t recordCount = 0;
  for (const ReplayFrame& frame : frames) {
    if (ChangedFields(frame, before) == 0) {
      ++unchanged;
      continue;
    }
    WriteFrame(records, frame, before, unchanged, grids);
    ++recordCount;
    unchanged = 0;
    before = frame;
  }
  // The frames after the last record repeat it.
  out.Varint(frames.size());
  out.Varint(recordCount);
  out.Bytes() += records.Bytes();
}

// "" or what is wrong.
std::string ReadFrames(ByteReader& in, std::vector<ReplayFrame>& frames, Grids grids) {
  const std::uint64_t count = in.Count(kMostFrames);
  const std::uint64_t records = in.Count(count);
  if (in.Failed()) return "its frame count is wrong";
  ReplayFrame current;
  for (std::uint64_t i = 0; i < records && !in.Failed(); ++i) {
    if (frames.size() >= count) {
      in.Fail();
      break;
    }
    ReadFrame(in, frames, count - frames.size() - 1, current, grids);
    if (!in.Failed()) frames.push_back(current);
  }
  if (in.Failed()) return "frame " + std::to_string(frames.size()) + " cannot be read";
  current.presses.clear();
  frames.resize(count, current);
  return "";
}

void WriteCheckpoints(ByteWriter& out, const std::vector<ReplayCheckpoint>& checkpoints) {
  out.Varint(checkpoints.size());
  long frame = 0;
  for (const ReplayCheckpoint& check : checkpoints) {
    out.Signed(check.frame - frame);
    frame = check.frame;
    out.Double(check.seconds);
    out.Signed(check.health);
    out.Signed(check.enemies);
    out.Fixed(check.stateHash, 8);
  }
}

std::string ReadCheckpoints(ByteReader& in, Replay& replay) {
  replay.checkpoints.resize(in.Count(in.Left()));
  long frame = 0;
  for (ReplayCheckpoint& check : replay.checkpoints) {
    frame += static_cast<long>(in.Signed());
    check.frame = frame;
    check.seconds = in.Double();
    check.health = static_cast<int>(in.Signed());
    check.enemies = static_cast<int>(in.Signed());
    check.stateHash = in.Fixed(8);
    if (frame < 0 || frame > static_cast<long>(replay.frames.size())) return "a checkpoint lies past its last frame";
  }
  return in.Failed() ? "its checkpoints cannot be read" : "";
}

// Reads what lies between the first line and the checksum; "" or what is wrong.
std::string ReadBody(std::string_view body, Replay& replay) {
  ByteReader in(body);
  ReadStart(in, replay);
  const Grids grids{in.Varint(), in.Varint()};
  if (in.Failed() || grids.readingSteps == 0 || grids.readingSteps > 1u << 16 || grids.ticksPerSecond == 0 ||
      grids.ticksPerSecond > 1u << 16) {
    return "its start cannot be read";
  }
  if (replay.version.empty() || replay.scene.empty()) return "it lacks its version or scene";
  std::string fault = ReadFrames(in, replay.frames, grids);
  if (fault.empty()) fault = ReadCheckpoints(in, replay);
  if (!fault.empty()) return fault;
  replay.summary = in.Text();
  const std::uint8_t ended = in.Byte();
  if (in.Failed() || ended > 1) return "its summary cannot be read";
  replay.ended = ended == 1;
  if (!in.AtEnd()) return "it goes on past its end";
  return "";
}

}  // namespace

std::string WriteReplay(const Replay& replay) {
  ByteWriter out;
  out.Bytes() = kMagic;
  WriteStart(out, replay);
  const Grids grids{kReadingSteps, FrameClock::kTicksPerSecond};
  out.Varint(grids.readingSteps);
  out.Varint(grids.ticksPerSecond);
  WriteFrames(out, replay.frames, grids);
  WriteCheckpoints(out, replay.checkpoints);
  out.Text(replay.summary);
  out.Byte(replay.ended ? 1 : 0);
  return WithChecksum(out.Bytes());
}

std::string WithChecksum(const std::string& text) {
  ByteWriter trailer;
  trailer.Fixed(Fnv1a(text), 8);
  return text + trailer.Bytes() + std::string(kEndMark);
}

std::optional<Replay> ReadReplay(const std::string& text, std::string* error) {
  const std::string_view all(text);
  if (!all.starts_with(kMagic)) {
    *error = all.starts_with(kOlderMagic) ? "it was kept in an older replay format, which this version no longer reads"
                                          : "it is not a Gelbound replay";
    return std::nullopt;
  }
  if (all.size() < kMagic.size() + kTrailer || !all.ends_with(kEndMark)) {
    *error = "it is cut short (its end is missing)";
    return std::nullopt;
  }
  const std::size_t checksumAt = all.size() - kTrailer;
  ByteReader checksum(all.substr(checksumAt, 8));
  if (checksum.Fixed(8) != Fnv1a(all.substr(0, checksumAt))) {
    *error = "it is damaged (its checksum does not match)";
    return std::nullopt;
  }
  Replay replay;
  const std::string fault = ReadBody(all.substr(kMagic.size(), checksumAt - kMagic.size()), replay);
  if (!fault.empty()) {
    *error = "it is damaged: " + fault;
    return std::nullopt;
  }
  return replay;
}

}  // namespace gelbound
