#include "sliptotals.h"
#include "slipslots.h"
#include "formtypes.h"

// The 339 positions of the slip totals: kind, the slip type that fills each, and what it holds.
// A calculation stage or the filing checks read each amount; a row marked "information only"
// is summed for the summary and the checks alone, or is inside a box read elsewhere (the
// note says which). The unused rows are summed by nothing.
namespace {

constexpr SlipTotals::SlotSpec kSlots[SlipTotals::kSlotCount] = {
    {SlipSlot::RC62Box10, SlipTotals::Amount, SlipType::RC62, "RC62 box 10"},
    {SlipSlot::RC62Box12, SlipTotals::Amount, SlipType::RC62, "RC62 box 12"},
    {SlipSlot::RC210Box10, SlipTotals::Amount, SlipType::RC210, "RC210 box 10"},
    {SlipSlot::RC210Box11, SlipTotals::Amount, SlipType::RC210, "RC210 box 11"},
    {SlipSlot::T3Box21, SlipTotals::Amount, SlipType::T3, "T3 box 21"},
    {SlipSlot::T3Box52Given, SlipTotals::Flag, SlipType::T3, "T3 box 52 given"},  // information only: the 2024 periods share one inclusion rate: box 21 is read
    {SlipSlot::T3Box52Less545658, SlipTotals::Amount, SlipType::T3, "T3 box 52 less 54, 56, 58"},  // information only: the 2024 periods share one inclusion rate: box 21 is read
    {SlipSlot::T3Box53Given, SlipTotals::Flag, SlipType::T3, "T3 box 53 given"},  // information only: the 2024 periods share one inclusion rate: box 21 is read
    {SlipSlot::T3Box53Less555759, SlipTotals::Amount, SlipType::T3, "T3 box 53 less 55, 57, 59"},  // information only: the 2024 periods share one inclusion rate: box 21 is read
    {SlipSlot::T3Box21FirstSwitch, SlipTotals::Amount, SlipType::T3, "T3 box 21, first switch"},  // information only: box 21 is read whole
    {SlipSlot::T3AmountA, SlipTotals::Amount, SlipType::T3, "T3 amount a"},
    {SlipSlot::T3Box23, SlipTotals::Amount, SlipType::T3, "T3 box 23"},
    {SlipSlot::T3AmountB, SlipTotals::Amount, SlipType::T3, "T3 amount b"},
    {SlipSlot::T3AmountBSecondSwitchClear, SlipTotals::Amount, SlipType::T3, "T3 amount b, second switch clear"},  // information only: the whole of amount b is read
    {SlipSlot::T3Box25, SlipTotals::Amount, SlipType::T3, "T3 box 25"},
    {SlipSlot::T3Box25WithBox34, SlipTotals::Amount, SlipType::T3, "T3 box 25 with box 34"},  // information only: box 25 and box 34 are read whole
    {SlipSlot::T3Box26LessAmountC, SlipTotals::Amount, SlipType::T3, "T3 box 26 less amount c"},
    {SlipSlot::T3Box26FourthSwitch, SlipTotals::Amount, SlipType::T3, "T3 box 26, fourth switch"},  // information only: box 26 is read less box 31
    {SlipSlot::T3Box26FifthSwitch, SlipTotals::Amount, SlipType::T3, "T3 box 26, fifth switch"},  // information only: box 26 is read less box 31
    {SlipSlot::T3Box30, SlipTotals::Amount, SlipType::T3, "T3 box 30"},  // information only: inside box 21; makes Schedule 3
    {SlipSlot::T3AmountC, SlipTotals::Amount, SlipType::T3, "T3 amount c"},
    {SlipSlot::T3Box32, SlipTotals::Amount, SlipType::T3, "T3 box 32"},
    {SlipSlot::T3AmountD, SlipTotals::Amount, SlipType::T3, "T3 amount d"},
    {SlipSlot::T3Box34, SlipTotals::Amount, SlipType::T3, "T3 box 34"},
    {SlipSlot::T3AmountE, SlipTotals::Amount, SlipType::T3, "T3 amount e"},
    {SlipSlot::T3AmountF, SlipTotals::Amount, SlipType::T3, "T3 amount f"},
    {SlipSlot::T3AmountG, SlipTotals::Amount, SlipType::T3, "T3 amount g"},
    {SlipSlot::T3Box39, SlipTotals::Amount, SlipType::T3, "T3 box 39"},  // information only: the worksheet works the credit from box 32; summary
    {SlipSlot::T3Box49, SlipTotals::Amount, SlipType::T3, "T3 box 49"},
    {SlipSlot::T3Box50, SlipTotals::Amount, SlipType::T3, "T3 box 50"},
    {SlipSlot::T3Box51, SlipTotals::Amount, SlipType::T3, "T3 box 51"},  // information only: the worksheet works the credit from box 50; summary
    {SlipSlot::T4SlipsQuebecWithoutBox16Others, SlipTotals::Counters2, 1, "T4 slips: Quebec without box 16 / others"},  // information only: counters, read through code11T4Count
    {SlipSlot::T4Box14, SlipTotals::Amount, SlipType::T4, "T4 box 14"},
    {SlipSlot::Unused33, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::ExemptIncomeUnderTheIndianAct, SlipTotals::Flag, 0, "exempt income under the Indian Act"},  // information only: a flag, read through hasExemptIncome
    {SlipSlot::T4Box14FirstSwitch, SlipTotals::Amount, SlipType::T4, "T4 box 14, first switch"},  // information only: box 14 is read whole
    {SlipSlot::T4Box16, SlipTotals::Amount, SlipType::T4, "T4 box 16"},
    {SlipSlot::T4Box14Quebec, SlipTotals::Amount, SlipType::T4, "T4 box 14, Quebec"},
    {SlipSlot::T4Box14OtherProvinces, SlipTotals::Amount, SlipType::T4, "T4 box 14, other provinces"},
    {SlipSlot::T4Box16A, SlipTotals::Amount, SlipType::T4, "T4 box 16A"},
    {SlipSlot::T4Box18, SlipTotals::Amount, SlipType::T4, "T4 box 18"},
    {SlipSlot::T4Box20, SlipTotals::Amount, SlipType::T4, "T4 box 20"},
    {SlipSlot::T4Box22, SlipTotals::Amount, SlipType::T4, "T4 box 22"},
    {SlipSlot::T4Box24, SlipTotals::Amount, SlipType::T4, "T4 box 24"},
    {SlipSlot::T4FirstSelector0, SlipTotals::Flag, SlipType::T4, "T4 first selector 0"},  // information only: a flag of the slips
    {SlipSlot::T4AmountB, SlipTotals::Amount, SlipType::T4, "T4 amount b"},  // information only: no 2024 box of its own
    {SlipSlot::T4FirstSelector1, SlipTotals::Flag, SlipType::T4, "T4 first selector 1"},  // information only: a flag of the slips
    {SlipSlot::T4AmountC, SlipTotals::Amount, SlipType::T4, "T4 amount c"},  // information only: no 2024 box of its own
    {SlipSlot::T4FirstSelector2, SlipTotals::Flag, SlipType::T4, "T4 first selector 2"},  // information only: a flag of the slips
    {SlipSlot::T4AmountD, SlipTotals::Amount, SlipType::T4, "T4 amount d"},  // information only: no 2024 box of its own
    {SlipSlot::T4Box30, SlipTotals::Amount, SlipType::T4, "T4 box 30"},  // information only: inside box 14
    {SlipSlot::T4AmountESecondSelector0, SlipTotals::Amount, SlipType::T4, "T4 amount e, second selector 0"},  // information only: no 2024 box of its own
    {SlipSlot::T4AmountESecondSelector1, SlipTotals::Amount, SlipType::T4, "T4 amount e, second selector 1"},  // information only: no 2024 box of its own
    {SlipSlot::Unused53, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::Unused54, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::T4AmountF, SlipTotals::Amount, SlipType::T4, "T4 amount f"},  // information only: not summed
    {SlipSlot::T4AmountG, SlipTotals::Amount, SlipType::T4, "T4 amount g"},  // information only: no 2024 box of its own
    {SlipSlot::T4Box42, SlipTotals::Amount, SlipType::T4, "T4 box 42"},
    {SlipSlot::T4AmountH, SlipTotals::Amount, SlipType::T4, "T4 amount h"},  // information only: no 2024 box of its own
    {SlipSlot::T4Box44, SlipTotals::Amount, SlipType::T4, "T4 box 44"},
    {SlipSlot::T4Box46, SlipTotals::Amount, SlipType::T4, "T4 box 46"},
    {SlipSlot::T4AmountI, SlipTotals::Amount, SlipType::T4, "T4 amount i"},  // information only: no 2024 box of its own
    {SlipSlot::T4Box52, SlipTotals::Amount, SlipType::T4, "T4 box 52"},
    {SlipSlot::T4Box55, SlipTotals::Amount, SlipType::T4, "T4 box 55"},
    {SlipSlot::T4Box55FirstSwitch, SlipTotals::Amount, SlipType::T4, "T4 box 55, first switch"},  // information only: box 55 is read whole
    {SlipSlot::T4Box17, SlipTotals::Amount, SlipType::T4, "T4 box 17"},
    {SlipSlot::T4Box17A, SlipTotals::Amount, SlipType::T4, "T4 box 17A"},
    {SlipSlot::T4Box26, SlipTotals::Amount, SlipType::T4, "T4 box 26"},  // information only: the CPP forms read box 26 by plan
    {SlipSlot::T4Box26QuebecWithoutBox16, SlipTotals::Amount, SlipType::T4, "T4 box 26, Quebec without box 16"},
    {SlipSlot::T4Box26Others, SlipTotals::Amount, SlipType::T4, "T4 box 26, others"},
    {SlipSlot::T4SecondSwitchByBox26PlaceEveryFirstSwitchSet, SlipTotals::Flags3, 1, "T4 second switch by box 26 place; every first switch set"},
    {SlipSlot::T4AmountA, SlipTotals::Amount, SlipType::T4, "T4 amount a"},  // information only: gates T4Boxes146667QuebecWithAmountA
    {SlipSlot::T4Boxes146667QuebecWithAmountA, SlipTotals::Amount, SlipType::T4, "T4 boxes 14, 66, 67, Quebec with amount a"},  // information only: the Quebec return
    {SlipSlot::T4Box66, SlipTotals::Amount, SlipType::T4, "T4 box 66"},
    {SlipSlot::T4Box67, SlipTotals::Amount, SlipType::T4, "T4 box 67"},
    {SlipSlot::T4Box71, SlipTotals::Amount, SlipType::T4, "T4 box 71"},
    {SlipSlot::T4AmountJ, SlipTotals::Amount, SlipType::T4, "T4 amount j"},
    {SlipSlot::T4AmountK, SlipTotals::Amount, SlipType::T4, "T4 amount k"},  // information only: no 2024 box of its own
    {SlipSlot::T4AmountKFourthSwitch, SlipTotals::Amount, SlipType::T4, "T4 amount k, fourth switch"},  // information only: no 2024 box of its own
    {SlipSlot::T4Box87, SlipTotals::Amount, SlipType::T4, "T4 box 87"},
    {SlipSlot::T4AmountL, SlipTotals::Amount, SlipType::T4, "T4 amount l"},
    {SlipSlot::T4Box90, SlipTotals::Amount, SlipType::T4, "T4 box 90"},  // information only: inside box 14
    {SlipSlot::T4Box91, SlipTotals::Amount, SlipType::T4, "T4 box 91"},  // information only: read in T4SecurityOptionsDeductions
    {SlipSlot::T4Box92, SlipTotals::Amount, SlipType::T4, "T4 box 92"},  // information only: read in T4SecurityOptionsDeductions
    {SlipSlot::T4Boxes6667WithTaxAndNoBox14, SlipTotals::Amount, SlipType::T4, "T4 boxes 66, 67 with tax and no box 14"},  // information only: boxes 66 and 67 are read whole
    {SlipSlot::T4Box14ThirdSwitchWithTax, SlipTotals::Amount, SlipType::T4, "T4 box 14, third switch, with tax"},  // information only: box 14 is read whole
    {SlipSlot::T4ThirdSwitch, SlipTotals::Flag, SlipType::T4, "T4 third switch"},
    {SlipSlot::T5Box10, SlipTotals::Amount, SlipType::T5, "T5 box 10"},  // information only: the worksheet reads each slip
    {SlipSlot::T5Box11, SlipTotals::Amount, SlipType::T5, "T5 box 11"},
    {SlipSlot::T5Box12, SlipTotals::Amount, SlipType::T5, "T5 box 12"},  // information only: the worksheet works the credit; summary
    {SlipSlot::T5Box13, SlipTotals::Amount, SlipType::T5, "T5 box 13"},
    {SlipSlot::T5AmountB, SlipTotals::Amount, SlipType::T5, "T5 amount b"},  // information only: box 20
    {SlipSlot::T5AmountC, SlipTotals::Amount, SlipType::T5, "T5 amount c"},  // information only: box 21
    {SlipSlot::T5AmountD, SlipTotals::Amount, SlipType::T5, "T5 amount d"},  // information only: box 35
    {SlipSlot::T5AmountE, SlipTotals::Amount, SlipType::T5, "T5 amount e"},  // information only: box 36
    {SlipSlot::T5Box14, SlipTotals::Amount, SlipType::T5, "T5 box 14"},
    {SlipSlot::T5Box15, SlipTotals::Amount, SlipType::T5, "T5 box 15"},
    {SlipSlot::T5Box16, SlipTotals::Amount, SlipType::T5, "T5 box 16"},
    {SlipSlot::T5Box17FirstSwitch, SlipTotals::Amount, SlipType::T5, "T5 box 17, first switch"},
    {SlipSlot::T5Box17, SlipTotals::Amount, SlipType::T5, "T5 box 17"},
    {SlipSlot::T5Box18, SlipTotals::Amount, SlipType::T5, "T5 box 18"},
    {SlipSlot::T5AmountASecondSwitchOr65, SlipTotals::Amount, SlipType::T5, "T5 amount a, second switch or 65"},
    {SlipSlot::T5AmountA, SlipTotals::Amount, SlipType::T5, "T5 amount a"},
    {SlipSlot::T5Box24, SlipTotals::Amount, SlipType::T5, "T5 box 24"},  // information only: the worksheet reads each slip
    {SlipSlot::T5Box25, SlipTotals::Amount, SlipType::T5, "T5 box 25"},
    {SlipSlot::T5Box26, SlipTotals::Amount, SlipType::T5, "T5 box 26"},  // information only: the worksheet works the credit; summary
    {SlipSlot::T5Box34, SlipTotals::Amount, SlipType::T5, "T5 box 34"},
    {SlipSlot::T4EBox7LastPositive, SlipTotals::Amount, SlipType::T4E, "T4E box 7 (last positive)"},  // information only: the repayment reads each slip
    {SlipSlot::T4EBox14Less18, SlipTotals::Amount, SlipType::T4E, "T4E box 14 less 18"},
    {SlipSlot::T4EBox14Less18WithBox23, SlipTotals::Amount, SlipType::T4E, "T4E box 14 less 18 with box 23"},  // information only: the Quebec return
    {SlipSlot::T4EBox15, SlipTotals::Amount, SlipType::T4E, "T4E box 15"},  // information only: inside box 14; the repayment reads each slip
    {SlipSlot::T4EBox17, SlipTotals::Amount, SlipType::T4E, "T4E box 17"},  // information only: inside box 14
    {SlipSlot::T4EBox18, SlipTotals::Amount, SlipType::T4E, "T4E box 18"},  // information only: read as T4EBox14Less18
    {SlipSlot::T4EBox20, SlipTotals::Amount, SlipType::T4E, "T4E box 20"},  // information only: inside box 14
    {SlipSlot::T4EBox21, SlipTotals::Amount, SlipType::T4E, "T4E box 21"},
    {SlipSlot::T4EBox22, SlipTotals::Amount, SlipType::T4E, "T4E box 22"},
    {SlipSlot::T4EBox23, SlipTotals::Amount, SlipType::T4E, "T4E box 23"},
    {SlipSlot::T4EAmountA, SlipTotals::Amount, SlipType::T4E, "T4E amount a"},  // information only: no 2024 box of its own
    {SlipSlot::T4EBox30WithoutAmountB, SlipTotals::Amount, SlipType::T4E, "T4E box 30 without amount b"},  // information only: the repayment is worked from box 7 and box 15
    {SlipSlot::T4EAmountB, SlipTotals::Amount, SlipType::T4E, "T4E amount b"},  // information only: no 2024 box of its own
    {SlipSlot::T4EBox33, SlipTotals::Amount, SlipType::T4E, "T4E box 33"},  // information only: no line found for 2024
    {SlipSlot::T4EAmountC, SlipTotals::Amount, SlipType::T4E, "T4E amount c"},  // information only: no 2024 box of its own
    {SlipSlot::T4EBox37, SlipTotals::Amount, SlipType::T4E, "T4E box 37"},
    {SlipSlot::T4EBox14WithBox22, SlipTotals::Amount, SlipType::T4E, "T4E box 14 with box 22"},  // information only: box 14 reaches line 11900 through T4EBox14Less18
    {SlipSlot::T4EBox18Switch, SlipTotals::Amount, SlipType::T4E, "T4E box 18, switch"},  // information only: read as T4EBox14Less18
    {SlipSlot::T4RSPBox16FirstSwitch, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 16, first switch"},
    {SlipSlot::T4RSPBox16, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 16"},
    {SlipSlot::T4RSPBox18, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 18"},
    {SlipSlot::T4RSPBox20, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 20"},
    {SlipSlot::T4RSPBox22, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 22"},
    {SlipSlot::Unused130, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::T4RSPBox25, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 25"},  // information only: LLP withdrawal: Schedule 7 (made)
    {SlipSlot::T4RSPBox26, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 26"},
    {SlipSlot::T4RSPBox27, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 27"},  // information only: HBP withdrawal: Schedule 7 (made)
    {SlipSlot::T4RSPBox28Positive, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 28 positive"},
    {SlipSlot::T4RSPBox28NegativeSubtracted, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 28 negative, subtracted"},
    {SlipSlot::T4RSPBox30, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 30"},
    {SlipSlot::T4RSPBox34, SlipTotals::Amount, SlipType::T4RSP, "T4RSP box 34"},
    {SlipSlot::T4RSPBoxes202226SecondSwitch, SlipTotals::Amount, SlipType::T4RSP, "T4RSP boxes 20, 22, 26, second switch"},
    {SlipSlot::T4AOASBox18, SlipTotals::Amount, SlipType::T4AOAS, "T4A(OAS) box 18"},
    {SlipSlot::T4AOASBox19, SlipTotals::Amount, SlipType::T4AOAS, "T4A(OAS) box 19"},  // information only: gross pension: box 18 is the taxable part
    {SlipSlot::T4AOASBox20, SlipTotals::Amount, SlipType::T4AOAS, "T4A(OAS) box 20"},
    {SlipSlot::T4AOASBox21, SlipTotals::Amount, SlipType::T4AOAS, "T4A(OAS) box 21"},
    {SlipSlot::T4AOASBox22, SlipTotals::Amount, SlipType::T4AOAS, "T4A(OAS) box 22"},
    {SlipSlot::T4AOASBox23, SlipTotals::Amount, SlipType::T4AOAS, "T4A(OAS) box 23"},
    {SlipSlot::Unused145, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::T4APAmountA, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount a"},
    {SlipSlot::T4APAmountAWithThirdSwitch, SlipTotals::Flag, SlipType::T4AP, "T4A(P) amount a with third switch"},  // information only: a flag of the slips
    {SlipSlot::T4APAmountB, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount b"},
    {SlipSlot::T4APAmountC, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount c"},
    {SlipSlot::T4APAmountD, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount d"},  // information only: child benefit: inside box 20
    {SlipSlot::T4APAmountE, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount e"},
    {SlipSlot::T4APAmountF, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount f"},  // information only: survivor benefit: inside box 20
    {SlipSlot::T4APAmountGLessE, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount g less e"},  // information only: box 24
    {SlipSlot::T4APLargestAmountH, SlipTotals::Amount, SlipType::T4AP, "T4A(P) largest amount h"},  // information only: months: the stage reads the first-switch-clear maxima
    {SlipSlot::T4APLargestAmountHFirstSwitchClear, SlipTotals::Amount, SlipType::T4AP, "T4A(P) largest amount h, first switch clear"},
    {SlipSlot::T4APAmountI, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount i"},  // information only: box 25
    {SlipSlot::T4APAmountJ, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount j"},  // information only: box 23
    {SlipSlot::T4APAmountGWithAmountJ, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount g with amount j"},  // information only: box 24 with box 23
    {SlipSlot::T4APAmountGSecondSwitch, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount g, second switch"},
    {SlipSlot::T4APLargestAmountK, SlipTotals::Amount, SlipType::T4AP, "T4A(P) largest amount k"},  // information only: months: the stage reads the first-switch-clear maxima
    {SlipSlot::T4APLargestAmountKFirstSwitchClear, SlipTotals::Amount, SlipType::T4AP, "T4A(P) largest amount k, first switch clear"},
    {SlipSlot::T4APAmountEWithEOrI, SlipTotals::Amount, SlipType::T4AP, "T4A(P) amount e with e or i"},  // information only: box 22 is read whole
    {SlipSlot::T4ABox16, SlipTotals::Amount, SlipType::T4A, "T4A box 16"},
    {SlipSlot::T4ABox18, SlipTotals::Amount, SlipType::T4A, "T4A box 18"},
    {SlipSlot::T4ABox20, SlipTotals::Amount, SlipType::T4A, "T4A box 20"},
    {SlipSlot::T4ABox22, SlipTotals::Amount, SlipType::T4A, "T4A box 22"},
    {SlipSlot::T4ABox24, SlipTotals::Amount, SlipType::T4A, "T4A box 24"},
    {SlipSlot::T4ABox24Under65, SlipTotals::Amount, SlipType::T4A, "T4A box 24, under 65"},
    {SlipSlot::T4ABox24FourthSwitch, SlipTotals::Amount, SlipType::T4A, "T4A box 24, fourth switch"},  // information only: box 24 is read by age
    {SlipSlot::Unused170, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::Unused171, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::T4ABox28SixthSwitch, SlipTotals::Amount, SlipType::T4A, "T4A box 28, sixth switch"},  // information only: the other box 28 is read (line 13000); this part no line takes
    {SlipSlot::T4ABox28, SlipTotals::Amount, SlipType::T4A, "T4A box 28"},
    {SlipSlot::T4AAmountA, SlipTotals::Amount, SlipType::T4A, "T4A amount a"},
    {SlipSlot::T4AAmountB, SlipTotals::Amount, SlipType::T4A, "T4A amount b"},
    {SlipSlot::T4ABox104LessAmountD, SlipTotals::Amount, SlipType::T4A, "T4A box 104 less amount d"},
    {SlipSlot::T4AAmountF, SlipTotals::Amount, SlipType::T4A, "T4A amount f"},
    {SlipSlot::T4ABox30, SlipTotals::Amount, SlipType::T4A, "T4A box 30"},
    {SlipSlot::T4ABox34, SlipTotals::Amount, SlipType::T4A, "T4A box 34"},
    {SlipSlot::T4AAmountC, SlipTotals::Amount, SlipType::T4A, "T4A amount c"},
    {SlipSlot::T4ABox40, SlipTotals::Amount, SlipType::T4A, "T4A box 40"},
    {SlipSlot::T4ABox42, SlipTotals::Amount, SlipType::T4A, "T4A box 42"},
    {SlipSlot::T4ABox46, SlipTotals::Amount, SlipType::T4A, "T4A box 46"},
    {SlipSlot::T4AIncomeWithTaxWithheld, SlipTotals::Amount, SlipType::T4A, "T4A income with tax withheld"},  // information only: the income of the slips with tax deducted
    {SlipSlot::T4ABox124SecondSelector0, SlipTotals::Amount, SlipType::T4A, "T4A box 124, second selector 0"},
    {SlipSlot::T4ABox124SecondSelector1, SlipTotals::Amount, SlipType::T4A, "T4A box 124, second selector 1"},
    {SlipSlot::T4ABox48, SlipTotals::Amount, SlipType::T4A, "T4A box 48"},
    {SlipSlot::T4ABox105OtherSelector, SlipTotals::Amount, SlipType::T4A, "T4A box 105, other selector"},  // information only: read through T4ATaxableScholarships
    {SlipSlot::T4ABox105FirstSelector1, SlipTotals::Amount, SlipType::T4A, "T4A box 105, first selector 1"},  // information only: exempt scholarships: read through T4ATaxableScholarships (nothing)
    {SlipSlot::T4ABox105FirstSelector0, SlipTotals::Amount, SlipType::T4A, "T4A box 105, first selector 0"},  // information only: read through T4ATaxableScholarships
    {SlipSlot::T4ATaxableScholarships, SlipTotals::Amount, SlipType::T4A, "T4A taxable scholarships"},
    {SlipSlot::T4ABox106, SlipTotals::Amount, SlipType::T4A, "T4A box 106"},
    {SlipSlot::T4ABox107, SlipTotals::Amount, SlipType::T4A, "T4A box 107"},
    {SlipSlot::T4ABox109, SlipTotals::Amount, SlipType::T4A, "T4A box 109"},
    {SlipSlot::T4AAmountE, SlipTotals::Amount, SlipType::T4A, "T4A amount e"},  // information only: no 2024 box of its own
    {SlipSlot::T4ABox118, SlipTotals::Amount, SlipType::T4A, "T4A box 118"},
    {SlipSlot::T4ABox119, SlipTotals::Amount, SlipType::T4A, "T4A box 119"},
    {SlipSlot::T4AAmountG, SlipTotals::Amount, SlipType::T4A, "T4A amount g"},  // information only: no 2024 box of its own
    {SlipSlot::T4ABox125, SlipTotals::Amount, SlipType::T4A, "T4A box 125"},
    {SlipSlot::T4ABox127, SlipTotals::Amount, SlipType::T4A, "T4A box 127"},
    {SlipSlot::T4ABox128, SlipTotals::Amount, SlipType::T4A, "T4A box 128"},  // information only: inside box 016
    {SlipSlot::T4AAmountH, SlipTotals::Amount, SlipType::T4A, "T4A amount h"},  // information only: no 2024 box of its own
    {SlipSlot::T4AAmountI, SlipTotals::Amount, SlipType::T4A, "T4A amount i"},  // information only: no 2024 box of its own
    {SlipSlot::T4ABox131, SlipTotals::Amount, SlipType::T4A, "T4A box 131"},
    {SlipSlot::T4AAmountJ, SlipTotals::Amount, SlipType::T4A, "T4A amount j"},
    {SlipSlot::T4AAmountK, SlipTotals::Amount, SlipType::T4A, "T4A amount k"},
    {SlipSlot::T4AAmountKUnder65, SlipTotals::Amount, SlipType::T4A, "T4A amount k, under 65"},
    {SlipSlot::T4AAmountL, SlipTotals::Amount, SlipType::T4A, "T4A amount l"},
    {SlipSlot::T4ABox135, SlipTotals::Amount, SlipType::T4A, "T4A box 135"},
    {SlipSlot::T4ABox135NinthSwitch, SlipTotals::Amount, SlipType::T4A, "T4A box 135, ninth switch"},  // information only: box 135 is read whole (line 33099)
    {SlipSlot::T4AAmountM, SlipTotals::Amount, SlipType::T4A, "T4A amount m"},
    {SlipSlot::T4AAmountN, SlipTotals::Amount, SlipType::T4A, "T4A amount n"},
    {SlipSlot::T4AAmountO, SlipTotals::Amount, SlipType::T4A, "T4A amount o"},
    {SlipSlot::T4AAmountP, SlipTotals::Amount, SlipType::T4A, "T4A amount p"},
    {SlipSlot::T4AAmountQ, SlipTotals::Amount, SlipType::T4A, "T4A amount q"},
    {SlipSlot::T4AAmountR, SlipTotals::Amount, SlipType::T4A, "T4A amount r"},
    {SlipSlot::T4AAmountRUnder65, SlipTotals::Amount, SlipType::T4A, "T4A amount r, under 65"},
    {SlipSlot::Unused218, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::T4ABox197, SlipTotals::Amount, SlipType::T4A, "T4A box 197"},
    {SlipSlot::T4ABox198, SlipTotals::Amount, SlipType::T4A, "T4A box 198"},
    {SlipSlot::T4ABox199, SlipTotals::Amount, SlipType::T4A, "T4A box 199"},
    {SlipSlot::T4ABox200, SlipTotals::Amount, SlipType::T4A, "T4A box 200"},
    {SlipSlot::T4ABox201, SlipTotals::Amount, SlipType::T4A, "T4A box 201"},  // information only: a repayment, not income
    {SlipSlot::T4ABox202, SlipTotals::Amount, SlipType::T4A, "T4A box 202"},
    {SlipSlot::T4ABox203, SlipTotals::Amount, SlipType::T4A, "T4A box 203"},
    {SlipSlot::T4ABox204, SlipTotals::Amount, SlipType::T4A, "T4A box 204"},
    {SlipSlot::T4AAmountS, SlipTotals::Amount, SlipType::T4A, "T4A amount s"},  // information only: no 2024 box of its own
    {SlipSlot::T4ABox210, SlipTotals::Amount, SlipType::T4A, "T4A box 210"},
    {SlipSlot::T4ABox211, SlipTotals::Amount, SlipType::T4A, "T4A box 211"},
    {SlipSlot::T4ABoxes197203SecondSwitch, SlipTotals::Amount, SlipType::T4A, "T4A boxes 197, 203, second switch"},
    {SlipSlot::T2202PartTimeMonths, SlipTotals::Amount, SlipType::T2202, "T2202 part-time months"},
    {SlipSlot::T2202FullTimeMonths, SlipTotals::Amount, SlipType::T2202, "T2202 full-time months"},
    {SlipSlot::T2202FeesWithPartTimeMonths, SlipTotals::Amount, SlipType::T2202, "T2202 fees with part-time months"},
    {SlipSlot::T2202FeesWithoutPartTimeMonths, SlipTotals::Amount, SlipType::T2202, "T2202 fees without part-time months"},
    {SlipSlot::T5003Amount, SlipTotals::Amount, SlipType::T5003, "T5003 amount"},  // information only: tax shelter: Form T5004, typed
    {SlipSlot::T5007FirstAmount, SlipTotals::Amount, SlipType::T5007, "T5007 first amount"},
    {SlipSlot::T5007FirstAmountSwitch, SlipTotals::Amount, SlipType::T5007, "T5007 first amount, switch"},  // information only: exempt: Form T90
    {SlipSlot::T5007SecondAmount, SlipTotals::Amount, SlipType::T5007, "T5007 second amount"},
    {SlipSlot::T5007Code3SmallestThirdAmount, SlipTotals::Amount, SlipType::T5007, "T5007 code 3 smallest third amount"},  // information only: a minimum of the slips
    {SlipSlot::T5007Code3SecondAmountPositive, SlipTotals::Flag, SlipType::T5007, "T5007 code 3 second amount positive"},  // information only: a flag of the slips
    {SlipSlot::T5013AmountB, SlipTotals::Amount, SlipType::T5013, "T5013 amount b"},
    {SlipSlot::T5013AmountC, SlipTotals::Amount, SlipType::T5013, "T5013 amount c"},
    {SlipSlot::T5013AmountD, SlipTotals::Amount, SlipType::T5013, "T5013 amount d"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountE, SlipTotals::Amount, SlipType::T5013, "T5013 amount e"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountA, SlipTotals::Amount, SlipType::T5013, "T5013 amount a"},
    {SlipSlot::T5013AmountF, SlipTotals::Amount, SlipType::T5013, "T5013 amount f"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountH, SlipTotals::Amount, SlipType::T5013, "T5013 amount h"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::Unused248, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::Unused249, SlipTotals::Amount, 0, "unused"},
    {SlipSlot::T5013AmountL, SlipTotals::Amount, SlipType::T5013, "T5013 amount l"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountM, SlipTotals::Amount, SlipType::T5013, "T5013 amount m"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountN, SlipTotals::Amount, SlipType::T5013, "T5013 amount n"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountO, SlipTotals::Amount, SlipType::T5013, "T5013 amount o"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountP, SlipTotals::Amount, SlipType::T5013, "T5013 amount p"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountQ, SlipTotals::Amount, SlipType::T5013, "T5013 amount q"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountR, SlipTotals::Amount, SlipType::T5013, "T5013 amount r"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountS, SlipTotals::Amount, SlipType::T5013, "T5013 amount s"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountSSwitch, SlipTotals::Amount, SlipType::T5013, "T5013 amount s, switch"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountX, SlipTotals::Amount, SlipType::T5013, "T5013 amount x"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountT, SlipTotals::Amount, SlipType::T5013, "T5013 amount t"},
    {SlipSlot::T5013AmountG, SlipTotals::Amount, SlipType::T5013, "T5013 amount g"},
    {SlipSlot::T5013AmountI, SlipTotals::Amount, SlipType::T5013, "T5013 amount i"},
    {SlipSlot::T5013AmountJ, SlipTotals::Amount, SlipType::T5013, "T5013 amount j"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountK, SlipTotals::Amount, SlipType::T5013, "T5013 amount k"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountU, SlipTotals::Amount, SlipType::T5013, "T5013 amount u"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountV, SlipTotals::Amount, SlipType::T5013, "T5013 amount v"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountW, SlipTotals::Amount, SlipType::T5013, "T5013 amount w"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T5013AmountY, SlipTotals::Amount, SlipType::T5013, "T5013 amount y"},  // information only: the T5013 statement forms carry the partnership amounts
    {SlipSlot::T4RIFBox16FirstSwitchOr65, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 16, first switch or 65"},
    {SlipSlot::T4RIFBox16, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 16"},
    {SlipSlot::T4RIFBox18, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 18"},
    {SlipSlot::T4RIFBox20FirstSwitchOr65, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 20, first switch or 65"},
    {SlipSlot::T4RIFBox20, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 20"},
    {SlipSlot::T4RIFBox22SwitchOr65, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 22, switch or 65"},
    {SlipSlot::T4RIFBox22, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 22"},
    {SlipSlot::T4RIFBox22NotPositiveSubtracted, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 22 not positive, subtracted"},
    {SlipSlot::T4RIFBox24, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 24"},  // information only: excess amount
    {SlipSlot::T4RIFBox28, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 28"},
    {SlipSlot::T4RIFAmountA, SlipTotals::Amount, SlipType::T4RIF, "T4RIF amount a"},  // information only: gates T4RIFBox16WithAmountA
    {SlipSlot::T4RIFBox16WithAmountA, SlipTotals::Amount, SlipType::T4RIF, "T4RIF box 16 with amount a"},
    {SlipSlot::T4RIFBoxes1622WithTax, SlipTotals::Amount, SlipType::T4RIF, "T4RIF boxes 16, 22 with tax"},  // information only: boxes 16 and 22 are read whole
    {SlipSlot::T4PSAmount1, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 1"},
    {SlipSlot::T4PSAmount2, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 2"},  // information only: the worksheet works box 25 from box 24
    {SlipSlot::T4PSAmount3, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 3"},  // information only: the worksheet works box 26 from box 24
    {SlipSlot::T4PSAmount4, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 4"},
    {SlipSlot::T4PSAmount5, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 5"},  // information only: the worksheet works box 31 from box 30
    {SlipSlot::T4PSAmount6, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 6"},  // information only: the worksheet works box 32 from box 30
    {SlipSlot::T4PSAmount7Switch, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 7, switch"},  // information only: box 34 of the slips with the switch
    {SlipSlot::T4PSAmount7, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 7"},
    {SlipSlot::T4PSAmount8, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 8"},
    {SlipSlot::T4PSAmount9, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 9"},
    {SlipSlot::T4PSAmount10, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 10"},
    {SlipSlot::T4PSAmount11, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 11"},
    {SlipSlot::T4PSAmount12, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 12"},
    {SlipSlot::T4PSAmount13, SlipTotals::Amount, SlipType::T4PS, "T4PS amount 13"},  // information only: box 41: Form RC359, typed
    {SlipSlot::T5006ALessB, SlipTotals::Amount, SlipType::T5006, "T5006 a less b"},  // information only: no line found for 2024
    {SlipSlot::T5006CLessD, SlipTotals::Amount, SlipType::T5006, "T5006 c less d"},  // information only: no line found for 2024
    {SlipSlot::T5006E, SlipTotals::Amount, SlipType::T5006, "T5006 e"},  // information only: no line found for 2024
    {SlipSlot::T4ARCAAmount1, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 1"},
    {SlipSlot::T4ARCAAmount2, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 2"},  // information only: box 15: no line found for 2024
    {SlipSlot::T4ARCAAmount3, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 3"},  // information only: box 16: no line found for 2024
    {SlipSlot::T4ARCAAmount4, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 4"},  // information only: box 17: no line found for 2024
    {SlipSlot::T4ARCAAmount5, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 5"},  // information only: box 18: no line found for 2024
    {SlipSlot::T4ARCAAmount6, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 6"},  // information only: box 20: no line found for 2024
    {SlipSlot::T4ARCAAmount7, SlipTotals::Amount, SlipType::T4A_RCA, "T4ARCA amount 7"},
    {SlipSlot::T1204Box82, SlipTotals::Amount, SlipType::T1204, "T1204 box 82"},  // information only: government service contract payments: Form T2125, typed
    {SlipSlot::T1204Box84, SlipTotals::Amount, SlipType::T1204, "T1204 box 84"},  // information only: government service contract payments: Form T2125, typed
    {SlipSlot::T1204Slips, SlipTotals::Counter, SlipType::T1204, "T1204 slips"},  // information only: read by the filing checks
    {SlipSlot::ManitobaShelterAssistance, SlipTotals::Amount, SlipType::MBRentAssist, "Manitoba shelter assistance"},  // information only: no line found for 2024
    {SlipSlot::PRPPAmountA, SlipTotals::Amount, SlipType::PRPP, "PRPP amount a"},
    {SlipSlot::PRPPAmountB, SlipTotals::Amount, SlipType::PRPP, "PRPP amount b"},
    {SlipSlot::PRPPAmountD, SlipTotals::Amount, SlipType::PRPP, "PRPP amount d"},
    {SlipSlot::PRPPAmountE, SlipTotals::Amount, SlipType::PRPP, "PRPP amount e"},
    {SlipSlot::PRPPAmountC, SlipTotals::Amount, SlipType::PRPP, "PRPP amount c"},
    {SlipSlot::T4ABox22ShareOfBox16T4RIFBox28, SlipTotals::Amount, SlipType::T4A, "T4A box 22 share of box 16; T4RIF box 28"},  // information only: the pension split reads boxes 22 and 28 whole
    {SlipSlot::NR4Amount1, SlipTotals::Amount, SlipType::NR4, "NR4 amount 1"},  // information only: the NR4 income: a non-resident return
    {SlipSlot::NR4Amount2, SlipTotals::Amount, SlipType::NR4, "NR4 amount 2"},
    {SlipSlot::NR4Amount3, SlipTotals::Amount, SlipType::NR4, "NR4 amount 3"},  // information only: the NR4 income: a non-resident return
    {SlipSlot::NR4Amount4, SlipTotals::Amount, SlipType::NR4, "NR4 amount 4"},  // information only: the NR4 income: a non-resident return
    {SlipSlot::T4FHSABox18, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 18"},
    {SlipSlot::T4FHSABox20, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 20"},  // information only: qualifying withdrawals: not taxable
    {SlipSlot::T4FHSABox22, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 22"},
    {SlipSlot::T4FHSABox24, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 24"},
    {SlipSlot::T4FHSABox26, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 26"},
    {SlipSlot::T4FHSABox26Switch, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 26, switch"},
    {SlipSlot::T4FHSABox28, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 28"},  // information only: security for a loan
    {SlipSlot::T4FHSABox30, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 30"},
    {SlipSlot::T4FHSABox32, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 32"},  // information only: transfer
    {SlipSlot::T4FHSABox34, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 34"},  // information only: transfer
    {SlipSlot::T4FHSABox36, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 36"},  // information only: transfer
    {SlipSlot::T4FHSABox38, SlipTotals::Amount, SlipType::T4FHSA, "T4FHSA box 38"},  // information only: designated withdrawals
    {SlipSlot::T4SecurityOptionsDeductions, SlipTotals::Amount, SlipType::T4, "T4 boxes 39, 41, 91 and 92"},
    {SlipSlot::T4Box43, SlipTotals::Amount, SlipType::T4, "T4 box 43"},
    {SlipSlot::T4Box77, SlipTotals::Amount, SlipType::T4, "T4 box 77"},
    {SlipSlot::T4Box74, SlipTotals::Amount, SlipType::T4, "T4 box 74"},  // information only: read through pre1990PastServiceDeduction
    {SlipSlot::T4Box75, SlipTotals::Amount, SlipType::T4, "T4 box 75"},  // information only: read through pre1990PastServiceDeduction
    {SlipSlot::T4Box85, SlipTotals::Amount, SlipType::T4, "T4 box 85"},
    {SlipSlot::T4ABox32, SlipTotals::Amount, SlipType::T4A, "T4A box 32"},
};

// Every row stands at the position its name gives.
constexpr bool rowsInOrder()
{
    for (int i = 0; i < SlipTotals::kSlotCount; ++i)
        if (kSlots[i].slot != i)
            return false;
    return true;
}
static_assert(rowsInOrder(), "a slip-total row is out of its named position");
static_assert(SlipSlot::Count == SlipTotals::kSlotCount, "a slip-total position has no name");

} // namespace

const SlipTotals::SlotSpec &SlipTotals::slotSpec(int slot)
{
    return kSlots[slot];
}
