/*
 * Turns the bytes of a .mo file into a lookup from English text to translated forms. FromFile
 * reads the file whole and hands it to FromMo, which settles the byte order, walks both string
 * tables in step and builds the plural rule from the header entry. Texts are copied, so the input
 * bytes may go once the catalogue is built.
 */
#include "platform/core/MessageCatalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace gelbound {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// The .mo layout: a header of 32-bit words, then two tables of (length,
// offset) pairs, one for the originals and one for their translations.
class MoBytes {
 public:
  explicit MoBytes(std::string_view bytes) : bytes_(bytes) {}

  bool ReadOrder() {
    // 28 bytes hold seven header words, so the fixed offsets FromMo reads, up to 16, need no check
    // of their own.
    if (bytes_.size() < 28) return false;
    swapped_ = false;
    if (Word(0) == kMagic) return true;
    swapped_ = true;
    return Word(0) == kMagic;
  }

  // Builds the value byte by byte, so the machine's own order plays no part: the bytes 12 34 00 00
  // (hex) read as 0x3412, or as 0x12340000 when swapped_. The caller must have checked the range.
  std::uint32_t Word(std::size_t offset) const {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[offset + i]));
      value |= swapped_ ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
  }

  // Subtracts rather than adds, so a huge length cannot wrap round and pass. Of 100 bytes, offset
  // 90 leaves room for 10.
  bool Fits(std::size_t offset, std::size_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }

  // The string the table at `table` lists as its `index`th; false when it
  // lies outside the file.
  bool String(std::uint32_t table, std::uint32_t index, std::string_view* out) const {
    const std::size_t entry = table + static_cast<std::size_t>(index) * 8;
    if (!Fits(entry, 8)) return false;
    const std::uint32_t length = Word(entry);
    const std::uint32_t offset = Word(entry + 4);
    // The extra byte is the NUL after each string, which its length does not count.
    if (!Fits(offset, static_cast<std::size_t>(length) + 1)) return false;
    *out = bytes_.substr(offset, length);
    return true;
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

// A plural entry's forms are one string with NUL between them.
std::vector<std::string> Split(std::string_view joined) {
  std::vector<std::string> parts;
  // The last part has no NUL after it: end is npos and substr stops at the end of the text. Even
  // an empty text gives one part, which Find needs to read form 0.
  for (std::size_t start = 0;;) {
    const std::size_t end = joined.find('\0', start);
    parts.emplace_back(joined.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::unique_ptr<MessageCatalogue> MessageCatalogue::FromMo(std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return nullptr;
  };
  MoBytes mo(bytes);
  if (!mo.ReadOrder()) return fail("not a compiled message catalogue");
  if ((mo.Word(4) >> 16) > 1) return fail("a catalogue of an unknown revision");
  const std::uint32_t count = mo.Word(8);
  const std::uint32_t originals = mo.Word(12);
  const std::uint32_t translations = mo.Word(16);
  std::unique_ptr<MessageCatalogue> catalogue(new MessageCatalogue());
  std::string_view header;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view original;
    std::string_view translation;
    if (!mo.String(originals, i, &original) || !mo.String(translations, i, &translation))
      return fail("a catalogue cut short: entry " + std::to_string(i) + " lies outside the file");
    if (original.empty()) {
      header = translation;
      continue;
    }
    // A plural entry's original is the singular, a NUL and the plural; only the singular becomes
    // the key.
    catalogue->entries_[std::string(original.substr(0, original.find('\0')))] = Split(translation);
  }
  std::string ruleError;
  catalogue->plural_ = PluralRule::FromHeader(header, &ruleError);
  if (!catalogue->plural_) return fail("the catalogue's plural rule: " + ruleError);
  return catalogue;
}

std::unique_ptr<MessageCatalogue> MessageCatalogue::FromFile(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot open " + path;
    return nullptr;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string reason;
  auto catalogue = FromMo(bytes, &reason);
  if (!catalogue && error) *error = path + ": " + reason;
  return catalogue;
}

const char* MessageCatalogue::Find(std::string_view english) const {
  // An empty form counts as untranslated. The pointer leads into entries_, so it is good only
  // while the catalogue lives.
  const auto it = entries_.find(english);
  return it == entries_.end() || it->second[0].empty() ? nullptr : it->second[0].c_str();
}

const char* MessageCatalogue::FindPlural(std::string_view singular, unsigned long n) const {
  const auto it = entries_.find(singular);
  if (it == entries_.end()) return nullptr;
  // The rule may give an index this entry has no form for, hence the range test below.
  const unsigned long index = plural_->Index(n);
  if (index >= it->second.size() || it->second[index].empty()) return nullptr;
  return it->second[index].c_str();
}

}  // namespace gelbound
