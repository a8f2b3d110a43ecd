#include "ui/lookup_command.h"

#include "lookup/searches.h"

namespace quillora {
namespace {

void ReportFileError(Form1Runtime& form, const RecordFileError& error) {
  const Text message = u"Quillora could not read its dictionary file\n" +
                       ShownName(error.path().native()) + u"\n\n" + FromUtf8(error.reason()) + u".";
  form.messages.MsgBox(message, kMsgCritical, u"Dictionary File Error");
}

// Closes both data files however the lookup ends.
class OpenDataFiles {
 public:
  explicit OpenDataFiles(RecordFiles& files) : files_(files) {}
  ~OpenDataFiles() {
    files_.Close(kWordFile);
    files_.Close(kRhymeFile);
  }
  OpenDataFiles(const OpenDataFiles&) = delete;
  OpenDataFiles& operator=(const OpenDataFiles&) = delete;

 private:
  RecordFiles& files_;
};

}  // namespace

void Command1_Click(Form1Runtime& form) {
  const std::filesystem::path folder = form.programFolder;
  try {
    OpenDataFiles open(form.files);
    form.files.Open(folder / "WORDLIST.DBS", kWordFile);
    form.files.Open(folder / "RHYMELIST.DBS", kRhymeFile);

    if (form.Text1.text().empty()) {
      form.messages.MsgBox(u"Please Enter A Word", kMsgInformation, u"Search Word Required");
      return;
    }
    {
      Text wordKey = UCase(form.Text1.text());
      Binary_Search(form, wordKey);
    }
    if (form.Text2.text().empty()) return;
    const Text rhymeKey = Get_Rhyme_Key(form.Text4.text());
    Rhyme_Search(form, rhymeKey);
  } catch (const RecordFileError& error) {
    // The files are closed by now; the box is shown with none held open.
    ReportFileError(form, error);
  }
}

void Text1_KeyPress(Form1Runtime& form, std::int16_t& KeyAscii) {
  if (KeyAscii == 13) Command1_Click(form);
}

}  // namespace quillora
