#pragma once

#include <istream>
#include <string>
#include <vector>

// Cuts a register script into lines of comma-separated fields. Blanks before a field are
// skipped, a field in double quotes holds commas and newlines verbatim, and CR LF reads as one
// newline, so files written on Windows read the same.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in) : in(in) {}

    // The next line that holds at least one field; false at the end of the file.
    bool nextLine(std::vector<std::string>& fields);

private:
    enum class State { BetweenFields, Plain, Quoted, AfterQuote };
    static constexpr int kEnd = -1;

    int nextChar();

    std::istream& in;
    State state = State::BetweenFields;
    bool ended = false;
};
