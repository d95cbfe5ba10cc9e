// A plug-in whose manager reports three warnings and records the calls it gets.
#include "cprovincialtaxmanager.h"
#include "taxdata_t1ksnew.h"
#include <QStringList>

namespace {
// Every override answers with a fixed or simply derived value, so a test can tell that a call
// reached this manager.
class WarningManager : public CProvincialTaxManager
{
public:
    WarningManager() : CProvincialTaxManager(2) {}
    void collectWarnings(TaxData_T1New *, CTaxData_Form *, QStringList &texts) override
    {
        texts << QStringLiteral("First warning") << QStringLiteral("Second warning") << QStringLiteral("Third warning");
    }
    int checkNetfileEligibility() override { return 42; }
    bool getProvincialValue(int code, double &amount) override
    {
        // Always succeeds: code 7 gives 14.0.
        amount = code * 2.0;
        return true;
    }
    void checkCoupledReturns(QStringList &messages, CProvincialTaxManager *) override { messages << QStringLiteral("couple"); }
    int calculateStagePart4(const ProvStageForms &) override { return 5; }
    // Names the next type as the partner of any type, so 24 gives 25.
    int prerequisiteForm(int type) override { return type + 1; }
    void getIncomeThresholds(QList<double> &amounts) override { amounts << 1000.0; }
    // adds 100, and 10 more when given the partner's manager
    void estimateProvincialBenefits(TaxData_T1New *, CTaxData_Form *t1ks, const ProvBenefitFacts &,
                                    CProvincialTaxManager *partner) override
    {
        const int field = TaxData_T1KSNew::F_ProvincialBenefitEstimate;
        // Adds to the stored estimate rather than replacing it, so a call with a partner after one
        // without raises it by 210.
        t1ks->setAmount(field, t1ks->amount(field) + 100.0 + (partner ? 10.0 : 0.0));
    }
};
} // namespace

// Exported unmangled with default visibility so it can be looked up by this name in the library.
extern "C" __attribute__((visibility("default"))) CProvincialTaxManager *GetTaxManager()
{
    return new WarningManager;
}
