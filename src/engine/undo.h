// The undo steps of a run: each line or screen visit that changed the undoable state leaves
// the state from before it as one step. Shared by every program that runs lines.
#pragma once

#include "state/undo_history.h"

namespace engine {

// Forgets every step; called at the start of a run.
void ResetUndo();
// Pushes `before` as a step when the state now differs from it; true when it did.
bool RecordUndoStep(const state::UndoableState& before);
// UNDO: puts back the state from before the last step and echoes the top as an empty line
// does, PreviousLine kept. With no step it writes "Nothing to undo" and beeps.
void UndoLastStep();

}  // namespace engine
