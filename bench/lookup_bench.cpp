// Lookups on the full generated dictionary, each beside what it is measured
// against: the word search against bare positioned reads of the same records,
// the whole lookup of the largest rhyme run against a linear scan.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cstring>
#include <map>
#include <vector>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"
#include "ui/form1.h"
#include "ui/qt_controls.h"

namespace quillora {
namespace {

const std::filesystem::path kData = QUILLORA_DATA_DIR;

// The word search alone, both files open, nothing shown on a window.
struct SearchOnly {
  SearchOnly() {
    files.Open(kData / "WORDLIST.DBS", kWordFile);
    files.Open(kData / "RHYMELIST.DBS", kRhymeFile);
  }
  // Real files without a read counter; the controls in memory.
  DiskRecordFiles files;
  testing::FakeTextBox t1, t2, t3, t4;
  testing::FakeComboBox combo;
  testing::FakeOptionButton option;
  testing::RecordingMessageBox messages;
  Text marquee;
  Form1Runtime runtime{files, t1, t2, t3, t4, combo, option, messages, marquee, kData};
};

void BM_BinarySearch(benchmark::State& state, const char* word) {
  SearchOnly s;
  for (auto _ : state) {
    Text key = UCase(Text(word, word + std::strlen(word)));
    Binary_Search(s.runtime, key);
    benchmark::DoNotOptimize(s.t2.value);
  }
}
BENCHMARK_CAPTURE(BM_BinarySearch, cat_hit, "cat");
BENCHMARK_CAPTURE(BM_BinarySearch, miss, "qzxv");

// The floor under the search for "cat": the same positioned reads, with a
// byte compare of the word field and nothing else.
void BM_FloorPread(benchmark::State& state) {
  const int fd = ::open((kData / "WORDLIST.DBS").c_str(), O_RDONLY);
  const off_t length = ::lseek(fd, 0, SEEK_END);
  char key[kWordWidth];
  std::memset(key, ' ', sizeof key);
  std::memcpy(key, "CAT", 3);
  for (auto _ : state) {
    std::int64_t low = 1;
    std::int64_t high = length / static_cast<off_t>(kRecordLength);
    unsigned char record[kRecordLength];
    while (low <= high) {
      const std::int64_t middle = (low + high) / 2;
      if (::pread(fd, record, sizeof record, (middle - 1) * static_cast<off_t>(kRecordLength)) != sizeof record) break;
      // The word file stores lower case; the floor compares upper case.
      char probe[kWordWidth];
      for (std::size_t i = 0; i < kWordWidth; ++i) {
        const unsigned char c = record[kWordOffset + i];
        probe[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
      }
      const int order = std::memcmp(probe, key, kWordWidth);
      if (order == 0) break;
      if (order < 0) low = middle + 1; else high = middle - 1;
    }
    benchmark::DoNotOptimize(record);
  }
  ::close(fd);
}
BENCHMARK(BM_FloorPread);

// A whole lookup through the real window: open, search, rhymes into the
// real combo box and the marquee text, close.
void BM_WholeLookup(benchmark::State& state, const char* word, bool matchSyllables) {
  Module1 module;
  Form1 form(module, kData);
  auto* text1 = form.findChild<QLineEdit*>("Text1");
  form.findChild<QRadioButton*>(matchSyllables ? "Option1" : "Option2")->setChecked(true);
  auto* combo = form.findChild<QComboBox*>("Combo1");
  for (auto _ : state) {
    text1->setText(QString::fromLatin1(word));
    form.Command1_Click();
  }
  state.counters["rhymes"] = combo->count();
}
BENCHMARK_CAPTURE(BM_WholeLookup, nation_match_syllables, "nation", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeLookup, nation_all, "nation", false)->Unit(benchmark::kMillisecond);

// What the lookup's bisection saves: every record of the rhyme file read in
// order, in large blocks, to find the same run.
void BM_LinearRhymeScan(benchmark::State& state) {
  const char key[] = "N AH0 SH EY1 ";
  const std::size_t n = sizeof key - 1;
  std::vector<unsigned char> buffer(kRecordLength * 4096);
  for (auto _ : state) {
    const int fd = ::open((kData / "RHYMELIST.DBS").c_str(), O_RDONLY);
    std::size_t matches = 0;
    ssize_t got;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
      for (std::size_t at = 0; at + kRecordLength <= static_cast<std::size_t>(got); at += kRecordLength) {
        matches += std::memcmp(buffer.data() + at + kRhymekeyOffset, key, n) == 0;
      }
    }
    ::close(fd);
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(BM_LinearRhymeScan)->Unit(benchmark::kMillisecond);

// Remembers each result so that the ratios can be printed at the end: the
// median when the runs are repeated (--benchmark_repetitions), else the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) {
        seconds[run.run_name.str()] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace
}  // namespace quillora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  quillora::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& s = reporter.seconds;
  auto ratio = [&](const char* a, const char* b) {
    if (s.count(a) && s.count(b)) std::printf("%-60s %8.2fx\n", (std::string(a) + " / " + b).c_str(), s[a] / s[b]);
  };
  std::printf("\n");
  ratio("BM_BinarySearch/cat_hit", "BM_FloorPread");
  ratio("BM_LinearRhymeScan", "BM_WholeLookup/nation_match_syllables");
  ratio("BM_LinearRhymeScan", "BM_WholeLookup/nation_all");
  benchmark::Shutdown();
  return 0;
}
