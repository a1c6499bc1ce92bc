/*
 * Checks ScriptReader's cutting of script text into lines of fields, and the textnum helpers that
 * parse unsigned and decimal numbers and format values. readAll collects every line the reader
 * returns so that each case can compare the full result.
 */
#include "model/ScriptReader.h"
#include "model/TextNumbers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Lines = std::vector<std::vector<std::string>>;

// Collects fields until nextLine returns false. Blank lines contribute nothing, so whitespace-only
// text gives an empty result.
Lines readAll(const std::string& text)
{
    std::istringstream in(text);
    ScriptReader reader(in);
    Lines lines;
    std::vector<std::string> fields;
    while (reader.nextLine(fields))
        lines.push_back(fields);
    return lines;
}

TEST(ScriptReader, CutsLinesIntoFields)
{
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"0x10, 0x20\n", {{"0x10", "0x20"}}},
        {"16,32", {{"16", "32"}}},
        {"sleep ,250\n", {{"sleep ", "250"}}},           // trailing blanks stay in a plain field
        {"0x10,\n", {{"0x10"}}},                         // a trailing comma adds no field
        {",5\n", {{"", "5"}}},                           // a leading one does
        {"\"0x10\", \"0x20\"\n", {{"0x10", "0x20"}}},
        {"\"a,b\",1\n", {{"a,b", "1"}}},
        {"\"two\nlines\",1\n", {{"two\nlines", "1"}}},   // quoted newlines are verbatim
        {"\"ab\"junk, 2\n", {{"ab", "2"}}},              // text after a closing quote is skipped
        {"\"never closed, 1\n2, 3\n", {{"never closed, 1\n2, 3\n"}}},
        {"\n\n  \n", {}},
        {"", {}},
        {"0x10, 0x20\r\n0x11, 0x21\r\n", {{"0x10", "0x20"}, {"0x11", "0x21"}}}, // CRLF ends a line
        {"a\rb, 1\n", {{"a\rb", "1"}}},                  // a lone CR is an ordinary character
        {"\t0x10,\t0x20,0x30\n", {{"0x10", "0x20", "0x30"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.text), c.lines) << c.text;
}

// Base 0 follows C prefixes: 0x means hex and a leading 0 means octal, so "09" stops after the 0
// and gives 0. A negative value wraps to 32 bits, and an overflowing one saturates at 0xFFFFFFFF.
// With base 16 an optional 0x prefix is accepted.
TEST(TextNumbers, UnsignedWithAutomaticBaseKeeps32BitMeaning)
{
    const struct {
        const char* text;
        int base;
        uint32_t value;
    } cases[] = {
        {"0x10", 0, 0x10}, {"16", 0, 16}, {"020", 0, 16}, {"0X1ff", 0, 0x1FF}, {" 7", 0, 7},
        {"", 0, 0}, {"xyz", 0, 0}, {"09", 0, 0}, {"0x", 0, 0}, {"12abc", 0, 12},
        {"-1", 0, 0xFFFFFFFF}, {"-2", 0, 0xFFFFFFFE},
        {"0x100000010", 0, 0xFFFFFFFF}, // saturates like a 32-bit strtoul
        {"7f", 16, 0x7F}, {"0x46", 16, 0x46}, {"146", 16, 0x146}, {"zz", 16, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textnum::parseUnsigned32(c.text, c.base), c.value) << c.text;
    // The whole-text form fails on trailing characters, on empty text and on values beyond 32
    // bits.
    uint32_t v;
    EXPECT_TRUE(textnum::parseWholeUnsigned32("0x3c", 16, v));
    EXPECT_EQ(v, 0x3Cu);
    EXPECT_FALSE(textnum::parseWholeUnsigned32("3c ", 16, v));
    EXPECT_FALSE(textnum::parseWholeUnsigned32("", 16, v));
    EXPECT_FALSE(textnum::parseWholeUnsigned32("100000000", 16, v));
}

// Only the leading decimal number counts: "1e" gives 1 because the exponent has no digits, while
// nan, inf and hex texts give 0.
TEST(TextNumbers, LeadingDecimalNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.5", 1.5}, {"0.95dB", 0.95}, {" -3", -3}, {"abc", 0}, {"5", 5}, {"1e1x", 10},
                 {"1e", 1}, {".5", 0.5}, {"nan", 0}, {"inf", 0}, {"0x10", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(textnum::parseLeadingDouble(c.text), c.value) << c.text;
    EXPECT_EQ(textnum::format("%.1f", 1.4f), "1.4");
}

} // namespace
