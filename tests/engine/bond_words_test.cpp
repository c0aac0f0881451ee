// The day-count, bond, rate and percentage words on the command line, against figures
// computed independently with 50-digit decimals, and their failures, which put the operands
// back and leave the bond settings as they were.
#include <string>

#include "engine_fixture.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"

namespace engine_testing {
namespace {

// Settlement date, maturity date and coupon rate, with dates typed as YYYY.MMDD. Each case appends
// the yield or the price as the fourth operand, with a leading space because the string ends
// without one.
constexpr const char* kBond = "2004.0428 2018.0604 6.75";
// NJ sets the count of the group entered just before it, so 5 + 5 + 9 + 1 gives 20 flows after
// CF0. In the Mirr row 0.5 discounts the negative flows to the start, 10 / 12 = 0.8333 carries the
// positive ones to period 20, and the 20th root of their ratio gives 0.808 % a period.
constexpr const char* kMirrFlows =
    "-180000 CF0 100000 CFJ 5 NJ -100000 CFJ 5 NJ 0 CFJ 9 NJ 200000 CFJ";

const LineCase kBondCases[] = {
    {"DayCounts",
     {"2004.0603 2005.1014 DDAYS 2004.0603 2005.1014 D360"},
     {"      491.00"},
     0,
     {498, 491}},
    {"DaysBackwards", {"2004.0301 2004.0131 DDAYS"}, {"      -30.00"}, 0, {-30}},
    {"NoSuchDay",
     {"2003.0229 2004.0101 DDAYS"},
     {"Data error: 2003.0229 2004.0101 DDAYS_"},
     1,
     {2003.0229, 2004.0101}},
    {"NoSuchDay360",
     {"2004.0101 2004.0431 D360"},
     {"Data error: 2004.0101 2004.0431 D360_"},
     1,
     {2004.0101, 2004.0431}},
    {"PriceAndAccrued",
     {std::string(kBond) + " 4.75 BPRICE"},
     {"      120.38"},
     0,
     {2.6926229508196721, 120.37956484002256}},
    {"PricePaid",
     {std::string(kBond) + " 4.75 BPRICE +"},
     {"      123.07"},
     0,
     {123.07218779084224}},
    {"Yield", {std::string(kBond) + " 122.125 BYIELD"}, {"        4.60"}, 0, {4.5995589218906660}},
    {"Duration", {std::string(kBond) + " 4.75 BDUR"}, {"        9.34"}, 0, {9.3396372271028768}},
    {"Basis360",
     {"B360 2004.0828 2008.0601 5.5 4.75 BPRICE"},
     {"      102.55"},
     0,
     {1.3291666666666667, 102.54582246082246}},
    {"BackToActual",
     {"B360 BACT " + std::string(kBond) + " 4.75 BPRICE"},
     {"      120.38"},
     0,
     {2.6926229508196721, 120.37956484002256}},
    {"Annual",
     {"1 BFREQ " + std::string(kBond) + " 4.75 BPRICE"},
     {"      120.21"},
     0,
     {6.0676229508196721, 120.20614632983744}},
    {"YieldToCall",
     {"102 BRV 2004.0428 2010.0615 6.75 110 BYIELD"},
     {"        5.11"},
     0,
     {5.1098883572042822}},
    {"OneCouponLeft",
     {"2008.0301 2008.0604 6.75 4.75 BDUR"},
     {"        0.26"},
     0,
     {0.25640160588374211}},
    {"SettledOnMaturity",
     {"2018.0604 2018.0604 6.75 4.75 BPRICE"},
     {"Data error: 2018.0604 2018.0604 6.75 4.75 BPRICE_"},
     1,
     {2018.0604, 2018.0604, 6.75, 4.75}},
    {"CouponBelowZero",
     {std::string(kBond) + " -1 4.75 BDUR"},
     {"Data error: 2004.0428 2018.0604 6.75 -1 4.75 BDUR_"},
     1,
     {2004.0428, 2018.0604, 6.75, -1, 4.75}},
    {"YieldBelowZero",
     {std::string(kBond) + " -0.5 BPRICE"},
     {"Data error: 2004.0428 2018.0604 6.75 -0.5 BPRICE_"},
     1,
     {2004.0428, 2018.0604, 6.75, -0.5}},
    {"PriceBeyondReason",
     {"2004.0428 2018.0604 1e308 4.75 BPRICE"},
     {"Data error: 2004.0428 2018.0604 1e308 4.75 BPRICE_"},
     1,
     {2004.0428, 2018.0604, 1e308, 4.75}},
    {"NoYieldForThePrice",
     {std::string(kBond) + " 0 BYIELD"},
     {"Data error: 2004.0428 2018.0604 6.75 0 BYIELD_"},
     1,
     {2004.0428, 2018.0604, 6.75, 0}},
    {"MissingOperands",
     {"6.75 4.75 BPRICE"},
     {"RPN Stack underflow: 6.75 4.75 BPRICE_"},
     1,
     {0, 6.75, 4.75}},
    {"RedemptionNotAboveZero", {"0 BRV"}, {"Data error: 0 BRV_"}, 1, {0}},
    {"FrequencyOtherThanOneOrTwo", {"4 BFREQ"}, {"Data error: 4 BFREQ_"}, 1, {4}},
    {"FrequencyNotWhole", {"1.5 BFREQ"}, {"Data error: 1.5 BFREQ_"}, 1, {1.5}},
    {"Effective",
     {"5.25 4 EFF 5.25 CEFF"},
     {"        5.39"},
     0,
     {5.3542667370758057, 5.3902562078537331}},
    {"Nominal", {"5.35 4 NOM"}, {"        5.25"}, 0, {5.2458968879142367}},
    {"NoCompounding", {"5 0 EFF"}, {"Data error: 5 0 EFF_"}, 1, {5, 0}},
    {"PercentChangeAndTotal",
     {"58.50 53.25 %CH 58.50 53.25 %T"},
     {"       91.03"},
     0,
     {-8.9743589743589744, 91.025641025641026}},
    {"PercentOfNothing", {"0 5 %CH"}, {"Data error: 0 5 %CH_"}, 1, {0, 5}},
    {"Mirr",
     {kMirrFlows, "0.5 10 12 / MIRR"},
     {"     {Empty}", "        0.81"},
     0,
     {0.80806560396934776}},
    {"MirrWithoutAnOutlay",
     {"100 CF0 5 CFJ 5 7 MIRR"},
     {"Data error: 100 CF0 5 CFJ 5 7 MIRR_"},
     1,
     {5, 7}},
};

// googletest needs the generated names to be unique within the suite and free of spaces and
// punctuation, which limits what a new row may be called.
INSTANTIATE_TEST_SUITE_P(BondWords, LineTable, ::testing::ValuesIn(kBondCases), CaseName);

// The table sees only echoes, beeps and the stack, so the stored settings are checked in a suite
// of their own.
class BondSettings : public EngineTest {};

TEST_F(BondSettings, WordsSetThemAndRefusalsLeaveThem) {
    // A reference, not a copy, so the checks after each RunLine read the current settings.
    const state::BondRecord& bond = state::Calc.Bond;
    // The table's rows that set nothing first depend on these defaults.
    EXPECT_EQ(bond.Redemption, 100);
    EXPECT_EQ(bond.Frequency, 2);
    EXPECT_FALSE(bond.Basis360);
    RunLine("103.5 BRV 1 BFREQ B360");
    EXPECT_EQ(bond.Redemption, 103.5);
    EXPECT_EQ(bond.Frequency, 1);
    EXPECT_TRUE(bond.Basis360);
    RunLine("-1 BRV DROP 3 BFREQ DROP 0 BFREQ");
    // The accepted 103.5 and 1 differ from the defaults 100 and 2, so a refusal that reset the
    // settings would fail here too.
    EXPECT_EQ(bond.Redemption, 103.5);
    EXPECT_EQ(bond.Frequency, 1);
}

}  // namespace
}  // namespace engine_testing
