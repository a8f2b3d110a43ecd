#!/usr/bin/env python3
"""Writes the fuzzer's seed inputs into corpus/ (see lookup_fuzz.cpp for the
layout). Run by hand when the layout changes; the seeds are committed."""

import pathlib
import struct

OPTION1, WORD_MISSING, RHYME_MISSING, SORT_WORDS, SORT_RHYMES, STORED_WORD, UTF16, SHARE_KEYS = (
    1 << i for i in range(8))


def record(word, rhymekey, syllables="1", phonetics="PH", pad=b" "):
    def field(text, width):
        raw = text.encode("cp1252") if isinstance(text, str) else text
        return (raw + pad * width)[:width]
    return field(syllables, 1) + field(word, 22) + field(phonetics, 59) + field(rhymekey, 59) + b" "


def seed(flags=0, typed=b"", words=b"", rhymes=b"", index=0):
    if isinstance(typed, str):
        typed = typed.encode("utf-16-le", "surrogatepass") if flags & UTF16 else typed.encode("cp1252")
    return struct.pack("<BBHH", flags, index, len(typed), len(words)) + typed + words + rhymes


def reversed_records(data):
    return b"".join(reversed([data[i:i + 142] for i in range(0, len(data), 142)]))


DICTIONARY = [("bat", "T AE1 B", "1"), ("cat", "T AE1 K", "1"), ("acrobat", "T AE1 B AH0 R K AE2", "3"),
              ("hat", "T AE1 HH", "1"), ("that", "T AE1 DH", "1"), ("nation", "N AH0 SH EY1 ", "2"),
              ("station", "N AH0 SH EY1 T S", "2"), ("dog", "G AO1 D", "1")]
WORDS = b"".join(sorted((record(w, k, s) for w, k, s in DICTIONARY), key=lambda r: r[1:23].upper()))
RHYMES = b"".join(sorted((record(w, k, s) for w, k, s in DICTIONARY), key=lambda r: r[82:141]))

SEEDS = {
    "empty_word": seed(0, "", WORDS, RHYMES),
    "cat_all_rhymes": seed(0, "cat", WORDS, RHYMES),
    "cat_match_syllables": seed(OPTION1, "Cat", WORDS, RHYMES),
    "stored_word_shared_keys": seed(STORED_WORD | SHARE_KEYS | SORT_WORDS | SORT_RHYMES, "", WORDS, b"", 5),
    "miss": seed(0, "zebra", WORDS, RHYMES),
    "rhymekey_without_one": seed(0, "odd", record("odd", "AA D ZZ"), RHYMES),
    "rhymekey_without_blank_after_one": seed(0, "odd", record("odd", "AA1" + "X" * 56), RHYMES),
    "typed_word_of_3000": seed(0, "a" * 3000, WORDS, RHYMES),
    "typed_blanks_only": seed(0, "   ", record("", "T AE1 B"), RHYMES),
    "typed_22_characters": seed(0, "w" * 22, record("W" * 22, "T AE1 B"), RHYMES),
    "files_shorter_than_a_record": seed(0, "cat", record("cat", "T AE1 K")[:141], b"R" * 100),
    "trailing_partial_records": seed(STORED_WORD | SHARE_KEYS, "", WORDS[:142 * 2] + b"Z" * 16, b"Q" * 16, 1),
    "unsorted_files": seed(0, "bat", reversed_records(WORDS), reversed_records(RHYMES)),
    "zero_padding_and_high_bytes": seed(0, "caf\u00e9", record("caf\u00e9", "EY1 F", pad=b"\0") +
                                        record("CAF\u00c9", "EY1 F "), record("\u0153uvre", "EY1 F ")),
    "typed_as_utf16": seed(UTF16, "\u00e9t\u00e9\u4e16\ud800", WORDS, RHYMES),
    "missing_files": seed(WORD_MISSING | RHYME_MISSING, "cat", WORDS, RHYMES),
    "missing_rhyme_file": seed(RHYME_MISSING, "cat", WORDS, RHYMES),
    "every_record_rhymes": seed(STORED_WORD | SHARE_KEYS, "",
                                b"".join(record(w, "AH1 ", s) for w, s in [("a", "1"), ("b", "2"), ("c", "1")]), b"", 2),
}

if __name__ == "__main__":
    folder = pathlib.Path(__file__).resolve().parent / "corpus"
    folder.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)
    print(f"wrote {len(SEEDS)} seeds to {folder.name}/")
