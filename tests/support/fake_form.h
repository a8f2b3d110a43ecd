#pragma once

// In-memory stand-ins for the main window's controls, a message box that
// records instead of showing, record files that count their reads, and a
// writer of small data files.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "lookup/record_files.h"
#include "lookup/runtime.h"
#include "lookup/word_record.h"

namespace quillora::testing {

class FakeTextBox final : public TextBox {
 public:
  explicit FakeTextBox(Text initial = Text()) : value(std::move(initial)) {}
  [[nodiscard]] Text text() const override { return value; }
  void setText(TextView text) override { value = Text(text); }
  Text value;
};

// Sorted by character code, equal items in the order added.
class FakeComboBox final : public ComboBox {
 public:
  void clear() override { items.clear(); }
  void addItem(TextView item) override {
    items.insert(std::upper_bound(items.begin(), items.end(), item), Text(item));
  }
  // The batch sorted on its own, then merged after the equal items already
  // there, as the window's list does.
  void addItems(std::span<const TextView> batch) override {
    std::vector<TextView> sorted(batch.begin(), batch.end());
    std::stable_sort(sorted.begin(), sorted.end());
    const auto old = static_cast<std::ptrdiff_t>(items.size());
    items.insert(items.end(), sorted.begin(), sorted.end());
    std::inplace_merge(items.begin(), items.begin() + old, items.end());
    ++batches;
  }
  std::vector<Text> items;
  int batches = 0;  // calls of addItems
};

class FakeOptionButton final : public OptionButton {
 public:
  [[nodiscard]] bool value() const override { return chosen; }
  bool chosen = true;
};

struct ShownMessage {
  Text prompt;
  int style;
  Text title;
  std::vector<int> openFiles;  // file numbers open while it was shown
};

class RecordingMessageBox final : public MessageBox {
 public:
  void MsgBox(TextView prompt, int style, TextView title) override;
  std::vector<ShownMessage> shown;
  std::function<std::vector<int>()> openFiles;
};

// Passes every call on to real files and writes down what was asked.
class CountingRecordFiles final : public RecordFiles {
 public:
  struct Call {
    char what;  // 'O'pen, 'L'ength, 'G'et, 'C'lose
    int fileNumber;
    std::int64_t recordNumber;
  };

  void Open(const std::filesystem::path& path, int fileNumber) override {
    calls.push_back({'O', fileNumber, 0});
    inner.Open(path, fileNumber);
    open[fileNumber] = true;
  }
  std::int64_t Length(int fileNumber) override {
    calls.push_back({'L', fileNumber, 0});
    return inner.Length(fileNumber);
  }
  void GetBytes(int fileNumber, std::int64_t recordNumber, RecordBytes& bytes) override {
    calls.push_back({'G', fileNumber, recordNumber});
    if (failOnRead > 0 && static_cast<int>(reads(1).size() + reads(2).size()) == failOnRead) {
      throw RecordFileError("INJECTED.DBS", "Input/output error");
    }
    inner.GetBytes(fileNumber, recordNumber, bytes);
  }
  void Close(int fileNumber) noexcept override {
    calls.push_back({'C', fileNumber, 0});
    inner.Close(fileNumber);
    if (fileNumber >= 0 && fileNumber < 3) open[fileNumber] = false;
  }

  [[nodiscard]] std::vector<std::int64_t> reads(int fileNumber) const {
    std::vector<std::int64_t> numbers;
    for (const Call& c : calls) {
      if (c.what == 'G' && c.fileNumber == fileNumber) numbers.push_back(c.recordNumber);
    }
    return numbers;
  }
  [[nodiscard]] std::vector<int> openNow() const {
    std::vector<int> numbers;
    for (int n = 1; n <= 2; ++n) {
      if (open[n]) numbers.push_back(n);
    }
    return numbers;
  }
  [[nodiscard]] std::string trace() const {
    std::string out;
    for (const Call& c : calls) {
      if (c.what != 'G') out += std::string(1, c.what) + std::to_string(c.fileNumber) + ' ';
    }
    return out;
  }

  DiskRecordFiles inner;
  std::vector<Call> calls;
  bool open[3] = {false, false, false};
  int failOnRead = 0;  // when positive, that read (counted from 1) fails
};

// A word-file or rhyme-file entry; fields are padded when written.
struct Entry {
  std::string word;
  std::string rhymekey;
  char syllables = '1';
  std::string phonetics = "PH";
};

// Writes `entries` as 142-byte records, then `extraBytes` bytes of a
// partial record, so the file's length need not be a multiple of 142.
void WriteDataFile(const std::filesystem::path& path, const std::vector<Entry>& entries,
                   std::size_t extraBytes = 0);

// A temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

[[nodiscard]] std::string ReadBytes(const std::filesystem::path& path);

// While alive, the calling thread is held to file permissions even when it
// runs as root: it drops the two capabilities that override them from its
// effective set, and takes them back at the end. A file made unreadable with
// chmod then cannot be opened by anyone.
class ObeyFilePermissions {
 public:
  ObeyFilePermissions();
  ~ObeyFilePermissions();
  ObeyFilePermissions(const ObeyFilePermissions&) = delete;
  ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

 private:
  std::uint32_t saved_[2] = {0, 0};  // the effective sets, low and high words
};

[[nodiscard]] inline Text T(const std::string& ascii) { return Text(ascii.begin(), ascii.end()); }
[[nodiscard]] std::string Ascii(TextView text);

// The main window's controls and state, in memory.
struct FakeForm {
  explicit FakeForm(std::filesystem::path folder = {});

  RecordFiles& files() { return counting; }

  CountingRecordFiles counting;
  FakeTextBox Text1, Text2, Text3, Text4{T("Text4")};
  FakeComboBox Combo1;
  FakeOptionButton Option1;
  RecordingMessageBox messages;
  Text marqueetext;
  Form1Runtime runtime;
};

}  // namespace quillora::testing
