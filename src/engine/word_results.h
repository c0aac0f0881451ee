// How words report a failure and leave a result. The stack and the registers never hold an
// infinity or a NaN: a result that is not a finite double fails with "Data error: " and the
// operands go back as they were popped, so the stack looks as it did before the word.
#pragma once

#include <span>
#include <string_view>

namespace engine {

inline constexpr std::string_view kDataError = "Data error: ";

// Sets ErrorFlag and writes `message` at the cursor, no line end.
void FailWord(std::string_view message);
// Pushes the operand back as it was popped and fails with `message`.
void Refuse(double x, std::string_view message = kDataError);
// Pushes `a`, then `b`, back as they were popped and fails with `message`.
void Refuse(double a, double b, std::string_view message = kDataError);
// Pushes the operands back in their order and fails with `message`.
void Refuse(std::span<const double> operands, std::string_view message = kDataError);
// Pushes `result` if it is finite; otherwise refuses the operand(s) with "Data error: ".
void PushResult(double result, double x);
void PushResult(double result, double a, double b);

// Pops the operand; false, with the stand-in value back on the stack, when the stack was
// empty, so that a word with a missing operand stores nothing.
bool PopOperand(double& x);
// Pops b, then a; false, with both back on the stack in their order, when one was missing.
bool PopOperands(double& a, double& b);
// Pops operands.size() values, the top into the last element; false, with all of them back
// on the stack in their order, when one was missing.
bool PopOperands(std::span<double> operands);

}  // namespace engine
