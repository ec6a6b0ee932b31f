#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/TextReadError.h"

namespace gelbound {

// A resource stack (gems and other materials): an id and a quantity. Its
// text, the ItemText, is "#", the id in four digits, "c", the count and "e;",
// as in "#0009c1e;". An id of -1 marks an empty record.
class Item {
 public:
  int id = 0;
  int count = 0;

  Item() = default;
  Item(int id, int count) : id(id), count(count) {}
  // Reads an ItemText by position; throws TextReadError when the id or the
  // count is not a whole number.
  explicit Item(std::string_view value);
  virtual ~Item() = default;
  Item(const Item&) = default;
  Item& operator=(const Item&) = default;

  // The same read without the throw: none, and the reason in `error`.
  static std::optional<Item> TryRead(std::string_view value, TextReadError* error = nullptr);

  virtual std::string GetString() const;
  // GetString onto the end of `out`, for texts built from many records.
  virtual void AppendString(std::string& out) const;

  bool operator==(const Item& other) const { return id == other.id && count == other.count; }

 protected:
  // The id in four characters: "0007", "0042", "0999", "1000". A negative
  // id keeps its sign inside the four ("-001"), so that the text still reads
  // back by position.
  std::string GetStrId() const;
  void AppendStrId(std::string& out) const;

  // The id (characters 1 to 4) and the count (from character 6 up to the
  // next "e") of an item or equipment text; `countEnd` is that "e".
  static bool ReadIdAndCount(std::string_view value, int& id, int& count, std::size_t& countEnd, TextReadError* error);
};

}  // namespace gelbound
