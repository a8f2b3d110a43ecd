#include "lookup/searches.h"

#include <utility>
#include <vector>

namespace quillora {

void Binary_Search(Form1Runtime& form, Text& searchelement) {
  while (searchelement.size() < kWordWidth) searchelement.push_back(u' ');

  // Whole 64-bit numbers with high at the whole part of the record count
  // take exactly the passes that the fractional count would. Each pass
  // compares the record's upper-cased word as it reads; only the hit is
  // decoded.
  RecordBytes record;
  std::int64_t low = 1;
  std::int64_t high = RecordCount(form.files, kWordFile);
  for (;;) {
    if (low > high) {
      form.marqueetext = kNotFoundBanner;
      form.Text1.setText(Text());
      form.Text2.setText(Text());
      form.Text3.setText(Text());
      return;
    }
    const std::int64_t middle = (low + high) / 2;
    form.files.GetBytes(kWordFile, middle, record);
    const int order = CompareUpperWord(record, searchelement);
    if (order == 0) break;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }

  form.Text1.setText(DecodeField(record, kWordOffset, kWordWidth));
  form.Text2.setText(DecodeField(record, kPhoneticsOffset, kPhoneticsWidth));
  form.Text3.setText(DecodeField(record, kSyllablesOffset, kSyllablesWidth));
  form.Text4.setText(DecodeField(record, kRhymekeyOffset, kRhymekeyWidth));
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
  // The empty key would be the prefix of every record, and the walk back
  // would run off the file's start. The lookup command never cuts one, but
  // the search is called with whatever it is given: it ends as the miss.
  if (searchelement.empty()) {
    form.marqueetext = kRhymeNotFoundBanner;
    return;
  }

  const std::int64_t count = RecordCount(form.files, kRhymeFile);
  RecordBytes record;
  std::int64_t low = 1;
  std::int64_t high = count;
  std::int64_t middle = 0;
  // Reads record `number` and compares its prefix with the key.
  auto read = [&](std::int64_t number) {
    form.files.GetBytes(kRhymeFile, number, record);
    return CompareRhymekeyPrefix(record, searchelement);
  };

  for (;;) {
    if (low > high) {
      form.marqueetext = kRhymeNotFoundBanner;
      return;
    }
    middle = (low + high) / 2;
    const int order = read(middle);
    if (order == 0) break;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }

  // Walk back to the record before the run (0 when it starts at record 1).
  for (;;) {
    if (middle == 1) {
      middle = 0;
      break;
    }
    --middle;
    if (read(middle) != 0) break;
  }

  // Walk forward over the run. The filter sees the same option and Text3
  // throughout a call, so both are read once. The words taken are written
  // into a marquee text of this call's own, and shown after the walk, so
  // that a read that fails halfway leaves the window as it was rather than
  // half filled.
  const bool matchSyllables = form.Option1.value();
  const Text syllables = matchSyllables ? form.Text3.text() : Text();
  Text marquee = kRhymeLeadIn;
  std::vector<std::pair<std::size_t, std::size_t>> taken;  // start and length in marquee
  for (;;) {
    ++middle;
    if (middle > count) break;
    if (read(middle) != 0) break;
    if (!matchSyllables || CompareSyllables(record, syllables) == 0) {
      const std::size_t start = marquee.size();
      AppendTrimmedWord(record, marquee);
      taken.emplace_back(start, marquee.size() - start);
      marquee.push_back(u' ');
    }
  }

  std::vector<TextView> words;
  words.reserve(taken.size());
  for (const auto& [start, length] : taken) words.emplace_back(marquee.data() + start, length);
  form.Combo1.clear();
  form.Combo1.addItems(words);
  form.marqueetext = std::move(marquee);
}

}  // namespace quillora
