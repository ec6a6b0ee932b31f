/*
 * Edits a UTF-8 string by whole characters. Typing and deleting both go through SetText, which
 * filters and cuts the text in Limited, then runs the bound calls only if the result differs.
 * Setting without notice shares the same filter, so the stored text has always passed it.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Bindings.h"

namespace gelbound {

namespace {

// Length of the UTF-8 sequence starting with `lead`, 0 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
  // The high bits of the lead byte give the length; a continuation byte (10xxxxxx) matches none of
  // them.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// Keeps whole, well-formed characters only.
std::string ValidUtf8(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
    // A sequence cut off by the end of the string is dropped.
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) >> 6) == 0x2;
    if (ok) out.append(s, i, n);
    // After a bad byte, step by one only, so that a good character right behind it is kept.
    i += ok ? n : 1;
  }
  return out;
}

}  // namespace

std::string InputField::Limited(const std::string& text) const {
  const std::string valid = ValidUtf8(text);
  if (characterLimit <= 0) return valid;
  std::size_t bytes = 0;
  for (int count = 0; bytes < valid.size() && count < characterLimit; ++count) {
    // Never adds 0, since the filtered text has a lead byte at each step.
    bytes += SequenceLength(static_cast<unsigned char>(valid[bytes]));
  }
  return valid.substr(0, bytes);
}

void InputField::SetText(const std::string& text) {
  const std::string next = Limited(text);
  if (next == text_) return;
  text_ = next;
  InvokeBindings(*this, onValueChanged, OperationArg{text_});
}

void InputField::SetTextWithoutNotify(const std::string& text) { text_ = Limited(text); }

void InputField::Append(const std::string& typed) {
  if (interactable) SetText(text_ + typed);
}

void InputField::Backspace() {
  if (!interactable || text_.empty()) return;
  // Steps back over continuation bytes to the lead byte: a three-byte character at the end of 5
  // bytes moves the cut from 4 to 2.
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) >> 6) == 0x2) --cut;
  SetText(text_.substr(0, cut));
}

void InputField::EndEdit() {
  focused = false;
  InvokeBindings(*this, onEndEdit, OperationArg{text_});
}

void InputField::Submit() {
  EndEdit();
  InvokeBindings(*this, onSubmit);
}

void InputField::VisitRefs(RefVisitor& visit) {
  for (Binding& b : onValueChanged) visit(b.target);
  for (Binding& b : onEndEdit) visit(b.target);
  for (Binding& b : onSubmit) visit(b.target);
}

}  // namespace gelbound
