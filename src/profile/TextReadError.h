#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace gelbound {

// Why a game text could not be read, and where: `position` is the index of
// the first character of the field that failed, in the text being read.
class TextReadError : public std::runtime_error {
 public:
  TextReadError() : TextReadError(0, "") {}
  TextReadError(std::size_t position, const std::string& reason) : std::runtime_error(reason), position_(position) {}

  std::size_t Position() const { return position_; }
  std::string Reason() const { return what(); }

 private:
  std::size_t position_;
};

}  // namespace gelbound
