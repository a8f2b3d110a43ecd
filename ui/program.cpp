#include "ui/program.h"

namespace quillora {

Program::Program(std::filesystem::path programFolder, MessageBox* messages)
    : programFolder_(std::move(programFolder)), messages_(messages) {}

Program::~Program() {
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
