#pragma once

namespace gelbound {

// The random draws of stat values, from the engine's one random source:
//   Whole(a, b)     I[a, b): a whole number from a to b - 1
//   Tenth(a, b)     R[a, b]: a real from a to b, both ends possible, drawn in
//                   single precision, then rounded to one decimal place
//   Truncated(a, b) T[a, b]: the same real cut toward zero to a whole number
class StatDraw {
 public:
  static int Whole(int a, int b);
  static double Tenth(float a, float b);
  static int Truncated(float a, float b);

  // To one decimal place, a tie going to the even neighbour (0.25 -> 0.2).
  static double RoundToTenth(double value);
};

}  // namespace gelbound
