// The time-value-of-money solver. It reads the five financial registers and the worksheet
// settings from state::Calc, computes the one register asked for into a local, and writes it
// only when every step had a finite value; so a failed solve leaves all five registers as they
// were and never stores an infinity or a NaN.
//
// Each named intermediate (r, g, b, s, q, f, d) is computed in 80-bit extended precision and
// kept as a double. A zero divisor, the logarithm of a value that is not positive and an
// overflow are caught before they happen (no IEEE infinities are produced on the way) and end
// the solve as a failure.
#include "finance/tvm_solver.h"

#include <cmath>

#include "numeric/elementary.h"
#include "numeric/periodic_rate.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace finance {

namespace {

using Extended = long double;
using state::Calc;

// Newton's iteration for I stops when a step is smaller than this, and gives up after this
// many passes.
constexpr double kRateTolerance = 1e-6;
constexpr int kMaxRatePasses = 100;

double Register(int k) {
    return Calc.FinancialRegisters[static_cast<std::size_t>(k)];
}

bool Discrete() {
    return Calc.WorksheetSettings.CompoundingMode == 1;
}
bool PaymentsAtEnd() {
    return Calc.WorksheetSettings.PaymentTiming == 1;
}

bool Quotient(Extended numerator, Extended divisor, double& out) {
    if (divisor == 0) return false;
    return state::KeepAsDouble(numerator / divisor, out);
}

bool Logarithm(Extended x, Extended& out) {
    if (!(x > 0) || !std::isfinite(x)) return false;
    out = std::log(x);
    return true;
}

// r: the interest rate per payment period, from the nominal annual rate I in percent. The
// solver never accepts a nominal rate of zero, even where the equation would have a solution.
bool PeriodicRate(double& r) {
    if (Register(state::kI) == 0) return false;
    return numeric::PeriodicRate(Register(state::kI), Calc.WorksheetSettings, r);
}

// g = (1 + r)^N - 1: the growth of one unit over the N periods.
bool Growth(double r, double& g) {
    double p = 0;
    if (!numeric::RealPower(static_cast<double>(1 + static_cast<Extended>(r)), Register(state::kN),
                            p)) {
        return false;
    }
    return state::KeepAsDouble(static_cast<Extended>(p) - 1, g);
}

// b: what one unit of payment per period is worth against the growth g.
bool PaymentFactor(double r, double& b) {
    Extended numerator = PaymentsAtEnd() ? 1 : 1 + static_cast<Extended>(r);
    return Quotient(numerator, r, b);
}

// s = PMT * b, with b from PaymentFactor.
bool PaymentSum(double r, double& b, double& s) {
    if (!PaymentFactor(r, b)) return false;
    return state::KeepAsDouble(static_cast<Extended>(Register(state::kPMT)) * b, s);
}

bool SolveN(double& result) {
    double r = 0, b = 0, s = 0;
    if (!PeriodicRate(r) || !PaymentSum(r, b, s)) return false;
    Extended fv = Register(state::kFV);
    Extended pv = Register(state::kPV);
    Extended divisor = s + pv;
    if (divisor == 0) return false;
    Extended logRatio = 0, logGrowth = 0;
    if (!Logarithm((s - fv) / divisor, logRatio)) return false;
    if (!Logarithm(1 + static_cast<Extended>(r), logGrowth)) return false;
    return Quotient(logRatio, logGrowth, result);
}

bool SolvePV(double& result) {
    double r = 0, g = 0, b = 0, s = 0;
    if (!PeriodicRate(r) || !Growth(r, g) || !PaymentSum(r, b, s)) return false;
    Extended numerator = static_cast<Extended>(g) * s + Register(state::kFV);
    return Quotient(-numerator, 1 + static_cast<Extended>(g), result);
}

bool SolvePMT(double& result) {
    double r = 0, g = 0, b = 0;
    if (!PeriodicRate(r) || !Growth(r, g) || !PaymentFactor(r, b)) return false;
    Extended numerator =
        (1 + static_cast<Extended>(g)) * Register(state::kPV) + Register(state::kFV);
    return Quotient(-numerator, static_cast<Extended>(g) * b, result);
}

bool SolveFV(double& result) {
    double r = 0, g = 0, b = 0, s = 0;
    if (!PeriodicRate(r) || !Growth(r, g) || !PaymentSum(r, b, s)) return false;
    Extended pv = Register(state::kPV);
    return state::KeepAsDouble(-((pv + s) * g + pv), result);
}

// With no payments the sum grows from PV to FV in N periods: r = (-FV / PV)^(1 / N) - 1.
bool SingleSumRate(double& r) {
    double n = Register(state::kN);
    double pv = Register(state::kPV);
    if (!(n > 0)) return false;
    double ratio = 0, exponent = 0, p = 0;
    if (!Quotient(-static_cast<Extended>(Register(state::kFV)), pv, ratio)) return false;
    // A ratio that is not positive (PV and FV of the same sign, or FV 0) has no real root.
    if (!(ratio > 0)) return false;
    if (!Quotient(1, n, exponent) || !numeric::RealPower(ratio, exponent, p)) return false;
    return state::KeepAsDouble(static_cast<Extended>(p) - 1, r);
}

// One pass of Newton's iteration on the cash-flow equation: r' = r - f / d, for r > 0.
bool NewtonStep(double r, double& next) {
    double g = 0, b = 0, s = 0, q = 0, f = 0, d = 0;
    Extended n = Register(state::kN);
    Extended pv = Register(state::kPV);
    Extended fv = Register(state::kFV);
    if (!Growth(r, g) || !PaymentSum(r, b, s)) return false;
    if (!Quotient(1 + static_cast<Extended>(g), 1 + static_cast<Extended>(r), q)) return false;
    if (!state::KeepAsDouble((pv + s) * g + pv + fv, f)) return false;
    // The slope is exact for payments at the end and serves unchanged for the beginning.
    if (!state::KeepAsDouble((pv + s) * n * q - static_cast<Extended>(g) * s / r, d)) return false;
    if (d == 0) return false;
    return state::KeepAsDouble(static_cast<Extended>(r) - static_cast<Extended>(f) / d, next);
}

bool IteratedRate(double& r) {
    Extended n = Register(state::kN);
    Extended pmt = Register(state::kPMT);
    Extended t = std::fabs(static_cast<Extended>(Register(state::kPV))) +
                 std::fabs(static_cast<Extended>(Register(state::kFV)));
    if (t == 0) return false;
    Extended divisor = pmt * n * n * n;
    if (divisor == 0) return false;
    if (!state::KeepAsDouble(std::fabs(t / divisor) + std::fabs(pmt / t), r)) return false;
    for (int pass = 0; pass < kMaxRatePasses && r > 0; ++pass) {
        double next = 0;
        if (!NewtonStep(r, next)) return false;
        // The last step is not applied: r keeps the value it had when the steps became small.
        if (std::fabs(static_cast<Extended>(next) - r) < kRateTolerance) return true;
        r = next;
    }
    // Here r has gone to zero or below, or the passes ran out without the steps settling.
    return false;
}

// The nominal annual rate in percent from the periodic rate r.
bool NominalRate(double r, double& result) {
    const auto& settings = Calc.WorksheetSettings;
    if (settings.PF == 0) return false;
    double base = static_cast<double>(1 + static_cast<Extended>(r));
    double p = 0;
    if (!Discrete()) {
        Extended logGrowth = 0;
        if (!numeric::RealPower(base, settings.PF, p) || !Logarithm(p, logGrowth)) return false;
        return state::KeepAsDouble(100 * logGrowth, result);
    }
    if (settings.CF == 0) return false;
    double exponent = static_cast<double>(settings.PF) / settings.CF;
    if (!numeric::RealPower(base, exponent, p)) return false;
    return state::KeepAsDouble((static_cast<Extended>(p) - 1) * 100 * settings.CF, result);
}

bool SolveI(double& result) {
    double r = 0;
    bool found = Register(state::kPMT) == 0 ? SingleSumRate(r) : IteratedRate(r);
    // A rate of zero or below is never returned.
    if (!found || !(r > 0)) return false;
    return NominalRate(r, result);
}

bool Solve(int which, double& result) {
    switch (which) {
        case state::kN:
            return SolveN(result);
        case state::kI:
            return SolveI(result);
        case state::kPV:
            return SolvePV(result);
        case state::kPMT:
            return SolvePMT(result);
        default:
            return SolveFV(result);
    }
}

}  // namespace

void SolveTimeValue(std::int16_t which) {
    if (which < state::kN || which > state::kFV) return;
    double result = 0;
    if (!Solve(which, result)) {
        Calc.ErrorFlag = true;
        platform::Beep();
        return;
    }
    Calc.FinancialRegisters[static_cast<std::size_t>(which)] = result;
}

}  // namespace finance
