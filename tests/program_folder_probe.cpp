// Prints the program folder that Quillora would take, as raw bytes, or
// nothing and exit status 1 when it finds none: the folder tests copy this
// file into folders of awkward names and run it from elsewhere.
#include <cstdio>

#include "ui/program.h"

int main() {
  const auto folder = quillora::ProgramFolder();
  if (!folder) return 1;
  std::fwrite(folder->native().data(), 1, folder->native().size(), stdout);
  return 0;
}
