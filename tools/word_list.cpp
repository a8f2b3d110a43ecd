#include "tools/word_list.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quillora::builder {
namespace {

// After these words "'s" is is, has or us; after any other word it is the
// possessive, which a songwriter never needs as a rhyme of its own.
constexpr std::array<TextView, 24> kContractedIs = {
    u"HE",       u"SHE",       u"IT",        u"THAT",     u"WHAT",      u"WHO",
    u"WHERE",    u"THERE",     u"HERE",      u"HOW",      u"WHEN",      u"WHY",
    u"LET",      u"EVERYBODY", u"EVERYONE",  u"EVERYTHING", u"SOMEBODY", u"SOMEONE",
    u"SOMETHING", u"NOBODY",   u"NOTHING",   u"ANYBODY",  u"ANYONE",    u"ANYTHING",
};

// Endings that only ever contract a word: am, are, have, will, would or had.
constexpr std::array<TextView, 5> kClitics = {u"'M", u"'RE", u"'VE", u"'LL", u"'D"};

}  // namespace

WordList WordList::Parse(std::string_view utf8_text) {
  constexpr TextView kBlanks = u" \t\r\n\v\f";
  WordList list;
  const Text text = FromUtf8(utf8_text);
  const TextView view = text;
  for (std::size_t start = view.find_first_not_of(kBlanks); start != TextView::npos;) {
    const std::size_t end = std::min(view.find_first_of(kBlanks, start), view.size());
    list.words_.insert(UCase(view.substr(start, end - start)));
    start = view.find_first_not_of(kBlanks, end);
  }
  return list;
}

bool WordList::Holds(TextView word) const { return HoldsUpper(UCase(word)); }

bool WordList::HoldsUpper(TextView word) const { return words_.contains(Text(word)); }

Listing WordList::Judge(TextView spelling) const {
  const Text word = UCase(spelling);
  const TextView w = word;
  // Lists hold abbreviations and letters as words of their own.
  if (w.find(u'.') != TextView::npos) return Listing::kAbbreviation;
  if (w.size() == 1 && w != u"A" && w != u"I") return Listing::kSpelledLetter;

  auto listed = [this](TextView part) {
    return HoldsUpper(part) ? Listing::kListed : Listing::kUnlisted;
  };
  // Word lists hold no apostrophes: a contraction stands on the word before it.
  if (w.ends_with(u'\'')) return Listing::kPossessive;
  if (w.ends_with(u"'S")) {
    const TextView stem = w.substr(0, w.size() - 2);
    if (std::find(kContractedIs.begin(), kContractedIs.end(), stem) == kContractedIs.end()) {
      return Listing::kPossessive;
    }
    return listed(stem);
  }
  if (w.ends_with(u"N'T")) return Listing::kListed;
  for (TextView clitic : kClitics) {
    if (w.size() > clitic.size() && w.ends_with(clitic)) {
      return listed(w.substr(0, w.size() - clitic.size()));
    }
  }
  if (w.size() > 2 && w.front() == u'\'' && w.find(u'\'', 1) == TextView::npos) {
    return listed(w.substr(1));
  }

  // Lists hold no hyphens either: a hyphenated spelling stands on its parts.
  if (w.find(u'-') != TextView::npos) {
    Text joined;
    std::copy_if(w.begin(), w.end(), std::back_inserter(joined), [](char16_t ch) { return ch != u'-'; });
    if (HoldsUpper(joined)) return Listing::kHyphenTwin;
    if (HoldsUpper(w)) return Listing::kListed;
    for (std::size_t start = 0;;) {
      const std::size_t hyphen = std::min(w.find(u'-', start), w.size());
      if (hyphen == start || !HoldsUpper(w.substr(start, hyphen - start))) return Listing::kUnlisted;
      if (hyphen == w.size()) return Listing::kListed;
      start = hyphen + 1;
    }
  }
  return listed(w);
}

}  // namespace quillora::builder
