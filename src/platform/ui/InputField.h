#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/OperationRegistry.h"

namespace gelbound {

// A one-line text input (UTF-8). `characterLimit` counts characters, not
// bytes; 0 means no limit.
class InputField : public ComponentOf<InputField> {
 public:
  std::string placeholder;
  int characterLimit = 0;
  bool interactable = true;
  std::vector<Binding> onValueChanged;
  std::vector<Binding> onEndEdit;
  // Return pressed in the field: after onEndEdit, the field's confirm.
  std::vector<Binding> onSubmit;
  bool focused = false;  // the frontend's caret

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit, at a character boundary).
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  // Typing at the end; invalid UTF-8 is dropped.
  void Append(const std::string& typed);
  // Removes the last character (not the last byte).
  void Backspace();
  // The player finished typing (return, focus elsewhere).
  void EndEdit();
  // The player pressed Return: ends the edit and confirms.
  void Submit();

  void VisitRefs(RefVisitor& visit) override;

 private:
  std::string Limited(const std::string& text) const;
  std::string text_;
};

}  // namespace gelbound
