/*
 * Checks the replay format in memory, without starting the game: WriteReplay makes the text,
 * ReadReplay takes it back or refuses it with a reason. Sample() gives a replay with awkward
 * values in its fields, and the tests alter copies of it. They cover an exact round trip, the bits
 * of single floats, the size per frame and the refusal of faulty files. For the last, Body() takes
 * a good file apart and WithChecksum closes it again after a change, so the reader gets past the
 * checksum to the fault itself.
 */
#include "app/Replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace gelbound {
namespace {

// The three sticks differ on purpose: one held, one with default values, one not held but with a
// reading.
ReplayFrame Moving(float x, bool fire) {
  ReplayFrame frame;
  frame.seconds = 1.0 / 60.0;
  frame.input.horizontal = x;
  frame.input.vertical = -0.25f;
  frame.input.fire = fire;
  frame.sticks = {{x, 0.5f, true}, {}, {0.0f, -1.0f, false}};
  return frame;
}

Replay Sample() {
  Replay replay;
  replay.version = "0.1.0";
  replay.scene = "Game";
  replay.startedAt = 1798850000;
  // The tab and the newline would split a plain line-based record, so they show that text is kept
  // whole.
  replay.settings = {{"ads.fill", "nofill"}, {"odd\tkey", "a value\nover two lines"}};
  PrefEntry text{"DATA", PrefType::String, 0, 0.0f, "0%000000%40%Tester/\\body\n"};
  PrefEntry whole{"Complexity", PrefType::Int, -3, 0.0f, ""};
  PrefEntry real{"musicVolume", PrefType::Float, 0, -7.125e-3f, ""};
  replay.prefs = {text, whole, real};
  replay.random = {1u, 0xffffffffu, 0x12345678u, 7u};
  replay.time = 12.5;
  replay.unscaledTime = 1.0 / 3.0;
  replay.frameCount = 345;
  replay.timeScale = 0.0f;
  replay.fixedDeltaTime = 0.02f;
  ReplayFrame first = Moving(0.75f, true);
  first.presses = {4, 0};
  first.input.held[static_cast<std::size_t>(KeyCode::Alpha3)] = true;
  first.input.down[static_cast<std::size_t>(KeyCode::Alpha3)] = true;
  first.input.device = InputDevice::Touch;
  // The same held key and sticks, without what belongs to a single frame: the presses and the keys
  // that went down.
  ReplayFrame still = first;
  still.presses.clear();
  still.input.down = {};
  ReplayFrame other = Moving(-1.0f, false);
  // The number of sticks grows from three to six during the replay, so it cannot be fixed by the
  // first frame.
  other.sticks.resize(6);
  other.applicationPaused = true;
  other.seconds = 0.0371;
  ReplayFrame tap = still;
  tap.presses = {2};
  // A still frame follows each kind of tap, which would show a press carried over. The pairs of
  // equal frames at index 3 and 4 and at 5 and 6 go through the form for unchanged frames.
  replay.frames = {first, still, tap, still, still, other, other};
  // The checkpoints lie at frames 0 and 4, inside the seven frames; one past the end would be
  // refused.
  replay.checkpoints = {{0, 0.0, 100, 0, 0x0123456789abcdefull}, {4, 2.0, 35, 12, 0xfedcba9876543210ull}};
  replay.summary = "scene=Game wave=3\texp=56";
  replay.ended = true;
  return replay;
}

// Comparing floats with == would take -0.0 for 0.0 and call a NaN different from itself; comparing
// the bits does neither.
std::uint32_t BitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The bytes between the first line and the checksum.
std::string Body(const std::string& written) {
  // The 12 bytes taken off the end are the checksum: a first line of 18 bytes in a file of 500
  // leaves a body of 470.
  const std::size_t first = written.find('\n') + 1;
  return written.substr(first, written.size() - first - 12);
}

// Everything a replay holds comes back bit for bit: frames where nothing
// changed return as copies of the one before, while taps never carry over
// to the next frame.
TEST(ReplayTest, WhatIsWrittenReadsBackTheSame) {
  const Replay replay = Sample();
  const std::string text = WriteReplay(replay);
  std::string error;
  const auto read = ReadReplay(text, &error);
  ASSERT_TRUE(read) << error;
  // Writing again must give the same text, which also covers written fields that are not compared
  // one by one below.
  EXPECT_EQ(WriteReplay(*read), text);
  ASSERT_EQ(read->frames.size(), 7u);
  EXPECT_EQ(read->frames[0].presses, (std::vector<int>{4, 0}));
  EXPECT_EQ(read->frames[2].presses, (std::vector<int>{2}));
  EXPECT_TRUE(read->frames[3].presses.empty());
  EXPECT_TRUE(read->frames[4].presses.empty());
  EXPECT_EQ(read->frames[4].input, replay.frames[4].input);
  EXPECT_EQ(read->frames[4].sticks, replay.frames[4].sticks);
  EXPECT_EQ(read->frames[6].sticks, replay.frames[6].sticks);
  EXPECT_TRUE(read->frames[6].applicationPaused);
  EXPECT_EQ(read->frames[5].seconds, 0.0371);
  EXPECT_EQ(read->frames[0].seconds, 1.0 / 60.0);
  EXPECT_EQ(read->prefs[0].stringValue, replay.prefs[0].stringValue);
  EXPECT_EQ(read->prefs[1].intValue, -3);
  EXPECT_EQ(read->prefs[2].floatValue, -7.125e-3f);
  EXPECT_EQ(read->settings, replay.settings);
  EXPECT_EQ(read->random, replay.random);
  EXPECT_EQ(read->unscaledTime, 1.0 / 3.0);
  EXPECT_EQ(read->checkpoints, replay.checkpoints);
  EXPECT_EQ(read->summary, replay.summary);
}

// Every reading comes back with its very bits, whichever form it is kept
// in: on the grid, a few bits off it, far off it, a sign of zero, no number.
TEST(ReplayTest, EveryReadingComesBackWithItsBits) {
  // Eleven readings, paired each with each, make 121 frames. 1e-40f is below the smallest normal
  // float and 3e38f close to the largest.
  const float readings[] = {
      0.5f,  -0.75f, std::nextafter(0.70703125f, 1.0f),       std::nextafter(-0.25f, 0.0f),           1e-3f,
      -0.0f, 1e-40f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f,
      0.0f};
  Replay replay = Sample();
  replay.frames.clear();
  for (const float x : readings) {
    for (const float y : readings) {
      ReplayFrame frame;
      frame.seconds = 1.0 / 60.0;
      frame.input.horizontal = x;
      frame.input.vertical = y;
      // nextafter moves a finite reading one bit pattern towards zero, so the first stick differs
      // from the horizontal axis and cannot pass as a copy of it.
      frame.sticks = {{std::nextafter(x, 0.0f), y, true}, {y, x, false}};
      replay.frames.push_back(frame);
    }
  }
  std::string error;
  const auto read = ReadReplay(WriteReplay(replay), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->frames.size(), replay.frames.size());
  for (std::size_t i = 0; i < replay.frames.size(); ++i) {
    const ReplayFrame& was = replay.frames[i];
    const ReplayFrame& now = read->frames[i];
    // The index in the message leads back to the pair: i / 11 is the place of x in the list and i
    // % 11 that of y.
    EXPECT_EQ(BitsOf(now.input.horizontal), BitsOf(was.input.horizontal)) << i;
    EXPECT_EQ(BitsOf(now.input.vertical), BitsOf(was.input.vertical)) << i;
    ASSERT_EQ(now.sticks.size(), 2u);
    for (std::size_t s = 0; s < 2; ++s) {
      EXPECT_EQ(BitsOf(now.sticks[s].x), BitsOf(was.sticks[s].x)) << i << " stick " << s;
      EXPECT_EQ(BitsOf(now.sticks[s].y), BitsOf(was.sticks[s].y)) << i << " stick " << s;
      EXPECT_EQ(now.sticks[s].held, was.sticks[s].held);
    }
  }
}

// What a run costs: a frame like the one before costs nothing, and a frame
// whose walking and aiming moved on the reading grid a byte or two a number.
TEST(ReplayTest, AFrameCostsOnlyWhatChangedInIt) {
  Replay still = Sample();
  still.frames.assign(2, still.frames[1]);
  // Only sizes are compared in this test; nothing is read back.
  Replay longer = still;
  longer.frames.resize(5000, still.frames[1]);
  // 4998 more frames may add two bytes in all, which leaves room for larger counts but not for any
  // cost per frame.
  EXPECT_LE(WriteReplay(longer).size(), WriteReplay(still).size() + 2) << "an unchanged frame costs nothing";

  Replay walking = still;
  const int frames = 600;
  for (int i = 0; i < frames; ++i) {
    ReplayFrame frame = still.frames[1];
    // 600 steps of 0.05 make 30 radians, nearly five turns, so the axes pass through both signs
    // and all sizes up to 1.
    const float angle = static_cast<float>(i) * 0.05f;
    // Scales up, drops the fraction and scales back. Rounding goes towards zero, so a reading
    // never grows beyond its range.
    const auto onGrid = [](float value) { return std::trunc(value * kReadingSteps) / kReadingSteps; };
    frame.input.horizontal = onGrid(std::cos(angle));
    frame.input.vertical = onGrid(std::sin(angle));
    frame.sticks = {{frame.input.horizontal, frame.input.vertical, true}, {onGrid(std::sin(angle)), 0.5f, true}};
    walking.frames.push_back(frame);
  }
  // Taking away the size without the walk leaves the cost of the 600 frames alone; the division
  // rounds down.
  const std::size_t perFrame = (WriteReplay(walking).size() - WriteReplay(still).size()) / frames;
  EXPECT_LE(perFrame, 9u) << "what changed, the axes, two sticks";
}

TEST(ReplayTest, ADamagedFileIsRefusedWithTheReason) {
  const std::string good = WriteReplay(Sample());
  std::string changedByte = good;
  // XOR with a set bit changes the byte whatever it was, and the length stays the same, so only
  // the checksum can tell.
  changedByte[good.size() / 2] ^= 0x10;
  const std::string magic = good.substr(0, good.find('\n') + 1);
  // A replay whose start is read, then its frames as the case has them:
  // frame count, record count, the records (what changed, then the change).
  Replay empty = Sample();
  // With no frames, checkpoints or summary, each of the five closing fields takes one byte, which
  // is why the line below can cut off exactly five and put other frames in their place.
  empty.frames.clear();
  empty.checkpoints.clear();
  empty.summary.clear();
  const std::string emptyBody = Body(WriteReplay(empty));
  const std::string start = emptyBody.substr(0, emptyBody.size() - 5);  // frames, records, checkpoints, summary, ended
  // The checksum is computed over the faulty bytes, so the refusal has to come from reading the
  // frames.
  const auto withFrames = [&](const std::string& frames) { return WithChecksum(magic + start + frames); };
  const std::string eightBytes(8, '\0');
  Replay unnamed = empty;
  // Written as a normal file with nothing wrong in its bytes: only the check for a scene can
  // refuse it.
  unnamed.scene.clear();
  // The early cases stop at the first line, the length or the checksum. Those closed by
  // WithChecksum pass all three and must be stopped by the reading of the content.
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a Gelbound replay"},
      {"another kind of file", "[settings]\nkey = value\n", "not a Gelbound replay"},
      {"an older format", "gelbound-replay 1\nversion 0.1.0\n", "older replay format"},
      {"cut short", good.substr(0, good.size() / 2), "cut short"},
      {"its last byte lost", good.substr(0, good.size() - 1), "cut short"},
      {"a byte changed", changedByte, "damaged (its checksum does not match)"},
      // Files whose checksum matches what a faulty writer or a hand edit left:
      {"bytes past its end", WithChecksum(magic + Body(good) + "x"), "goes on past its end"},
      {"its frames cut short", WithChecksum(magic + Body(good).substr(0, Body(good).size() / 2)), "cannot be read"},
      {"a name longer than the file", WithChecksum(magic + "\x09" + "0.1"), "its start cannot be read"},
      {"more frames than any run", withFrames("\x80\x80\x80\x80\x01"), "frame count is wrong"},
      {"more records than frames", withFrames("\x01\x02"), "frame count is wrong"},
      {"a frame field it does not know", withFrames("\x02\x02\x01\x02\x00\x80"), "frame 1 cannot be read"},
      {"a stick it does not have", withFrames(std::string("\x01\x01\x20\x01\x00", 5)), "frame 0 cannot be read"},
      {"a tap count past the bytes", withFrames("\x01\x01\x02\x09\x02"), "frame 0 cannot be read"},
      {"more unchanged frames than frames", withFrames("\x02\x01\x41\x02"), "frame 0 cannot be read"},
      {"a checkpoint past the end",
       withFrames(std::string("\x02\x00\x01\x0a", 4) + eightBytes + std::string("\x02\x02", 2) + eightBytes +
                  std::string("\x00\x01", 2)),
       "a checkpoint lies past its last frame"},
      {"no scene", WriteReplay(unnamed), "lacks its version or scene"},
  };
  for (const auto& c : cases) {
    std::string error;
    // Both checks are needed: a file refused for another reason than the one meant would otherwise
    // pass.
    EXPECT_FALSE(ReadReplay(c.text, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  // Three frames: a tap, one like it without the tap, one of a new frame time.
  const auto good3 = ReadReplay(withFrames(std::string("\x03\x02\x02\x01\x02\x41\x01\x0c\x00\x00\x01", 11)), &error);
  // The control for the cases above: built by the same withFrames, it must be accepted, or those
  // refusals could come from the way the files are put together.
  ASSERT_TRUE(good3) << "the hand-made frames above differ from a good file only in their fault: " << error;
  ASSERT_EQ(good3->frames.size(), 3u);
  EXPECT_EQ(good3->frames[0].presses, std::vector<int>{1});
  EXPECT_TRUE(good3->frames[1].presses.empty());
  // An exact comparison: the new frame time must come back as the same double, not a near one.
  EXPECT_EQ(good3->frames[2].seconds, 1.0 / 60.0);
}

}  // namespace
}  // namespace gelbound
