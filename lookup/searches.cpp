#include "lookup/searches.h"

#include <vector>

namespace quillora {

void Binary_Search(Form1Runtime& form, Text& searchelement) {
  while (searchelement.size() < kWordWidth) searchelement.push_back(u' ');

  // Whole 64-bit numbers with high at the whole part of the record count
  // take exactly the passes that the fractional count would.
  WordRecord record;
  Text probe;
  std::int64_t low = 1;
  std::int64_t high = RecordCount(form.files, kWordFile);
  while (probe != searchelement) {
    if (low > high) {
      form.marqueetext = kNotFoundBanner;
      form.Text1.setText(Text());
      form.Text2.setText(Text());
      form.Text3.setText(Text());
      return;
    }
    const std::int64_t middle = (low + high) / 2;
    form.files.Get(kWordFile, middle, record);
    UCaseInto(record.word, probe);
    if (probe < searchelement) {
      low = middle + 1;
    } else if (probe > searchelement) {
      high = middle - 1;
    }
  }

  form.Text1.setText(record.word);
  form.Text2.setText(record.phonetics);
  form.Text3.setText(record.syllables);
  form.Text4.setText(record.rhymekey);
}

Text Get_Rhyme_Key(TextView text) {
  std::size_t p = 0;
  while (p < text.size() && text[p] != u'1') ++p;   // p + 1 is the "1"
  if (p < text.size()) ++p;
  while (p < text.size() && text[p] != u' ') ++p;   // p + 1 is the blank
  if (p < text.size()) ++p;
  return Left(text, p);
}

void Rhyme_Search(Form1Runtime& form, const Text& searchelement) {
  const std::size_t n = searchelement.size();
  const std::int64_t count = RecordCount(form.files, kRhymeFile);
  WordRecord record;
  Text probe;
  std::int64_t low = 1;
  std::int64_t high = count;
  std::int64_t middle = 0;
  auto read = [&](std::int64_t number) {
    form.files.Get(kRhymeFile, number, record);
    probe.assign(record.rhymekey, 0, n);
  };

  while (probe != searchelement) {
    if (low > high) {
      form.marqueetext = kRhymeNotFoundBanner;
      return;
    }
    middle = (low + high) / 2;
    read(middle);
    if (probe < searchelement) {
      low = middle + 1;
    } else if (probe > searchelement) {
      high = middle - 1;
    }
  }

  // Walk back to the record before the run (0 when it starts at record 1).
  while (probe == searchelement) {
    if (middle == 1) {
      middle = 0;
      break;
    }
    --middle;
    read(middle);
  }

  // Walk forward over the run. The words taken are gathered first and shown
  // after the walk, so that a read that fails halfway leaves the window as
  // it was rather than half filled.
  std::vector<Text> taken;
  std::size_t takenLength = 0;
  for (;;) {
    ++middle;
    if (middle > count) break;
    read(middle);
    if (probe != searchelement) break;
    if (!form.Option1.value() || form.Text3.text() == record.syllables) {
      taken.push_back(Trim(record.word));
      takenLength += taken.back().size() + 1;
    }
  }

  form.marqueetext = kRhymeLeadIn;
  form.Combo1.clear();
  form.marqueetext.reserve(kRhymeLeadIn.size() + takenLength);
  for (const Text& word : taken) {
    form.Combo1.addItem(word);
    form.marqueetext += word;
    form.marqueetext += u' ';
  }
}

}  // namespace quillora
