/*
 * Tests the CP932 conversions and the text-file reader and writer built on them. Each UTF-8 sample
 * must map to the listed bytes and back again, and a character with no CP932 form becomes a single
 * '?'. Reading accepts both CRLF and LF and names the file and line of any bytes it cannot decode.
 * Writing ends every line with CRLF.
 */
#include "core/books/encoding.h"

#include <gtest/gtest.h>

#include "../support/test_support.h"
#include "core/books/errors.h"
#include "core/books/text_file.h"

namespace morvane {
namespace {

TEST(EncodingTest, WindowsMappingBothWays) {
    struct Case {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"～", "\x81\x60"},
        {"－", "\x81\x7C"},
        {"\\", "\x5C"},
        {"＼", "\x81\x5F"},
        {"①", "\x87\x40"},
        {"纊", "\xFA\x5C"},
        {"ⅰ", "\xFA\x40"},
        {"ｵｰﾅｰ", "\xB5\xB0\xC5\xB0"},
        {"現　金", "\x8C\xBB\x81\x40\x8B\xE0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
        std::string back;
        ASSERT_TRUE(Cp932ToUtf8(c.cp932, back));
        EXPECT_EQ(back, c.utf8);
    }
    // The NEC-selected IBM row reads as the same characters.
    std::string nec;
    ASSERT_TRUE(Cp932ToUtf8("\xED\x40", nec));
    EXPECT_EQ(nec, "纊");
}

TEST(EncodingTest, UnmappableCharacterBecomesQuestionMark) {
    // A character with no CP932 form, even one outside the basic plane, becomes one '?', so
    // Cp932Length counts it as a single byte. Half-width kana count one byte each and kanji two.
    EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");
    EXPECT_EQ(Utf8ToCp932("𠀋"), "?");
    EXPECT_EQ(Cp932Length("ab"), 2u);
    EXPECT_EQ(Cp932Length("現金"), 4u);
    EXPECT_EQ(Cp932Length("ｱｲ"), 2u);
    EXPECT_EQ(Cp932Length("😀"), 1u);
}

TEST(TextFileTest, ReadsCrLfAndLf) {
    testing::TempDir dir;
    // The first line ends in CRLF and the second in LF, and both split the same way.
    testing::WriteBytes(dir.File("a.txt"), "a,\x8C\xBB\r\nb\nc\r\n");
    std::vector<std::string> want{"a,現", "b", "c"};
    EXPECT_EQ(ReadTextLines(dir.File("a.txt")), want);
}

TEST(TextFileTest, UndecodableBytesNameFileAndLine) {
    testing::TempDir dir;
    const std::string path = dir.File("Siwake.txt");
    // The third line holds a byte pair the decoder rejects, so the error must name both the path
    // and the line.
    testing::WriteBytes(path, "ok\r\nstill ok\r\nbad \x81\x20 here\r\n");
    try {
        ReadTextLines(path);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(" 3 行目"), std::string::npos) << e.what();
    }
}

TEST(TextFileTest, MissingFileIsIoError) {
    testing::TempDir dir;
    EXPECT_THROW(ReadTextLines(dir.File("none.txt")), IoError);
}

TEST(TextFileTest, WriterUsesCp932AndCrLf) {
    TextFileWriter w;
    w.Line("～,x");
    // An empty line still ends with CRLF.
    w.Line("");
    EXPECT_EQ(w.Bytes(), "\x81\x60,x\r\n\r\n");
}

}  // namespace
}  // namespace morvane
