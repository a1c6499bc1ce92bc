#pragma once

#include <cstdint>
#include <string>

// Number reading shared by scripts, register views and settings, always in the C locale and
// with the 32-bit unsigned long the file formats were made with: an overflow saturates at
// 0xFFFFFFFF and a minus sign negates modulo 2^32, as strtoul does there.
namespace textnum {

// Longest number at the start after blanks; base 0 takes "0x" as hexadecimal and a leading 0
// as octal. No digits give 0. When end is given it receives the index after the number (0 when
// there are no digits); overflowed tells whether the value saturated.
uint32_t parseUnsigned32(const std::string& text, int base, std::size_t* end = nullptr,
                         bool* overflowed = nullptr);

// The whole text (after leading blanks) must be the number, and it must fit in 32 bits.
bool parseWholeUnsigned32(const std::string& text, int base, uint32_t& out);

// Leading floating-point number of the text, 0 when it starts with none.
double parseLeadingDouble(const std::string& text);

// Whether the first character after leading blanks is a sign: the register views read
// hexadecimal numbers without one.
bool startsWithSign(const std::string& text);

// The whole text (after leading blanks) is one plain decimal number.
bool parseWholeDouble(const std::string& text, double& out);

// Formats with printf in the C locale.
std::string format(const char* fmt, double v);

} // namespace textnum
