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

// Pops the operand and pushes function(operand, result); when the function gives false the
// operand goes back and the word fails with "Data error: ". A missing operand fails as
// PopOperand does, the function not called.
void PushIfDefined(bool (*function)(double x, double& result));

// The same for two operands, a b with b on top: both go back when the function gives false.
void PushIfDefined(bool (*function)(double a, double b, double& result));

// Pops the operand; false, with the stand-in value back on the stack, when the stack was
// empty, so that a word with a missing operand stores nothing.
bool PopOperand(double& x);
// Pops b, then a; false, with both back on the stack in their order, when one was missing.
bool PopOperands(double& a, double& b);
// Pops as many operands as `operands` holds, the last from the top; false when one was
// missing, after one underflow report, with the stand-in value and the operands above it back
// on the stack in their order.
bool PopOperands(std::span<double> operands);

}  // namespace engine
