#include "tools/cmudict.h"

#include <algorithm>
#include <limits>

namespace quillora::builder {
namespace {

bool IsBlank(char16_t ch) { return ch == u' ' || ch == u'\t' || ch == u'\v' || ch == u'\f'; }
bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

std::vector<TextView> Tokens(TextView line) {
  std::vector<TextView> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

// Splits a trailing "(digits)" off `token`; a token that is nothing but the
// marker is a word of its own.
Entry WordOf(TextView token) {
  Entry entry;
  entry.word = Text(token);
  if (token.size() < 4 || token.back() != u')') return entry;
  const std::size_t open = token.rfind(u'(');
  if (open == TextView::npos || open == 0 || open + 2 >= token.size()) return entry;
  std::uint64_t number = 0;
  for (std::size_t i = open + 1; i + 1 < token.size(); ++i) {
    if (!IsDigit(token[i])) return entry;
    const std::uint64_t digit = token[i] - u'0';
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    number = number > (kMax - digit) / 10 ? kMax : number * 10 + digit;
  }
  entry.word = Text(token.substr(0, open));
  entry.has_variant = true;
  entry.variant = number;
  return entry;
}

}  // namespace

std::vector<Entry> ParseCmudict(std::string_view utf8_text) {
  std::vector<Entry> entries;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    std::size_t end = utf8_text.find('\n', pos);
    if (end == std::string_view::npos) end = utf8_text.size();
    std::string_view raw = utf8_text.substr(pos, end - pos);
    pos = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    const Text line = FromUtf8(raw);
    const std::vector<TextView> tokens = Tokens(line);
    if (tokens.empty()) continue;
    if (tokens[0].starts_with(u";;;") || tokens[0] == u"#") continue;

    Entry entry = WordOf(tokens[0]);
    for (std::size_t i = 1; i < tokens.size() && tokens[i][0] != u'#'; ++i) {
      entry.phones.emplace_back(tokens[i]);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool IsVowel(TextView phone) {
  return !phone.empty() && (phone.back() == u'0' || phone.back() == u'1' || phone.back() == u'2');
}
bool IsStressed(TextView phone) {
  return !phone.empty() && (phone.back() == u'1' || phone.back() == u'2');
}

bool HasStress(const std::vector<Text>& phones) {
  return std::any_of(phones.begin(), phones.end(), IsStressed);
}

}  // namespace quillora::builder
