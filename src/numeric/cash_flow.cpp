// The cash-flow list as a sum of powers: sum of c_t * q^t over the covered periods, where a
// group of n equal flows starting at exponent s contributes c * q^s * (q^n - 1) / (q - 1).
// Everything runs in 80-bit extended precision on the logarithm of q, with expm1 for the
// ratio, so rates near 0 lose nothing to cancellation and rates near -100 % do not overflow
// on the way to the internal rate of return.
#include "numeric/cash_flow.h"

#include <cmath>
#include <cstdint>

#include "numeric/root_bracket.h"
#include "state/rounding.h"

namespace numeric {

namespace {

using Extended = long double;
using state::CashFlowListRecord;

// Which way the powers run: present values discount period t by (1 + r)^-t, future values
// grow it by (1 + r)^(T - t), which is the same sum over the list read backwards.
enum class Direction { kPresent, kFuture };

struct Term {
    double Value;
    std::int32_t Count;
};

Term TermAt(const CashFlowListRecord& list, int k) {
    if (k == 0) return {list.CF0, 1};
    const state::CashFlowGroup& group = list.Groups[static_cast<std::size_t>(k)];
    return {group.Value, group.Count};
}

// Sum of c_t * e^(t * lambda) over the list, exponents counted from 0 at the first term of
// the direction's order. A count that repeats the previous one reuses its powers, so a list
// of equal counts costs one exponential in all.
Extended PowerSum(const CashFlowListRecord& list, Extended lambda, Direction direction) {
    const int last = list.GroupCount;
    const Extended step = std::expm1(lambda);  // q - 1
    Extended total = 0;
    Extended scale = 1;  // q^s, s the first exponent of the current term
    std::int32_t cachedCount = -1;
    Extended cachedPower = 1, cachedSum = 1;
    for (int i = 0; i <= last; ++i) {
        Term term = TermAt(list, direction == Direction::kPresent ? i : last - i);
        if (term.Count != cachedCount) {
            cachedCount = term.Count;
            Extended exponent = lambda * term.Count;
            Extended powerMinusOne = 0;
            // expm1 where q^n is near 1 (its difference from 1 would cancel), exp elsewhere
            // (where 1 + expm1 would lose the relative precision of a small power).
            if (std::fabs(exponent) < 0.5L) {
                powerMinusOne = std::expm1(exponent);
                cachedPower = 1 + powerMinusOne;
            } else {
                cachedPower = std::exp(exponent);
                powerMinusOne = cachedPower - 1;
            }
            cachedSum = (term.Count == 1 || step == 0) ? static_cast<Extended>(term.Count)
                                                       : powerMinusOne / step;
        }
        total += term.Value * scale * cachedSum;
        scale *= cachedPower;
    }
    return total;
}

// ln(1 + rate/100); false for a rate that is not above -100 % or not finite.
bool LogGrowth(double ratePercent, Extended& logGrowth) {
    if (!(ratePercent > -100.0) || !std::isfinite(ratePercent)) return false;
    logGrowth = std::log1p(static_cast<Extended>(ratePercent) / 100);
    return std::isfinite(logGrowth);
}

// A value with the sign of the net present value at the rate, finite for every rate above
// -100 %: discounted for rates from 0 up, grown to the last period below 0, so no power
// in either sum exceeds 1.
Extended SignedValue(const CashFlowListRecord& list, double ratePercent) {
    Extended logGrowth = std::log1p(static_cast<Extended>(ratePercent) / 100);
    return ratePercent >= 0 ? PowerSum(list, -logGrowth, Direction::kPresent)
                            : PowerSum(list, logGrowth, Direction::kFuture);
}

int SignOf(Extended v) {
    return (v > 0) - (v < 0);
}

// Sign changes between consecutive non-zero flows, in period order.
int SignChanges(const CashFlowListRecord& list) {
    int changes = 0, previous = 0;
    for (int k = 0; k <= list.GroupCount; ++k) {
        int sign = SignOf(TermAt(list, k).Value);
        if (sign == 0) continue;
        if (previous != 0 && sign != previous) ++changes;
        previous = sign;
    }
    return changes;
}

int FirstSign(const CashFlowListRecord& list) {
    for (int k = 0; k <= list.GroupCount; ++k) {
        int sign = SignOf(TermAt(list, k).Value);
        if (sign != 0) return sign;
    }
    return 0;
}

using Point = BracketPoint;

bool Bracketed(const Point& a, const Point& b) {
    return SignOf(a.Value) != SignOf(b.Value);
}

// The search walks outward from 0 on both sides, always extending the side that has covered
// less, so the first sign change seen is nearest to 0 on its side. Below 100 % the grid is
// fine (a pair of roots closer together than one grid step is not seen); beyond it the
// positive side doubles and the negative side halves the distance left to -100 %. With one
// sign change there is one root, and doubling steps find its bracket quickly from where the
// tangent at 0 meets 0.
constexpr double kFirstFineRate = 0.01;  // percent
constexpr double kFineRatio = 1.05;
constexpr double kLargestRate = 1e12;  // percent per period

struct Side {
    bool Negative;
    bool Coarse;
    double Start;        // the first magnitude of a coarse side
    Point Last;          // the value at the rate covered so far
    double Covered = 0;  // the magnitude of that rate
    bool Open = true;    // rates remain to be tried
};

double NextMagnitude(const Side& side) {
    if (side.Covered == 0) return side.Coarse ? side.Start : kFirstFineRate;
    double factor = side.Coarse ? 2.0 : kFineRatio;
    if (side.Covered >= 100.0) return side.Covered * 2;
    double next = side.Covered * factor;
    if (side.Negative && next >= 100.0) next = 100.0 - (100.0 - side.Covered) / 2;
    return next;
}

// Extends the side by one rate; true with the bracket in `lo`, `hi` when the value is 0 at the
// new rate or changes sign on the way to it.
bool StepSide(const CashFlowListRecord& list, Side& side, Point& lo, Point& hi) {
    double magnitude = NextMagnitude(side);
    double rate = side.Negative ? -magnitude : magnitude;
    if (magnitude <= side.Covered || rate <= -100.0 || rate > kLargestRate) {
        side.Open = false;
        return false;
    }
    Point next{rate, SignedValue(list, rate)};
    bool found = next.Value == 0 || Bracketed(side.Last, next);
    if (found) {
        lo = side.Last;
        hi = next;
    }
    side.Last = next;
    side.Covered = magnitude;
    return found;
}

bool RootIn(const CashFlowListRecord& list, const Point& lo, const Point& hi, double& root) {
    auto value = [&list](double rate) { return SignedValue(list, rate); };
    if (hi.Value != 0) return NarrowBracket(value, lo, hi, root);
    root = hi.At;
    return true;
}

}  // namespace

std::int32_t LastCashFlowPeriod(const CashFlowListRecord& list) {
    std::int32_t periods = 0;
    for (int k = 1; k <= list.GroupCount; ++k) periods += TermAt(list, k).Count;
    return periods;
}

bool NetPresentValue(const CashFlowListRecord& list, double ratePercent, double& npv) {
    Extended logGrowth = 0;
    if (!LogGrowth(ratePercent, logGrowth)) return false;
    return state::KeepAsDouble(PowerSum(list, -logGrowth, Direction::kPresent), npv);
}

bool NetFutureValue(const CashFlowListRecord& list, double ratePercent, double& nfv) {
    Extended logGrowth = 0;
    if (!LogGrowth(ratePercent, logGrowth)) return false;
    // Summed from the last period backwards rather than as NPV * (1 + r)^T, so a future
    // value within range never fails for a present value that would not be.
    return state::KeepAsDouble(PowerSum(list, logGrowth, Direction::kFuture), nfv);
}

// Where the tangent of the value at rate 0 meets 0, as a magnitude in percent for the coarse
// search to start from: the value there is the sum of the flows and its slope -sum t * c_t / 100.
// For the usual investment (an outlay, then returns) the value is convex and this lies just
// short of the root, so the first doubling brackets it. 1 % where the tangent says nothing.
double TangentStart(const CashFlowListRecord& list, Extended valueAtZero, bool negative) {
    Extended moment = 0;
    std::int64_t before = 0;
    for (int k = 1; k <= list.GroupCount; ++k) {
        Term term = TermAt(list, k);
        Extended n = term.Count;
        moment += term.Value * (n * static_cast<Extended>(before) + n * (n + 1) / 2);
        before += term.Count;
    }
    if (moment == 0) return 1.0;
    auto estimate = static_cast<double>(100 * valueAtZero / moment);
    if (!std::isfinite(estimate) || (estimate < 0) != negative) return 1.0;
    constexpr double kSmallest = 1e-9, kLargestNegative = 50;
    estimate = std::fmax(std::fabs(estimate), kSmallest);
    return negative ? std::fmin(estimate, kLargestNegative) : std::fmin(estimate, kLargestRate);
}

bool InternalRateOfReturn(const CashFlowListRecord& list, double& ratePercent) {
    int changes = SignChanges(list);
    if (changes == 0) return false;
    Point zero{0.0, SignedValue(list, 0.0)};
    if (zero.Value == 0) {
        ratePercent = 0.0;
        return true;
    }
    bool coarse = changes == 1;
    Side positive{false, coarse, TangentStart(list, zero.Value, false), zero};
    Side negative{true, coarse, TangentStart(list, zero.Value, true), zero};
    // One sign change: exactly one root, on the side where the value takes the sign it has
    // at the far end of that side (the first flow's sign as the rate grows without bound).
    if (changes == 1) {
        bool rootBelowZero = SignOf(zero.Value) == FirstSign(list);
        (rootBelowZero ? positive : negative).Open = false;
    }
    Point lo{}, hi{};
    while (positive.Open || negative.Open) {
        bool positiveNext =
            !negative.Open || (positive.Open && positive.Covered <= negative.Covered);
        Side& side = positiveNext ? positive : negative;
        Side& other = positiveNext ? negative : positive;
        if (!StepSide(list, side, lo, hi)) continue;
        double root = 0;
        if (!RootIn(list, lo, hi, root)) return false;
        // The other side may still hold a root nearer to 0 than this one.
        while (other.Open && other.Covered < std::fabs(root)) {
            if (!StepSide(list, other, lo, hi)) continue;
            double rival = 0;
            if (!RootIn(list, lo, hi, rival)) return false;
            if (std::fabs(rival) < std::fabs(root)) root = rival;
            break;
        }
        ratePercent = root;
        return true;
    }
    return false;
}

namespace {

// The list with only the flows of one sign, the others made 0 so that every period stays.
CashFlowListRecord OneSigned(const CashFlowListRecord& list, int sign) {
    CashFlowListRecord part = list;
    auto keep = [sign](double v) { return SignOf(v) == sign ? v : 0.0; };
    part.CF0 = keep(part.CF0);
    for (int k = 1; k <= part.GroupCount; ++k) {
        state::CashFlowGroup& group = part.Groups[static_cast<std::size_t>(k)];
        group.Value = keep(group.Value);
    }
    return part;
}

}  // namespace

bool ModifiedInternalRate(const CashFlowListRecord& list, double financePercent,
                          double reinvestPercent, double& ratePercent) {
    Extended finance = 0, reinvest = 0;
    if (!LogGrowth(financePercent, finance) || !LogGrowth(reinvestPercent, reinvest)) {
        return false;
    }
    const std::int32_t periods = LastCashFlowPeriod(list);
    const Extended outlays = -PowerSum(OneSigned(list, -1), -finance, Direction::kPresent);
    const Extended returns = PowerSum(OneSigned(list, 1), reinvest, Direction::kFuture);
    if (periods < 1 || !(outlays > 0) || !(returns > 0)) return false;
    // The ratio's logarithm keeps sums too large for their ratio to be formed from.
    const Extended growth = (std::log(returns) - std::log(outlays)) / periods;
    return state::KeepAsDouble(100 * std::expm1(growth), ratePercent);
}

}  // namespace numeric
