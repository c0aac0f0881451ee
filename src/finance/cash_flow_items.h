// The items of the cash-flow worksheet as they exist for the list as it stands, the moves
// between them, and the numbers by which F4 names a field on the stack.
#pragma once

#include "finance/cash_flow_screen.h"

namespace finance {

// Whether `item` exists now: a flow row up to the last group (CF0 has no count), the rate or
// a result label.
bool ItemExists(int item);
// The flow row of a flow item, or -1 for the rate and the result labels.
int FlowRowOf(int item);
FlowColumn FlowColumnOf(int item);

// Tab and Shift-Tab order: the flow rows item by item, the rate, NPV, NFV, IRR, round again.
int NextItem(int item);
int PreviousItem(int item);
// Up and Down: the same column of the row above or below (the value where CF0 has no count),
// from the last flow row to the rate and on down the result labels, round again.
int ItemAbove(int item);
int ItemBelow(int item);

// The number F4 pushes for a field: the row for a flow value (0 for CF0), 100 plus the group
// for a count, 200 for the rate.
double FieldNumber(int item);
// The field a number names, or -1 when it names none that exists now.
int FieldForNumber(double number);

}  // namespace finance
