// The hyperbolic functions against figures computed to 50 digits, within one unit in the
// last place of the correctly rounded value at tiny, ordinary and huge arguments; the
// domain edges and the results beyond the double range are refused.
#include "numeric/hyperbolic.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "numeric_expect.h"

namespace {

using numeric_test::ExpectWithinOneUlp;
using numeric_test::Significant;

using Function = bool (*)(double, double&);

// ASSERT_TRUE returns from this helper only, so a refused argument skips its own comparison while
// the calling test goes on with its next row. `expected` must be the correctly rounded double,
// because the tolerance is one neighbour on either side; an expected 0.0 admits only zero.
void ExpectValue(Function function, double x, double expected) {
    double out = 0.0;
    ASSERT_TRUE(function(x, out));
    ExpectWithinOneUlp(out, expected);
}

TEST(Hyperbolic, SineCosineAndTangent) {
    // Each row serves three functions, so x must lie where sinh and cosh are still finite. At 710,
    // exp(x) alone is about 2.23e308 and already infinite, yet half of it, 1.117e308, is a valid
    // result. From 20 on tanh is expected as exactly 1.0: it falls short by about 8.5e-18, less
    // than half the gap between 1 and the double below it.
    const struct {
        double x, sinh, cosh, tanh;
    } cases[] = {
        {1e-300, 1e-300, 1.0, 1e-300},
        {1e-10, 1e-10, 1.0, 1e-10},
        {-1e-10, -1e-10, 1.0, -1e-10},
        {1e-05, 1.0000000000166668e-05, 1.00000000005, 9.999999999666668e-06},
        {0.5, 0.5210953054937474, 1.1276259652063807, 0.46211715726000974},
        {-0.5, -0.5210953054937474, 1.1276259652063807, -0.46211715726000974},
        {1.0, 1.1752011936438014, 1.5430806348152437, 0.7615941559557649},
        {2.5, 6.0502044810397875, 6.132289479663686, 0.9866142981514303},
        {-3.75, -21.248782127103386, 21.272299872959398, -0.9988944427261528},
        {10.0, 11013.232874703393, 11013.232920103323, 0.9999999958776927},
        {20.0, 242582597.70489514, 242582597.70489514, 1.0},
        {100.0, 1.3440585709080678e+43, 1.3440585709080678e+43, 1.0},
        {700.0, 5.0711602736750225e+303, 5.0711602736750225e+303, 1.0},
        {-700.0, -5.0711602736750225e+303, 5.0711602736750225e+303, -1.0},
        {710.0, 1.1169973830808555e+308, 1.1169973830808555e+308, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("x = " + Significant(c.x, 17));
        ExpectValue(numeric::Sinh, c.x, c.sinh);
        ExpectValue(numeric::Cosh, c.x, c.cosh);
        ExpectValue(numeric::Tanh, c.x, c.tanh);
    }
    // DBL_MAX cannot be a row of the table, since Sinh and Cosh refuse it. Tanh has to accept it,
    // as its limit is an ordinary double.
    double out = 0.0;
    EXPECT_TRUE(numeric::Tanh(DBL_MAX, out));
    EXPECT_EQ(out, 1.0);
}

TEST(Hyperbolic, InverseFunctions) {
    // The rows sit where the textbook formulas fail. At 1e300 x * x overflows, though the result
    // is only ln 2 + 300 ln 10 = 691.47; at DBL_MAX even 2 * x does. For ArcTanh of 1e-300, 1 + x
    // rounds to 1 and its logarithm would give 0. Just above 1, ArcCosh is about sqrt(2 * 2.2e-16)
    // = 2.1e-8, so an error in x - 1 shows at once.
    const struct {
        // The function is part of the row because the domains differ: ArcCosh starts at 1, ArcTanh
        // lies strictly between -1 and 1, and ArcSinh takes any finite x.
        Function function;
        double x, expected;
    } cases[] = {
        {numeric::ArcSinh, 1e-300, 1e-300},
        {numeric::ArcSinh, 1e-10, 1e-10},
        {numeric::ArcSinh, -1e-10, -1e-10},
        {numeric::ArcSinh, 0.5, 0.48121182505960347},
        {numeric::ArcSinh, 1.0, 0.881373587019543},
        {numeric::ArcSinh, -2.0, -1.4436354751788103},
        {numeric::ArcSinh, 1e10, 23.7189981105004},
        {numeric::ArcSinh, 1e300, 691.4686750787737},
        {numeric::ArcSinh, -1e300, -691.4686750787737},
        {numeric::ArcSinh, DBL_MAX, 710.475860073944},
        {numeric::ArcCosh, 1.0, 0.0},
        {numeric::ArcCosh, 1.0000000000000002, 2.1073424255447014e-08},
        {numeric::ArcCosh, 1.5, 0.9624236501192069},
        {numeric::ArcCosh, 2.0, 1.3169578969248168},
        {numeric::ArcCosh, 10.0, 2.993222846126381},
        {numeric::ArcCosh, 1e10, 23.7189981105004},
        {numeric::ArcCosh, 1e300, 691.4686750787737},
        {numeric::ArcCosh, DBL_MAX, 710.475860073944},
        {numeric::ArcTanh, 1e-300, 1e-300},
        {numeric::ArcTanh, 1e-10, 1e-10},
        {numeric::ArcTanh, -1e-10, -1e-10},
        {numeric::ArcTanh, 0.5, 0.5493061443340549},
        {numeric::ArcTanh, -0.5, -0.5493061443340549},
        {numeric::ArcTanh, 0.9, 1.4722194895832204},
        {numeric::ArcTanh, 0.9999999999999999, 18.714973875118524},
        {numeric::ArcTanh, -0.9999999999999999, -18.714973875118524},
    };
    for (const auto& c : cases) {
        // Seventeen digits tell neighbouring doubles apart; with fewer, 0.9999999999999999 would
        // be traced as 1.
        SCOPED_TRACE("x = " + Significant(c.x, 17));
        ExpectValue(c.function, c.x, c.expected);
    }
}

// sinh and cosh pass the largest double just above 710.4758600739439 (ln of twice it).
TEST(Hyperbolic, DomainEdgesAndOverflowAreRefused) {
    // Two kinds of refusal share the table: results too large for a double (Sinh and Cosh), and
    // arguments where the function has no finite real value, which for ArcTanh includes the ends
    // -1 and 1 themselves.
    const struct {
        Function function;
        double x;
    } cases[] = {
        {numeric::Sinh, 711.0},
        {numeric::Sinh, -711.0},
        {numeric::Sinh, DBL_MAX},
        {numeric::Cosh, 711.0},
        {numeric::Cosh, -711.0},
        {numeric::Cosh, -DBL_MAX},
        {numeric::ArcCosh, 0.9999999999999999},
        {numeric::ArcCosh, 0.0},
        {numeric::ArcCosh, -1.0},
        {numeric::ArcCosh, -DBL_MAX},
        {numeric::ArcTanh, 1.0},
        {numeric::ArcTanh, -1.0},
        {numeric::ArcTanh, 1.0000000000000002},
        {numeric::ArcTanh, DBL_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("x = " + Significant(c.x, 17));
        // 7.0 is a marker: a function that stored an infinity or NaN before returning false would
        // overwrite it.
        double out = 7.0;
        EXPECT_FALSE(c.function(c.x, out));
        EXPECT_EQ(out, 7.0) << "left alone";
    }
    // The accepting side of the overflow edge, which together with the refusal of 711 brackets the
    // bound. Cosh gets the negative argument to show that the bound applies to the magnitude. Only
    // acceptance is checked here, not the value.
    double out = 0.0;
    EXPECT_TRUE(numeric::Sinh(710.4758600739439, out));
    EXPECT_TRUE(numeric::Cosh(-710.4758600739439, out));
}

}  // namespace
