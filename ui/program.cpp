/*
 * Finds the program's folder and sequences its windows: Start shows the splash window, whose
 * callback builds the main window on first use.
 */
#include "ui/program.h"

#include <system_error>

namespace quillora {

std::optional<std::filesystem::path> ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) return std::nullopt;
  return program.parent_path();
}

Program::Program(std::filesystem::path programFolder, MessageBox* messages)
    : programFolder_(std::move(programFolder)), messages_(messages) {}

Program::~Program() {
  // A QPointer turns null once its window is destroyed elsewhere, so neither delete can reach a
  // window already gone.
  delete splash_.data();
  delete form1_.data();
}

void Program::Start() {
  splash_ = new frmSplash([this] { ShowForm1(); });
  splash_->show();
  splash_->activateWindow();
}

void Program::ShowForm1() {
  if (form1_ == nullptr) form1_ = new Form1(module_, programFolder_, messages_);
  form1_->show();
  form1_->activateWindow();
}

}  // namespace quillora
