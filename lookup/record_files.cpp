#include "lookup/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace quillora {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

}  // namespace

RecordFileError::RecordFileError(std::filesystem::path path, std::string reason)
    : std::runtime_error(path.string() + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

std::int64_t RecordCount(RecordFiles& files, int fileNumber) {
  return files.Length(fileNumber) / static_cast<std::int64_t>(kRecordLength);
}

DiskRecordFiles::~DiskRecordFiles() {
  Close(kWordFile);
  Close(kRhymeFile);
}

DiskRecordFiles::Slot& DiskRecordFiles::slot(int fileNumber) {
  if (fileNumber < 1 || fileNumber > static_cast<int>(slots_.size())) {
    throw std::out_of_range("bad file number " + std::to_string(fileNumber));
  }
  return slots_[static_cast<std::size_t>(fileNumber - 1)];
}

DiskRecordFiles::Slot& DiskRecordFiles::openSlot(int fileNumber) {
  Slot& s = slot(fileNumber);
  if (!s.open) throw std::logic_error("file number " + std::to_string(fileNumber) + " is not open");
  return s;
}

void DiskRecordFiles::Open(const std::filesystem::path& path, int fileNumber) {
  Slot& s = slot(fileNumber);
  if (s.open) throw std::logic_error("file number " + std::to_string(fileNumber) + " is already open");

  // O_NONBLOCK keeps a FIFO put in the file's place from hanging the window;
  // anything but a regular file is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error != ENOENT) throw RecordFileError(path, ErrnoText(error));
  } else {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int error = errno;
      ::close(fd);
      throw RecordFileError(path, ErrnoText(error));
    }
    if (!S_ISREG(st.st_mode)) {
      ::close(fd);
      throw RecordFileError(path, S_ISDIR(st.st_mode) ? ErrnoText(EISDIR) : "Not a regular file");
    }
  }
  s.open = true;
  s.fd = fd;
  s.path = path;
}

std::int64_t DiskRecordFiles::Length(int fileNumber) {
  Slot& s = openSlot(fileNumber);
  if (s.fd < 0) return 0;
  struct stat st {};
  if (::fstat(s.fd, &st) != 0) throw RecordFileError(s.path, ErrnoText(errno));
  return static_cast<std::int64_t>(st.st_size);
}

void RecordFiles::Get(int fileNumber, std::int64_t recordNumber, WordRecord& record) {
  RecordBytes bytes;
  GetBytes(fileNumber, recordNumber, bytes);
  DecodeRecord(bytes, record);
}

void DiskRecordFiles::GetBytes(int fileNumber, std::int64_t recordNumber, RecordBytes& bytes) {
  Slot& s = openSlot(fileNumber);
  if (recordNumber < 1) throw std::out_of_range("bad record number " + std::to_string(recordNumber));
  std::size_t done = 0;
  const auto offset = static_cast<off_t>((recordNumber - 1) * static_cast<std::int64_t>(kRecordLength));
  while (s.fd >= 0 && done < bytes.size()) {
    const ssize_t got = ::pread(s.fd, bytes.data() + done, bytes.size() - done,
                                offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw RecordFileError(s.path, ErrnoText(errno));
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (done < bytes.size()) {
    // The searches only ask for whole records, so the file shrank under us.
    throw RecordFileError(s.path, "Record " + std::to_string(recordNumber) +
                                      " lies past the end of the file");
  }
}

void DiskRecordFiles::Close(int fileNumber) noexcept {
  if (fileNumber < 1 || fileNumber > static_cast<int>(slots_.size())) return;
  Slot& s = slots_[static_cast<std::size_t>(fileNumber - 1)];
  if (s.fd >= 0) ::close(s.fd);
  s = Slot{};
}

}  // namespace quillora
