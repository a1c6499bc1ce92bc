/*
 * Numbers are parsed by hand, and decimals reach strtod_l only after leadingDecimal has checked
 * their shape. A C locale is created once and kept for the whole run, so results do not follow the
 * user's locale. format switches only the calling thread's locale to C around snprintf and then
 * restores it.
 */
#include "model/TextNumbers.h"

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace textnum {

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // 99 exceeds every base, so any character that is not a letter or digit ends the number in the
    // digit loop.
    return 99;
}

locale_t cLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

} // namespace

uint32_t parseUnsigned32(const std::string& text, int base, std::size_t* end, bool* overflowed)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The prefix counts only when a hexadecimal digit follows it. "0x" alone or "0xg" reads as 0,
    // ending after the 0 in octal.
    const bool hexPrefix = i + 2 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
                           digitValue(text[i + 2]) < 16;
    if ((base == 0 || base == 16) && hexPrefix) {
        i += 2;
        base = 16;
    } else if (base == 0) {
        // A leading 0 with base 0 picks octal, so "010" gives 8.
        base = (i < n && text[i] == '0') ? 8 : 10;
    }
    const std::size_t digitsStart = i;
    uint64_t v = 0;
    bool overflow = false;
    while (i < n && digitValue(text[i]) < base) {
        v = v * base + digitValue(text[i++]);
        // Saturates but keeps consuming digits, so end still lands after the whole number.
        if (v > 0xFFFFFFFFull) {
            overflow = true;
            v = 0xFFFFFFFFull;
        }
    }
    // With no digits, overflowed is left untouched and a lone sign such as "-" also counts as no
    // number.
    if (i == digitsStart) {
        if (end)
            *end = 0;
        return 0;
    }
    if (end)
        *end = i;
    if (overflowed)
        *overflowed = overflow;
    // A saturated value ignores the sign, so "-99999999999" gives 0xFFFFFFFF too.
    if (overflow)
        return 0xFFFFFFFFu;
    const uint32_t u = static_cast<uint32_t>(v);
    // A minus negates modulo 2^32, so "-1" gives 0xFFFFFFFF.
    return negative ? static_cast<uint32_t>(0u - u) : u;
}

bool startsWithSign(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
    return first != std::string::npos && (text[first] == '+' || text[first] == '-');
}

bool parseWholeUnsigned32(const std::string& text, int base, uint32_t& out)
{
    std::size_t end = 0;
    bool overflow = false;
    out = parseUnsigned32(text, base, &end, &overflow);
    // end equals the size only when nothing trails the digits, so "12 " fails, while "-5" passes
    // as 0xFFFFFFFB.
    return end != 0 && end == text.size() && !overflow;
}

namespace {

// End of the plain decimal number at the start of text (after blanks), 0 for none.
std::size_t leadingDecimal(const std::string& text, std::size_t& start)
{
    // Only a plain decimal number counts: no "inf", "nan" or hexadecimal floats.
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto isDigit = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(text[k])); };
    while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    while (isDigit(i)) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    // An exponent is taken only with at least one digit, so "2e" ends before the e and
    // parseWholeDouble rejects it.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < n && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (isDigit(k)) {
            while (isDigit(k))
                ++k;
            i = k;
        }
    }
    return i;
}

} // namespace

double parseLeadingDouble(const std::string& text)
{
    std::size_t start = 0;
    const std::size_t end = leadingDecimal(text, start);
    // The substring holds exactly the checked text, so strtod_l cannot read further than
    // leadingDecimal did.
    return end ? strtod_l(text.substr(start, end - start).c_str(), nullptr, cLocale()) : 0.0;
}

bool parseWholeDouble(const std::string& text, double& out)
{
    std::size_t start = 0;
    const std::size_t end = leadingDecimal(text, start);
    if (!end || end != text.size())
        return false;
    // end equals the size here, so the rest of the text from start is the whole number.
    out = strtod_l(text.substr(start).c_str(), nullptr, cLocale());
    return true;
}

std::string format(const char* fmt, double v)
{
    locale_t previous = uselocale(cLocale());
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    uselocale(previous);
    return buf;
}

} // namespace textnum
