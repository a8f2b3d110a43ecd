// quillora_build_dictionary INPUT OUTDIR
//
// Builds WORDLIST.DBS and RHYMELIST.DBS in OUTDIR from INPUT, a pronouncing
// dictionary in the plain CMUdict text format (UTF-8).
#include <cstdio>
#include <string>

#include "tools/dictionary_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT.txt OUTDIR\n", argc > 0 ? argv[0] : "quillora_build_dictionary");
    return 2;
  }
  std::string summary;
  std::string error;
  if (!quillora::builder::BuildDictionaryFiles(argv[1], argv[2], summary, error)) {
    std::fprintf(stderr, "quillora_build_dictionary: error: %s\n", error.c_str());
    return 1;
  }
  std::printf("quillora_build_dictionary: %s\n", summary.c_str());
  return 0;
}
