// Whole lookups on the full generated dictionary, each beside its floor:
// the same opens, positioned reads, compares and closes done bare, with no
// controls and no texts. Everything a lookup costs above the floor is the
// program's own work.
//
// One iteration of BM_Lookups looks up "cat" and the word with the largest
// rhyme run, under both options, each three ways (the floor, the real
// window, the window's controls in memory), in rotating orders. So the
// figures that are divided stand side by side in the same run, and no
// lookup is the same word repeated.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "lookup/searches.h"
#include "tests/support/fake_form.h"
#include "ui/form1.h"
#include "ui/lookup_command.h"
#include "ui/qt_controls.h"

namespace quillora {
namespace {

const std::filesystem::path kData = QUILLORA_DATA_DIR;
const std::filesystem::path kWordPath = kData / "WORDLIST.DBS";
const std::filesystem::path kRhymePath = kData / "RHYMELIST.DBS";

using Clock = std::chrono::steady_clock;

// The rhyme key of a stored 59-byte rhymekey: up to and including the first
// blank after the first "1".
std::string RhymeKeyOf(const char* rhymekey) {
  std::size_t p = 0;
  while (p < kRhymekeyWidth && rhymekey[p] != '1') ++p;
  if (p < kRhymekeyWidth) ++p;
  while (p < kRhymekeyWidth && rhymekey[p] != ' ') ++p;
  if (p < kRhymekeyWidth) ++p;
  return std::string(rhymekey, p);
}

std::string TrimmedWord(const char* record) {
  std::string word(record + kWordOffset, kWordWidth);
  word.erase(word.find_last_not_of(' ') + 1);
  word.erase(0, word.find_first_not_of(' '));
  return word;
}

// The word of the word file whose lookup walks the longest rhyme run, found
// from the data files as they stand.
struct LargestRun {
  std::string word;
  std::string key;
  std::size_t length = 0;
};

LargestRun FindLargestRun() {
  const std::string rhymes = testing::ReadBytes(kRhymePath);
  std::unordered_map<std::string, std::size_t> runs;
  for (std::size_t at = 0; at + kRecordLength <= rhymes.size(); at += kRecordLength) {
    // A record's own rhyme key is the key of every lookup whose run holds it.
    ++runs[RhymeKeyOf(rhymes.data() + at + kRhymekeyOffset)];
  }
  const std::string words = testing::ReadBytes(kWordPath);
  LargestRun best;
  for (std::size_t at = 0; at + kRecordLength <= words.size(); at += kRecordLength) {
    const std::string key = RhymeKeyOf(words.data() + at + kRhymekeyOffset);
    const auto run = runs.find(key);
    if (run != runs.end() && run->second > best.length) {
      best = {TrimmedWord(words.data() + at), key, run->second};
    }
  }
  if (best.length == 0) throw std::runtime_error("no word of the word file has rhymes");
  return best;
}

const LargestRun& Largest() {
  static const LargestRun run = FindLargestRun();
  return run;
}

// --- The floor: the whole lookup, bare. ---

int OpenBare(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) throw std::runtime_error("cannot open " + path.string());
  return fd;
}

std::int64_t BareCount(int fd) {
  struct stat st {};
  ::fstat(fd, &st);
  return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(kRecordLength);
}

void BareRead(int fd, std::int64_t number, unsigned char* record) {
  const auto offset = static_cast<off_t>((number - 1) * static_cast<std::int64_t>(kRecordLength));
  if (::pread(fd, record, kRecordLength, offset) != static_cast<ssize_t>(kRecordLength)) {
    throw std::runtime_error("short read");
  }
}

// The words the lookup of `word` takes, counted: the same opens, length
// queries, positioned reads and closes as the program's, with byte compares.
std::size_t FloorLookup(const std::string& word, bool matchSyllables) {
  char key[kWordWidth];
  std::memset(key, ' ', sizeof key);
  for (std::size_t i = 0; i < word.size() && i < kWordWidth; ++i) {
    const char c = word[i];
    key[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  const int words = OpenBare(kWordPath);
  const int rhymes = OpenBare(kRhymePath);
  unsigned char record[kRecordLength];
  bool hit = false;
  std::int64_t low = 1;
  std::int64_t high = BareCount(words);
  while (low <= high) {
    const std::int64_t middle = (low + high) / 2;
    BareRead(words, middle, record);
    char probe[kWordWidth];
    for (std::size_t i = 0; i < kWordWidth; ++i) {
      const unsigned char c = record[kWordOffset + i];
      probe[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    const int order = std::memcmp(probe, key, kWordWidth);
    if (order == 0) {
      hit = true;
      break;
    }
    if (order < 0) low = middle + 1; else high = middle - 1;
  }

  std::size_t taken = 0;
  if (hit) {
    const std::string rhymeKey = RhymeKeyOf(reinterpret_cast<const char*>(record) + kRhymekeyOffset);
    const unsigned char syllables = record[kSyllablesOffset];
    const std::size_t n = rhymeKey.size();
    auto matches = [&] { return std::memcmp(record + kRhymekeyOffset, rhymeKey.data(), n) == 0; };
    const std::int64_t count = BareCount(rhymes);
    low = 1;
    high = count;
    std::int64_t middle = 0;
    bool found = false;
    while (low <= high) {
      middle = (low + high) / 2;
      BareRead(rhymes, middle, record);
      const int order = std::memcmp(record + kRhymekeyOffset, rhymeKey.data(), n);
      if (order == 0) {
        found = true;
        break;
      }
      if (order < 0) low = middle + 1; else high = middle - 1;
    }
    if (found) {
      for (;;) {
        if (middle == 1) {
          middle = 0;
          break;
        }
        --middle;
        BareRead(rhymes, middle, record);
        if (!matches()) break;
      }
      for (;;) {
        ++middle;
        if (middle > count) break;
        BareRead(rhymes, middle, record);
        if (!matches()) break;
        if (!matchSyllables || record[kSyllablesOffset] == syllables) ++taken;
      }
    }
  }
  ::close(words);
  ::close(rhymes);
  return taken;
}

// What the lookup's bisection saves: every record of the rhyme file read in
// order, in large blocks, to find the same run.
std::size_t LinearRhymeScan(const std::string& key, std::vector<unsigned char>& buffer) {
  const int fd = OpenBare(kRhymePath);
  std::size_t matches = 0;
  ssize_t got;
  while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
    for (std::size_t at = 0; at + kRecordLength <= static_cast<std::size_t>(got); at += kRecordLength) {
      matches += std::memcmp(buffer.data() + at + kRhymekeyOffset, key.data(), key.size()) == 0;
    }
  }
  ::close(fd);
  return matches;
}

// --- The program's lookup, in the real window and in memory. ---

class RealWindow {
 public:
  RealWindow() : form_(module_, kData) {
    form_.show();
    QApplication::processEvents();
    text1_ = form_.findChild<QLineEdit*>("Text1");
    option1_ = form_.findChild<QRadioButton*>("Option1");
    option2_ = form_.findChild<QRadioButton*>("Option2");
    combo_ = form_.findChild<QComboBox*>("Combo1");
  }
  void prepare(const std::string& word, bool matchSyllables) {
    text1_->setText(QString::fromStdString(word));
    (matchSyllables ? option1_ : option2_)->setChecked(true);
  }
  void lookup() { form_.Command1_Click(); }
  [[nodiscard]] std::size_t listed() const { return static_cast<std::size_t>(combo_->count()); }

 private:
  Module1 module_;
  Form1 form_;
  QLineEdit* text1_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QComboBox* combo_;
};

// The window's controls in memory over real files: the lookup without Qt.
class InMemoryWindow {
 public:
  void prepare(const std::string& word, bool matchSyllables) {
    t1_.value = testing::T(word);
    option_.chosen = matchSyllables;
  }
  void lookup() { Command1_Click(runtime_); }
  [[nodiscard]] std::size_t listed() const { return combo_.items.size(); }

 private:
  DiskRecordFiles files_;
  testing::FakeTextBox t1_, t2_, t3_, t4_;
  testing::FakeComboBox combo_;
  testing::FakeOptionButton option_;
  testing::RecordingMessageBox messages_;
  Text marquee_;
  Form1Runtime runtime_{files_, t1_, t2_, t3_, t4_, combo_, option_, messages_, marquee_, kData};
};

struct Case {
  std::string name;  // "cat/match", ...
  std::string word;
  bool matchSyllables;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const std::string& word : {std::string("cat"), Largest().word}) {
    const std::string label = word == "cat" ? "cat" : "largest";
    cases.push_back({label + "/match", word, true});
    cases.push_back({label + "/all", word, false});
  }
  return cases;
}

void BM_Lookups(benchmark::State& state) {
  RealWindow real;
  InMemoryWindow memory;
  const std::vector<Case> cases = Cases();
  std::map<std::string, double> seconds;
  auto timed = [&](const std::string& name, auto&& work) {
    const auto start = Clock::now();
    work();
    seconds[name] += std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::size_t rotation = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < cases.size(); ++k) {
      // The first lookup of an iteration finds the caches holding the last
      // one's data, so each case takes its turn at the front.
      const Case& c = cases[(rotation + k) % cases.size()];
      std::size_t floorTaken = 0;
      real.prepare(c.word, c.matchSyllables);
      memory.prepare(c.word, c.matchSyllables);
      const std::array<std::function<void()>, 3> ways = {
          [&] { timed(c.name + "/floor", [&] { floorTaken = FloorLookup(c.word, c.matchSyllables); }); },
          [&] { timed(c.name + "/window", [&] { real.lookup(); }); },
          [&] { timed(c.name + "/memory", [&] { memory.lookup(); }); },
      };
      for (std::size_t i = 0; i < ways.size(); ++i) ways[(rotation + i) % ways.size()]();
      if (real.listed() != floorTaken || memory.listed() != floorTaken) {
        state.SkipWithError("the lookup listed other words than the floor took");
        return;
      }
      // Let the window handle what the lookup queued, outside the timing.
      QApplication::processEvents();
    }
    ++rotation;
  }
  for (const auto& [name, total] : seconds) {
    state.counters[name] = benchmark::Counter(total * 1e6, benchmark::Counter::kAvgIterations);
  }
  state.SetLabel("largest run: \"" + Largest().word + "\", " + std::to_string(Largest().length) +
                 " records");
}
BENCHMARK(BM_Lookups)->Unit(benchmark::kMillisecond);

// The linear scan on its own: its 19 MB would push the lookups' code and
// data out of the caches if it ran between them.
void BM_LinearRhymeScan(benchmark::State& state) {
  std::vector<unsigned char> buffer(kRecordLength * 4096);
  double total = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(LinearRhymeScan(Largest().key, buffer));
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["scan"] = benchmark::Counter(total * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LinearRhymeScan)->Unit(benchmark::kMillisecond);

// One tick of the marquee as Timer1 runs it, on a shown window: the tick
// itself and the label's colour, caption and repaint. A 30,000-character
// text and a 200-character one tick alternately, both at the same position
// within their first 150 characters, so that both labels show the same full
// caption and only the length of the text differs.
void BM_MarqueeTick(benchmark::State& state) {
  Module1 longModule, shortModule;
  Form1 longForm(longModule, kData), shortForm(shortModule, kData);
  longModule.marqueetext = Text(30'000, u'x');
  shortModule.marqueetext = Text(200, u'x');
  for (std::size_t i = 0; i < longModule.marqueetext.size(); i += 7) longModule.marqueetext[i] = u' ';
  for (std::size_t i = 0; i < shortModule.marqueetext.size(); i += 7) shortModule.marqueetext[i] = u' ';
  longForm.show();
  shortForm.show();
  QApplication::processEvents();
  double longSeconds = 0, shortSeconds = 0;
  bool longFirst = true;
  std::int64_t position = 0;
  for (auto _ : state) {
    position = position % 150 + 1;
    longModule.marqueepos = shortModule.marqueepos = position;
    auto tick = [](Form1& form, double& total) {
      const auto start = Clock::now();
      form.Timer1_Timer();
      total += std::chrono::duration<double>(Clock::now() - start).count();
    };
    if (longFirst) {
      tick(longForm, longSeconds);
      tick(shortForm, shortSeconds);
    } else {
      tick(shortForm, shortSeconds);
      tick(longForm, longSeconds);
    }
    longFirst = !longFirst;
  }
  state.counters["tick/30000"] = benchmark::Counter(longSeconds * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["tick/200"] = benchmark::Counter(shortSeconds * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MarqueeTick)->Unit(benchmark::kMicrosecond);

// Keeps every repetition's counters (in microseconds) and prints, at the
// end, the min, median and max of each figure and of each ratio, the ratios
// taken within one repetition.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // With --benchmark_report_aggregates_only only the statistics come
      // here: the medians then stand for the runs.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        for (const auto& [name, counter] : run.counters) medians_[name] = counter.value;
      }
      if (run.run_type != Run::RT_Iteration) continue;
      // Runs of different benchmarks are paired by their repetition.
      const auto index = static_cast<std::size_t>(run.repetition_index);
      if (repetitions_.size() <= index) repetitions_.resize(index + 1);
      for (const auto& [name, counter] : run.counters) repetitions_[index][name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintSummary() {
    if (repetitions_.empty()) repetitions_.push_back(medians_);
    std::printf("\nFigures in microseconds; min / median / max over %s.\n",
                "the repetitions (ratios within each repetition)");
    std::printf("Largest run: \"%s\", %zu records.\n", Largest().word.c_str(), Largest().length);
    std::printf("%-20s %-22s %-22s %-22s\n", "case", "floor", "project", "ratio");
    for (const Case& c : Cases()) {
      for (const char* way : {"window", "memory"}) {
        const std::string project = c.name + "/" + way;
        row(c.name + (std::string(way) == "memory" ? " (mem)" : ""), c.name + "/floor", project);
      }
    }
    std::printf("\n%-40s %s\n", "ratio", "min / median / max");
    ratio("scan / largest/match (window)", "scan", "largest/match/window");
    ratio("scan / largest/all (window)", "scan", "largest/all/window");
    ratio("tick 30000 / tick 200", "tick/30000", "tick/200");
  }

 private:
  struct Spread {
    double min = 0, median = 0, max = 0;
  };
  static Spread Of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return {v.front(), v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2, v.back()};
  }
  [[nodiscard]] std::vector<double> values(const std::string& name) const {
    std::vector<double> out;
    for (const auto& r : repetitions_) {
      if (r.count(name)) out.push_back(r.at(name));
    }
    return out;
  }
  [[nodiscard]] std::vector<double> ratios(const std::string& a, const std::string& b) const {
    std::vector<double> out;
    for (const auto& r : repetitions_) {
      if (r.count(a) && r.count(b) && r.at(b) > 0) out.push_back(r.at(a) / r.at(b));
    }
    return out;
  }
  static std::string Format(Spread s, const char* format) {
    char line[64];
    std::snprintf(line, sizeof line, format, s.min, s.median, s.max);
    return line;
  }
  void row(const std::string& label, const std::string& floor, const std::string& project) const {
    if (values(project).empty()) return;
    std::printf("%-20s %-22s %-22s %-22s\n", label.c_str(),
                Format(Of(values(floor)), "%.0f / %.0f / %.0f").c_str(),
                Format(Of(values(project)), "%.0f / %.0f / %.0f").c_str(),
                Format(Of(ratios(project, floor)), "%.2f / %.2f / %.2f").c_str());
  }
  void ratio(const char* label, const std::string& a, const std::string& b) const {
    if (ratios(a, b).empty()) return;
    std::printf("%-40s %s\n", label, Format(Of(ratios(a, b)), "%.2f / %.2f / %.2f").c_str());
  }

  std::vector<std::map<std::string, double>> repetitions_;
  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace quillora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  quillora::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
