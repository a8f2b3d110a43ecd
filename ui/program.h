#pragma once

#include <QPointer>
#include <filesystem>
#include <optional>

#include "lookup/runtime.h"
#include "ui/form1.h"
#include "ui/frm_splash.h"
#include "ui/module1.h"

namespace quillora {

// The folder of the running program's file, from the kernel's link to it
// as raw bytes (whatever their encoding), with links resolved; nothing when
// the link cannot be read. Never the working folder.
[[nodiscard]] std::optional<std::filesystem::path> ProgramFolder();

// The program's windows and state: it starts on the splash window and
// loads the main window only when the splash window hands over.
class Program {
 public:
  // `messages` replaces the real message box of the main window when given.
  explicit Program(std::filesystem::path programFolder, MessageBox* messages = nullptr);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Loads and shows the splash window, and nothing else.
  void Start();

  // The windows while they are loaded; null otherwise.
  [[nodiscard]] frmSplash* splash() const { return splash_; }
  [[nodiscard]] Form1* form1() const { return form1_; }
  [[nodiscard]] Module1& module() { return module_; }

 private:
  void ShowForm1();

  std::filesystem::path programFolder_;
  MessageBox* messages_;
  Module1 module_;
  QPointer<frmSplash> splash_;
  QPointer<Form1> form1_;
};

}  // namespace quillora
