#include <gtest/gtest.h>

#include "lookup/text.h"
#include "lookup/word_record.h"
#include "tests/support/fake_form.h"

namespace quillora {
namespace {

using testing::T;

TEST(Text, UpperCaseKeepsLengthAndMapsOneToOne) {
  const struct {
    Text in;
    Text out;
  } cases[] = {
      {u"cat", u"CAT"},
      {u"O'Neil-2 x", u"O'NEIL-2 X"},
      {u"\u00e9t\u00e9", u"\u00c9T\u00c9"},      // e acute
      {u"stra\u00dfe", u"STRA\u00dfE"},          // sharp s stays
      {u"\u00ff\u0161\u0153\u017e", u"\u0178\u0160\u0152\u017d"},
      {u"\u00f7\u00b5", u"\u00f7\u00b5"},        // division sign, micro sign
      {u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UCase(c.in), c.out) << testing::Ascii(c.in);
    EXPECT_EQ(UCase(c.in).size(), c.in.size());
  }
}

TEST(Text, ShownNameKeepsEveryByteReadable) {
  const struct {
    std::string bytes;
    Text shown;
  } cases[] = {
      {"/home/ann/Quillora", u"/home/ann/Quillora"},
      {"/opt/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", u"/opt/caf\u00e9 \u20ac \U0001F3B5"},
      {"/opt/lat\xe9 baddata", u"/opt/lat\\xE9 baddata"},     // Latin-1
      {"a\xc3", u"a\\xC3"},                                      // cut short
      {"\xc0\xaf\xe0\x80\xaf", u"\\xC0\\xAF\\xE0\\x80\\xAF"},  // overlong forms
      {"\xed\xa0\x80", u"\\xED\\xA0\\x80"},                // a surrogate
      {"\xf4\x90\x80\x80", u"\\xF4\\x90\\x80\\x80"},    // past U+10FFFF
      {"line\nbreak\x7f", u"line\\x0Abreak\\x7F"},            // control characters
  };
  for (const auto& c : cases) EXPECT_EQ(ShownName(c.bytes), c.shown) << c.bytes;
}

TEST(Text, TrimLeftMid) {
  EXPECT_EQ(Trim(u"     "), u"");
  EXPECT_EQ(Trim(u"  ice cream  "), u"ice cream");
  EXPECT_EQ(Trim(u"\tx "), u"\tx");  // blanks only
  EXPECT_EQ(Left(u"abc", 2), u"ab");
  EXPECT_EQ(Left(u"abc", 59), u"abc");
  const Text s = u"abcdef";
  EXPECT_EQ(Mid(s, 7, 31), u"");   // one past the end
  EXPECT_EQ(Mid(s, 40, 31), u"");
  EXPECT_EQ(Mid(s, 4, 31), u"def");  // from the third-last
  EXPECT_EQ(Mid(s, 1, 3), u"abc");
}

TEST(Text, Cp1252TableRoundTripsAndOrdersByUnicode) {
  EXPECT_EQ(Cp1252ToChar(0x41), u'A');
  EXPECT_EQ(Cp1252ToChar(0x80), u'\u20ac');
  EXPECT_EQ(Cp1252ToChar(0x81), u'\u0081');  // undefined: same code
  EXPECT_EQ(Cp1252ToChar(0x9f), u'\u0178');
  EXPECT_EQ(Cp1252ToChar(0xe9), u'\u00e9');
  for (int b = 0; b < 256; ++b) {
    std::uint8_t back = 0;
    ASSERT_TRUE(CharToCp1252(Cp1252ToChar(static_cast<std::uint8_t>(b)), back));
    EXPECT_EQ(back, b);
  }
  std::uint8_t unused = 0;
  EXPECT_FALSE(CharToCp1252(u'\u0416', unused));
  // A byte above 127 sorts by its character's code: the euro sign (0x80 in
  // the file, U+20AC) after e acute (0xE9, U+00E9).
  EXPECT_LT(Text(1, Cp1252ToChar(0xe9)), Text(1, Cp1252ToChar(0x80)));
  // Binary order: capitals before small letters, blank before both.
  EXPECT_LT(Text(u"Z"), Text(u"a"));
  EXPECT_LT(Text(u"AB "), Text(u"ABA"));
  EXPECT_LT(Text(u"AB"), Text(u"AB "));
}

TEST(WordRecord, FieldsAtTheirOffsetsAndFullWidth) {
  RecordBytes bytes{};
  const WordRecord written{u"3", u"Caf\u00e9", u"K AE0 F EY1", u"EY1 F AE0 K", u" "};
  ASSERT_TRUE(EncodeRecord(written, bytes));
  EXPECT_EQ(bytes[0], '3');
  EXPECT_EQ(bytes[1], 'C');
  EXPECT_EQ(bytes[4], 0xe9);
  EXPECT_EQ(bytes[5], ' ');  // padded
  EXPECT_EQ(bytes[23], 'K');
  EXPECT_EQ(bytes[82], 'E');
  EXPECT_EQ(bytes[141], ' ');

  WordRecord read;
  DecodeRecord(bytes, read);
  EXPECT_EQ(read.word, u"Caf\u00e9" + Text(18, u' '));
  EXPECT_EQ(read.phonetics.size(), 59u);
  EXPECT_EQ(read.rhymekey, u"EY1 F AE0 K" + Text(48, u' '));
  EXPECT_EQ(read.syllables, u"3");
  EXPECT_EQ(read.spare, u" ");

  // Zero bytes are characters like any other, not an end of text.
  bytes.fill(0);
  DecodeRecord(bytes, read);
  EXPECT_EQ(read.word, Text(22, u'\0'));

  EXPECT_FALSE(EncodeRecord(WordRecord{u"1", Text(23, u'x'), u"", u"", u""}, bytes));
  EXPECT_FALSE(EncodeRecord(WordRecord{u"1", u"\u0416", u"", u"", u""}, bytes));
}

}  // namespace
}  // namespace quillora
