#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "lookup/word_record.h"

namespace quillora {

// The two file numbers under which a lookup holds its data files.
inline constexpr int kWordFile = 1;
inline constexpr int kRhymeFile = 2;

// A data file that exists but cannot be opened or read.
class RecordFileError : public std::runtime_error {
 public:
  RecordFileError(std::filesystem::path path, std::string reason);
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path path_;
  std::string reason_;
};

// Files of 142-byte records, opened by path under a file number and read by
// record number. Nothing is ever written.
class RecordFiles {
 public:
  virtual ~RecordFiles() = default;

  // Opens `path` read-only under `fileNumber` (1 or 2). A missing file opens
  // as an empty one and is never created. Throws RecordFileError when the
  // file exists but cannot be opened.
  virtual void Open(const std::filesystem::path& path, int fileNumber) = 0;

  // The length in bytes of the open file, asked afresh on every call.
  [[nodiscard]] virtual std::int64_t Length(int fileNumber) = 0;

  // Reads the 142 bytes of record `recordNumber` (from 1) into `bytes`.
  // Throws RecordFileError when the bytes cannot be read.
  virtual void GetBytes(int fileNumber, std::int64_t recordNumber, RecordBytes& bytes) = 0;

  // The same read, cut into `record`, replacing all five fields.
  void Get(int fileNumber, std::int64_t recordNumber, WordRecord& record);

  // Closes the file; a number that is not open is left alone.
  virtual void Close(int fileNumber) noexcept = 0;
};

// The number of whole records of an open file: its length divided by 142,
// rounded down, so a trailing partial record is never addressed.
[[nodiscard]] std::int64_t RecordCount(RecordFiles& files, int fileNumber);

// Record files on disk: one positioned read per record, no buffer or cache.
class DiskRecordFiles final : public RecordFiles {
 public:
  DiskRecordFiles() = default;
  ~DiskRecordFiles() override;
  DiskRecordFiles(const DiskRecordFiles&) = delete;
  DiskRecordFiles& operator=(const DiskRecordFiles&) = delete;

  void Open(const std::filesystem::path& path, int fileNumber) override;
  [[nodiscard]] std::int64_t Length(int fileNumber) override;
  void GetBytes(int fileNumber, std::int64_t recordNumber, RecordBytes& bytes) override;
  void Close(int fileNumber) noexcept override;

 private:
  struct Slot {
    bool open = false;
    int fd = -1;  // -1 while open stands for a missing, hence empty, file
    std::filesystem::path path;
  };
  Slot& slot(int fileNumber);
  Slot& openSlot(int fileNumber);

  std::array<Slot, 2> slots_;
};

}  // namespace quillora
