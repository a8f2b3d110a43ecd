#pragma once

#include <filesystem>
#include <span>

#include "lookup/record_files.h"
#include "lookup/text.h"

// The seam between the lookups and the windows: the controls of the main
// window that a lookup reads and writes, the message box and the program's
// state, as plain interfaces. The windows implement them with Qt widgets;
// tests implement them in memory.
namespace quillora {

class TextBox {
 public:
  virtual ~TextBox() = default;
  [[nodiscard]] virtual Text text() const = 0;
  virtual void setText(TextView text) = 0;
};

// A list that keeps its items in its own sorted order.
class ComboBox {
 public:
  virtual ~ComboBox() = default;
  virtual void clear() = 0;
  // Adds an item without a position: it takes its place in the sorted order.
  virtual void addItem(TextView item) = 0;
  // Adds the items as addItem would, one after the other, in one change of
  // the list: each after the equal items already there and those given
  // before it. The items need not outlive the call.
  virtual void addItems(std::span<const TextView> items) = 0;
};

class OptionButton {
 public:
  virtual ~OptionButton() = default;
  [[nodiscard]] virtual bool value() const = 0;
};

// Message box styles, as the values the original style numbers carry.
inline constexpr int kMsgCritical = 16;
inline constexpr int kMsgInformation = 64;

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Shows a modal box with one OK button; returns once the user closes it.
  virtual void MsgBox(TextView prompt, int style, TextView title) = 0;
};

// Everything one lookup reaches. The references outlive the lookup.
struct Form1Runtime {
  RecordFiles& files;
  TextBox& Text1;
  TextBox& Text2;
  TextBox& Text3;
  TextBox& Text4;
  ComboBox& Combo1;
  OptionButton& Option1;
  MessageBox& messages;
  Text& marqueetext;
  std::filesystem::path programFolder;  // the data files lie here
};

}  // namespace quillora
