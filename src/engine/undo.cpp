// The steps live only as long as the run: they are not part of the memory file.
#include "engine/undo.h"

#include "engine/interpreter.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace engine {

namespace {

state::UndoHistory History;

}  // namespace

void ResetUndo() {
    state::ClearUndo(History);
}

bool RecordUndoStep(const state::UndoableState& before) {
    if (!state::UndoableDiffers(before, state::UndoablePart(state::Calc))) return false;
    state::PushUndo(History, before);
    return true;
}

void UndoLastStep() {
    state::UndoableState before;
    if (!state::PopUndo(History, before)) {
        platform::WriteText("Nothing to undo");
        platform::WriteLineEnd();
        state::ReportLineFailure();
        platform::Beep();
        return;
    }
    state::RestoreUndoablePart(before, state::Calc);
    // Up still recalls the line before UNDO, so that a line undone for a typing slip can be
    // fetched back and mended.
    engine::EchoTop();
}

}  // namespace engine
