/*
 * Supplies the working parts of the test doubles: recorded messages, small data files, temporary
 * folders and a switch that makes root obey file permissions. FakeForm joins them, so that each
 * recorded message also notes which record files were open. The folder and the permission switch
 * undo their work in destructors that let no error out.
 */
#include "tests/support/fake_form.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace quillora::testing {

void RecordingMessageBox::MsgBox(TextView prompt, int style, TextView title) {
  // The open files are asked for now, because they may be closed by the time a test looks.
  shown.push_back({Text(prompt), style, Text(title), openFiles ? openFiles() : std::vector<int>{}});
}

void WriteDataFile(const std::filesystem::path& path, const std::vector<Entry>& entries,
                   std::size_t extraBytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Entry& e : entries) {
    RecordBytes bytes{};
    // The cast through unsigned char prevents sign extension: byte 0xE9 becomes U+00E9, not
    // U+FFE9.
    const WordRecord record{Text(1, static_cast<char16_t>(static_cast<unsigned char>(e.syllables))),
                            T(e.word), T(e.phonetics), T(e.rhymekey), T(" ")};
    if (!EncodeRecord(record, bytes)) throw std::invalid_argument("entry does not fit: " + e.word);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  out << std::string(extraBytes, 'Z');
  // The stream keeps its error state, so a failed open is caught here too.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillora-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable string.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away the owner's rights, without which the contents could not be
  // removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadBytes(const std::filesystem::path& path) {
  // Opened at the end so that tellg() gives the size. A missing file and an empty one both yield
  // an empty string.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

namespace {

struct Capabilities {
  // Version 3 uses two data blocks of 32 bits per set; pid 0 means the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
};

Capabilities GetCapabilities() {
  Capabilities caps;
  if (::syscall(SYS_capget, &caps.header, caps.data) != 0) throw std::runtime_error("capget failed");
  return caps;
}

void SetCapabilities(Capabilities& caps) {
  if (::syscall(SYS_capset, &caps.header, caps.data) != 0) throw std::runtime_error("capset failed");
}

}  // namespace

ObeyFilePermissions::ObeyFilePermissions() {
  Capabilities caps = GetCapabilities();
  saved_[0] = caps.data[0].effective;
  saved_[1] = caps.data[1].effective;
  // Both capability numbers are below 32, so only the low word changes. The permitted set keeps
  // them, which lets the destructor raise them again.
  caps.data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  SetCapabilities(caps);
}

ObeyFilePermissions::~ObeyFilePermissions() {
  try {
    Capabilities caps = GetCapabilities();
    caps.data[0].effective = saved_[0];
    caps.data[1].effective = saved_[1];
    SetCapabilities(caps);
  } catch (const std::exception&) {
    // A destructor must not throw; raising back capabilities that the
    // permitted set still holds does not fail.
  }
}

std::string Ascii(TextView text) {
  std::string out;
  for (char16_t ch : text) out.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
  return out;
}

FakeForm::FakeForm(std::filesystem::path folder)
    : runtime{counting, Text1, Text2, Text3, Text4, Combo1, Option1,
              messages, marqueetext, std::move(folder)} {
  // The lambda holds this, so the form must stay where it was built.
  messages.openFiles = [this] { return counting.openNow(); };
}

}  // namespace quillora::testing
