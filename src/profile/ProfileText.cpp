/*
 * Writes and reads the text layout of a profile. Compose puts fixed tags between the values;
 * ReadBody walks the same layout with one BodyCursor, which passes tags by their length without
 * checking them. A tag changed in Compose therefore needs the matching Skip count in the reader
 * and the same change in the new-profile tail. A read failure travels as an exception from the
 * cursor up to ReadBody, which returns it as an error, and the fields read before it stay in the
 * holders.
 */
#include "profile/ProfileText.h"

#include "profile/NumberText.h"

namespace gelbound {

namespace {

// Everything after the nickname in a new profile: dungeon level 1, no coins,
// each class at level 1 with its starting stats and a level-1 weapon
// (Damage +15) in the weapon slot, nothing in the inventory.
constexpr std::string_view kNewProfileTail =
    "/ped1deprc0cecr0creprem1lex0xexu0xuest:1_100?1_23?1_3,0?1_10?1_3?1_20?1_3,0?1_4,0?1_20,0?1_4?1_0?steeq"
    "#w;#w;#w;#0020c1est05:15w;mea1lex0xexu0xuest:1_120?1_20?1_5,0?1_20?1_2?1_20?1_4,0?1_5,0?1_15,0?1_4?1_0?"
    "steeq#w;#w;#w;#0016c1est05:15w;aes1lex0xexu0xuest:1_120?1_20?1_7,0?1_25?1_2?1_25?1_5,0?1_4,0?1_10,0?1_3?"
    "1_0?steeq#w;#w;#w;#0012c1est05:15w;seinvinveresrese%";

// A field's name as the holders spell it, with its indices: "ClassStateLvl[1,4]".
struct Field {
  const char* name;
  int first = -1;
  int second = -1;

  // A negative index means there is none: {"items", 3} gives "items[3]" and {"Dungeon"} gives the
  // bare name.
  std::string Text() const {
    std::string text = name;
    if (first < 0) return text;
    text += '[' + std::to_string(first);
    if (second >= 0) text += ',' + std::to_string(second);
    return text + ']';
  }
};

// Thrown by BodyCursor::Stop and caught in ReadBody, so the reading functions in between need no
// error checks of their own.
struct LoadStop {
  ProfileLoadError error;
};

// The load's cursor over the body: "read to X" collects the characters up to
// the next X and leaves the cursor on it, "skip n" moves it on. Any failure
// ends the whole load, so it is thrown to ReadBody.
class BodyCursor {
 public:
  explicit BodyCursor(std::string_view text) : text_(text) {}

  std::size_t Position() const { return at_; }

  std::string_view ReadTo(char terminator, const Field& field) {
    // A Skip can leave the cursor beyond the end of a short text. That counts as a missing
    // terminator, so substr is not reached with a position out of range.
    const std::size_t end = at_ < text_.size() ? text_.find(terminator, at_) : std::string_view::npos;
    if (end == std::string_view::npos) {
      Stop(field, at_, std::string("the text ends before the next \"") + terminator + "\"");
    }
    const std::string_view piece = text_.substr(at_, end - at_);
    // The terminator stays unread because it is also the first character of the tag that follows:
    // after reading to "l", Skip(3) passes the whole "lex".
    at_ = end;
    return piece;
  }

  int ReadIntTo(char terminator, const Field& field) {
    // Remembered before reading, so that an error points at the first character of the number and
    // not at its terminator.
    const std::size_t start = at_;
    const std::string_view piece = ReadTo(terminator, field);
    const std::optional<int> value = NumberText::ReadInt(piece);
    if (!value) Stop(field, start, "\"" + std::string(piece) + "\" is not a whole number");
    return *value;
  }

  // An unreadable value is 0 here, not a failure.
  double ReadFractionalTo(char terminator, const Field& field) {
    return NumberText::ReadFractional(ReadTo(terminator, field)).value_or(0.0);
  }

  // The text of one record up to and including its ";", with the cursor left on the ";".
  std::string_view ReadRecord(const Field& field) {
    const std::size_t start = at_;
    ReadTo(';', field);
    // ReadTo stops on the ";", so one more character is taken: a "#w;" at position 0 leaves the
    // cursor at 2 and gives length 3.
    return text_.substr(start, at_ - start + 1);
  }

