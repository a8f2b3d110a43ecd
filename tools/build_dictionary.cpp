// quillora_build_dictionary CMUDICT WORDLIST OUTDIR
//
// Builds WORDLIST.DBS and RHYMELIST.DBS in OUTDIR from CMUDICT, a
// pronouncing dictionary in the plain CMUdict text format, and WORDLIST, the
// words that may be listed as rhymes, one a line (both UTF-8).
#include <cstdio>
#include <string>

#include "tools/dictionary_builder.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CMUDICT.txt WORDLIST.txt OUTDIR\n",
                 argc > 0 ? argv[0] : "quillora_build_dictionary");
    return 2;
  }
  std::string summary;
  std::string error;
  if (!quillora::builder::BuildDictionaryFiles(argv[1], argv[2], argv[3], summary, error)) {
    std::fprintf(stderr, "quillora_build_dictionary: error: %s\n", error.c_str());
    return 1;
  }
  std::printf("quillora_build_dictionary: %s\n", summary.c_str());
  return 0;
}
