// The command-line language: tokens, numbers, bracket sums, words, the error report and
// the echo.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Interprets CommandLine (leading blanks removed, copied to PreviousLine) and writes the
// echo of the top value, or the error report, ending with a line end. ErrorFlag is clear on
// return.
void EvaluateLine();
// What an empty line shows: the top value in the current format, or the empty-stack marker,
// and a line end. Unlike EvaluateLine it leaves CommandLine and PreviousLine alone, so Up
// still recalls the line before.
void EchoTop();
// Runs the tokens of the first 255 characters of `line`; the top value at the end.
double InterpretLine(const std::string& line);
// Pushes a number token's value, honouring BracketState.
void PushNumber(double x);
// Value of a hexadecimal (16) or binary (2) token, its last character (the suffix) excluded.
double RadixToValue(std::string_view token, int radix);

}  // namespace engine
