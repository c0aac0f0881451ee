// The statistics words. S+ S- XY+ XY- CLSTAT change the list in state::Calc.Stats and push
// nothing, so a column of figures goes in without filling the stack; the others read it. A
// word that fails leaves the list as it was and puts its operands back.
#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/statistics.h"
#include "state/calc_state.h"
#include "state/stat_list.h"

namespace engine {

namespace {

using numeric::StatMeasure;
using state::StatKind;

state::StatListRecord& List() {
    return state::Calc.Stats;
}

// The operands are popped before the list is touched, one or two by `kind`. For a one-variable
// change, y keeps its 0 and still travels in the point.
void ChangeList(bool (*change)(state::StatListRecord&, StatKind, state::StatPoint), StatKind kind) {
    double x = 0, y = 0;
    bool popped = kind == StatKind::kTwoVariable ? PopOperands(x, y) : PopOperand(x);
    // A failed pop has already put its operands back, so refusing here would push them a second
    // time. After a successful change the operands stay consumed.
    if (!popped || change(List(), kind, {x, y})) return;
    if (kind == StatKind::kTwoVariable) {
        Refuse(x, y);
    } else {
        Refuse(x);
    }
}

// Measures take no operand, so a failure has nothing to put back and calls FailWord instead of
// Refuse.
void PushMeasure(StatMeasure measure) {
    double value = 0;
    // The summary has to be built as weighted for this one measure; every other measure gets the
    // unweighted one.
    bool weighted = measure == StatMeasure::kWeightedMean;
    if (numeric::StatValue(numeric::SummarizeStatList(List(), weighted), measure, value)) {
        state::PushValue(value);
    } else {
        FailWord(kDataError);
    }
}

// The operand is popped before the list is summarized, so an empty stack ends the word without
// calling `forecast`.
void PushForecast(bool (*forecast)(const numeric::StatSummary&, double, double&)) {
    double v = 0;
    if (!PopOperand(v)) return;
    double result = 0;
    if (forecast(numeric::SummarizeStatList(List()), v, result)) {
        state::PushValue(result);
    } else {
        Refuse(v);
    }
}

}  // namespace

void AddStatPoint() {
    ChangeList(state::AppendStatPoint, StatKind::kOneVariable);
}

void RemoveStatValue() {
    ChangeList(state::RemoveStatPoint, StatKind::kOneVariable);
}

// With 3 5 on the stack, 5 on top, the point is x = 3, y = 5.
void AddStatPair() {
    ChangeList(state::AppendStatPoint, StatKind::kTwoVariable);
}

void RemoveStatPair() {
    ChangeList(state::RemoveStatPoint, StatKind::kTwoVariable);
}

void ClearStats() {
    state::ClearStatList(List());
}

void PushStatCount() {
    state::PushValue(state::StatCount(List()));
}

void PushMeanX() {
    PushMeasure(StatMeasure::kMeanX);
}

void PushSampleDevX() {
    PushMeasure(StatMeasure::kSampleDevX);
}

void PushPopulationDevX() {
    PushMeasure(StatMeasure::kPopulationDevX);
}

void PushMeanY() {
    PushMeasure(StatMeasure::kMeanY);
}

void PushSampleDevY() {
    PushMeasure(StatMeasure::kSampleDevY);
}

void PushPopulationDevY() {
    PushMeasure(StatMeasure::kPopulationDevY);
}

void PushWeightedMean() {
    PushMeasure(StatMeasure::kWeightedMean);
}

void PushLinearFit() {
    numeric::StatSummary summary = numeric::SummarizeStatList(List());
    double a = 0, b = 0;
    // Both values are obtained before either is pushed; a slope that fails therefore never leaves
    // a lone intercept on the stack. On success the slope ends on top.
    if (numeric::StatValue(summary, StatMeasure::kIntercept, a) &&
        numeric::StatValue(summary, StatMeasure::kSlope, b)) {
        state::PushValue(a);
        state::PushValue(b);
    } else {
        FailWord(kDataError);
    }
}

void PushCorrelation() {
    PushMeasure(StatMeasure::kCorrelation);
}

void ForecastYWord() {
    PushForecast(numeric::ForecastY);
}

void ForecastXWord() {
    PushForecast(numeric::ForecastX);
}

}  // namespace engine
