/*
 * A state machine reads one character at a time, with nextChar folding CR LF into one newline.
 * nextLine moves between blanks, plain text, quoted text and the gap after a closing quote. State
 * persists across calls, so a quoted newline carries a field into the next physical line.
 */
#include "model/ScriptReader.h"

int ScriptReader::nextChar()
{
    const int c = in.get();
    if (c == std::char_traits<char>::eof())
        return kEnd;
    // A lone CR stays an ordinary character; only a CR followed by LF becomes that LF.
    if (c == '\r' && in.peek() == '\n')
        return in.get();
    return c;
}

bool ScriptReader::nextLine(std::vector<std::string>& fields)
{
    fields.clear();
    while (!ended) {
        const int c = nextChar();
        const bool endOfLine = c == kEnd || c == '\n';
        if (c == kEnd)
            ended = true;
        switch (state) {
        case State::BetweenFields:
            // A comma here opens an empty field, so ",5" gives "" and "5".
            if (c == ',')
                fields.emplace_back();
            else if (c == '"') {
                fields.emplace_back();
                state = State::Quoted;
            } else if (!endOfLine && c != ' ' && c != '\t') {
                fields.emplace_back(1, static_cast<char>(c));
                state = State::Plain;
            }
            break;
        case State::Plain:
            if (endOfLine || c == ',')
                state = State::BetweenFields;
            else
                fields.back() += static_cast<char>(c);
            break;
        case State::Quoted:
            if (c == kEnd)
                state = State::BetweenFields;
            else if (c == '"')
                state = State::AfterQuote;
            else
                fields.back() += static_cast<char>(c);
            break;
        case State::AfterQuote:
            // Text between a closing quote and the next comma is dropped, so "ab"cd,1 gives "ab"
            // and "1".
            if (endOfLine || c == ',')
                state = State::BetweenFields;
            break;
        }
        // A quoted newline is part of its field; only an unquoted one ends the line.
        const bool lineEnds = c == kEnd || (c == '\n' && state == State::BetweenFields);
        // A blank line yields no fields and reading goes on. A last line without a newline is
        // returned once, and ended then makes later calls false.
        if (lineEnds && !fields.empty())
            return true;
    }
    return false;
}