  template <class Record>
  std::shared_ptr<Record> ReadRecordAs(const Field& field) {
    const std::size_t start = at_;
    const std::string_view text = ReadRecord(field);
    TextReadError error;
    std::optional<Record> record = Record::TryRead(text, &error);
    // The record reports positions from its own start. A fault at 4 in a record that begins at 120
    // is reported as 124 in the body.
    if (!record) Stop(field, start + error.Position(), error.Reason());
    return std::make_shared<Record>(std::move(*record));
  }

  // The loops over stats, items and resources end on a peeked character, so a text cut off inside
  // one must stop here instead of being read past its end.
  char Peek(const Field& field) const {
    if (at_ >= text_.size()) Stop(field, at_, "the text ends here");
    return text_[at_];
  }

  // Unchecked: an overrun is noticed by the next ReadTo or Peek.
  void Skip(std::size_t count) { at_ += count; }

  [[noreturn]] static void Stop(const Field& field, std::size_t position, std::string reason) {
    throw LoadStop{{field.Text(), position, std::move(reason)}};
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

void ReadClassBlock(BodyCursor& cursor, int c, ProfileProgress& progress, ProfileInventory& inventory) {
  progress.ProgressClass[c][0] = cursor.ReadIntTo('l', {"ProgressClass", c, 0});
  cursor.Skip(3);  // "lex"
  progress.ProgressClass[c][1] = cursor.ReadIntTo('x', {"ProgressClass", c, 1});
  cursor.Skip(4);  // "xexu"
  progress.ProgressClass[c][2] = cursor.ReadIntTo('x', {"ProgressClass", c, 2});
  cursor.Skip(6);  // "xuest:"
  // The "s" of "steeq" ends the pairs. A block with fewer than eleven leaves the remaining stats
  // as the holders had them.
  for (int s = 0; cursor.Peek({"ClassStateLvl", c, s}) != 's'; ++s) {
    // Checked before the write, since index kStatCount is already outside the arrays.
    if (s == kStatCount) {
      BodyCursor::Stop({"ClassStateLvl", c, s}, cursor.Position(), "a class has only eleven stats");
    }
    progress.ClassStateLvl[c][s] = cursor.ReadIntTo('_', {"ClassStateLvl", c, s});
    cursor.Skip(1);
    progress.ClassStateParam[c][s] = cursor.ReadFractionalTo('?', {"ClassStateParam", c, s});
    cursor.Skip(1);
  }
  cursor.Skip(5);  // "steeq"
  for (int k = 0; k < kSlotCount; ++k) {
    // Exactly four records are expected, with no count in the text; an unused slot is still
    // present as an empty piece, "#w;".
    inventory.equipments[c][k] = cursor.ReadRecordAs<Equipment>({"equipments", c, k});
    cursor.Skip(1);
  }
}

void ReadBodyFields(BodyCursor& cursor, ProfileProgress& progress, ProfileInventory& inventory) {
  progress.Nickname = cursor.ReadTo('/', {"Nickname"});
  cursor.Skip(4);  // "/ped"
  progress.Dungeon = cursor.ReadIntTo('d', {"Dungeon"});
  cursor.Skip(5);  // "deprc"
  progress.Progress[0] = cursor.ReadIntTo('c', {"Progress", 0});
  cursor.Skip(4);  // "cecr"
  progress.Progress[1] = cursor.ReadIntTo('c', {"Progress", 1});
  cursor.Skip(7);  // "crepre" and the first class letter
  for (int c = 0; c < kClassCount; ++c) {
    ReadClassBlock(cursor, c, progress, inventory);
    // The closing letter and "e", then the next class letter, or "inv" after the last class.
    cursor.Skip(c + 1 < kClassCount ? 3 : 5);
  }
  // The list has no count: the "i" of "inveres" ends it, so no record may begin with that letter.
  // Pieces are appended, so holders that are not reset beforehand keep their old items too.
  for (int n = 0; cursor.Peek({"items", n}) != 'i'; ++n) {
    inventory.AddEquipmentToInv(cursor.ReadRecordAs<Equipment>({"items", n}));
    cursor.Skip(1);
  }
  cursor.Skip(7);  // "inveres"
  // Ends at the "r" of "rese". Stacks of one id are merged, so the index in an error counts
  // records in the text, not stacks in the holder.
  for (int n = 0; cursor.Peek({"resours", n}) != 'r'; ++n) {
    inventory.AddResoursToInv(cursor.ReadRecordAs<Item>({"resours", n}));
    cursor.Skip(1);
  }
}

// An empty cell is written as an empty piece, because leaving it out would shift the following
// slots and break the reader's count of four.
void AppendPiece(std::string& out, const std::shared_ptr<Equipment>& piece) {
  if (piece) {
    piece->AppendString(out);
  } else {
    Equipment::Empty().AppendString(out);
  }
}

// Counterpart of ReadClassBlock: the order of values, the tags and the number of worn pieces have
// to stay in step with it.
void AppendClassBlock(std::string& out, int c, const ProfileProgress& progress, const ProfileInventory& inventory,
                      char decimalSeparator) {
  const char letter = ProfileText::kClassLetters[c];
  out += letter;
  NumberText::AppendInt(out, progress.ProgressClass[c][0]);
  out += "lex";
  NumberText::AppendInt(out, progress.ProgressClass[c][1]);
  out += "xexu";
  NumberText::AppendInt(out, progress.ProgressClass[c][2]);
  out += "xuest:";
  for (int s = 0; s < kStatCount; ++s) {
    NumberText::AppendInt(out, progress.ClassStateLvl[c][s]);
    out += '_';
    NumberText::AppendFractional(out, progress.ClassStateParam[c][s], decimalSeparator);
    out += '?';
  }
  out += "steeq";
  for (const std::shared_ptr<Equipment>& piece : inventory.equipments[c]) AppendPiece(out, piece);
  out += letter;
  out += 'e';
}

}  // namespace

// A text with n "%" gives n + 1 pieces, so "a%b%" gives "a", "b" and "". A composed profile splits
// into five: three for the head, the body without its final "%", and an empty one.
std::vector<std::string> ProfileText::Split(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string ProfileText::Compose(const ProfileHead& head, const ProfileProgress& progress,
                                 const ProfileInventory& inventory, char decimalSeparator) {
  std::string out;
  // Enough for the fixed part and typical pieces, so the text grows once or not at all.
  out.reserve(1024 + 32 * (inventory.items.size() + inventory.resours.size()));
  head.AppendText(out);
  // Written without escaping, so it has to be a nickname that IsStorableNickname accepts; a "/"
  // inside would end the field early on reading.
  out += progress.Nickname;
  out += "/ped";
  NumberText::AppendInt(out, progress.Dungeon);
  out += "deprc";
  NumberText::AppendInt(out, progress.Progress[0]);
  out += "cecr";
  NumberText::AppendInt(out, progress.Progress[1]);
  out += "crepre";
  for (int c = 0; c < kClassCount; ++c) AppendClassBlock(out, c, progress, inventory, decimalSeparator);
  out += "inv";
  for (const std::shared_ptr<Equipment>& piece : inventory.items) {
    // Discarded pieces are left out, so indices can change over a save and load: with the middle
    // one of three discarded, the piece at index 2 comes back at 1.
    if (piece && piece->id != -1) piece->AppendString(out);
  }
  out += "inveres";
  for (const std::shared_ptr<Item>& stack : inventory.resours) {
    // Used-up stacks are dropped from the text, though they stay listed in the holder.
    if (stack && stack->count != 0) stack->AppendString(out);
  }
  out += "rese%";
  return out;
}

std::optional<ProfileLoadError> ProfileText::ReadBody(std::string_view body, ProfileProgress& progress,
                                                      ProfileInventory& inventory) {
  BodyCursor cursor(body);
  try {
    ReadBodyFields(cursor, progress, inventory);
  } catch (LoadStop& stop) {
    return std::move(stop.error);
  }
  return std::nullopt;
}

std::string ProfileText::NewProfileBody(std::string_view nickname) {
  std::string body(nickname);
  body += kNewProfileTail;
  return body;
}

double ProfileText::StartingStatValue(int classIndex, int statId) {
  // Parsed once, on the first call, from the new-profile text itself, so the starting values are
  // kept in one place. Class 0 begins with "1_100?", which makes its stat 0 start at 100.
  static const ProfileProgress starting = [] {
    ProfileProgress progress;
    ProfileInventory inventory;
    ReadBody(NewProfileBody(""), progress, inventory);
    return progress;
  }();
  // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it just
  // as for one that is too large.
  return starting.ClassStateParam.at(static_cast<std::size_t>(classIndex)).at(static_cast<std::size_t>(statId));
}

bool ProfileText::IsStorableNickname(std::string_view nickname) {
  for (const char c : nickname) {
    // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and would fall
    // below 0x20; the cast keeps such nicknames allowed. An empty nickname passes.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '%' || byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

}  // namespace gelbound
