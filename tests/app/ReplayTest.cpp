#include "app/Replay.h"

#include <gtest/gtest.h>

#include <string>

namespace gelbound {
namespace {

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
  ReplayFrame still = first;
  still.presses.clear();
  still.input.down = {};
  ReplayFrame other = Moving(-1.0f, false);
  other.sticks.resize(6);
  other.applicationPaused = true;
  other.seconds = 0.0371;
  ReplayFrame tap = still;
  tap.presses = {2};
  replay.frames = {first, still, tap, still, still, other, other};
  replay.checkpoints = {{0, 0.0, 100, 0, 0x0123456789abcdefull}, {4, 2.0, 35, 12, 0xfedcba9876543210ull}};
  replay.summary = "scene=Game wave=3\texp=56";
  replay.ended = true;
  return replay;
}

// Everything a replay holds comes back bit for bit: frames where nothing
// changed take no line and return as copies of the one before, while taps
// never carry over to the next frame.
TEST(ReplayTest, WhatIsWrittenReadsBackTheSame) {
  const Replay replay = Sample();
  const std::string text = WriteReplay(replay);
  std::string error;
  const auto read = ReadReplay(text, &error);
  ASSERT_TRUE(read) << error;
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
  EXPECT_EQ(read->prefs[0].stringValue, replay.prefs[0].stringValue);
  EXPECT_EQ(read->prefs[1].intValue, -3);
  EXPECT_EQ(read->prefs[2].floatValue, -7.125e-3f);
  EXPECT_EQ(read->settings, replay.settings);
  EXPECT_EQ(read->random, replay.random);
  EXPECT_EQ(read->unscaledTime, 1.0 / 3.0);
  EXPECT_EQ(read->checkpoints, replay.checkpoints);
  EXPECT_EQ(read->summary, replay.summary);
  EXPECT_EQ(text.find("F 3"), std::string::npos) << "an unchanged frame costs nothing";
}

TEST(ReplayTest, ADamagedFileIsRefusedWithTheReason) {
  const std::string good = WriteReplay(Sample());
  std::string changedByte = good;
  changedByte[good.find("F 0") + 2] = '1';
  const std::string head = "gelbound-replay 1\nversion 0.1.0\nscene Game\n";
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a Gelbound replay"},
      {"another kind of file", "[settings]\nkey = value\n", "not a Gelbound replay"},
      {"cut short", good.substr(0, good.size() / 2), "cut short"},
      {"its last byte lost", good.substr(0, good.size() - 1), "cut short"},
      {"a byte changed", changedByte, "damaged (its checksum does not match)"},
      // Files whose checksum matches what a faulty writer or a hand edit left:
      {"a frame field it does not know", WithChecksum(head + "F 0 z 1\nframes 1\n"), "line 4 cannot be read"},
      {"frames out of order", WithChecksum(head + "F 3\nF 2\nframes 4\n"), "line 5 has a frame out of order"},
      {"more frames than any run", WithChecksum(head + "frames 99999999999\n"), "wrong frame count"},
      {"a tap count past the line", WithChecksum(head + "F 0 p 9 1\nframes 1\n"), "line 4 cannot be read"},
      {"a checkpoint past the end", WithChecksum(head + "frames 2\ncheck 5 0 1 1 ab\n"), "line 5 cannot be read"},
      {"no frame count", WithChecksum(head), "lacks its version, scene or frames"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadReplay(c.text, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace gelbound
