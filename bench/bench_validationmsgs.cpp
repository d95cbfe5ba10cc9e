// Filling the validation result dialog: two tabs of 200 messages in 40 groups
// (slips, forms, cross-form and spouse-return groups). Runs offscreen.
#include "dlgvalidationmsgs.h"
#include "validationmessagegroup.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kGroups = 40;
constexpr int kMessagesPerGroup = 5;

QList<ValidationMessageGroup> makeGroups()
{
    QList<ValidationMessageGroup> list;
    for (int g = 0; g < kGroups; ++g) {
        // Group kinds by index: 0 to 14 are kind 1, 15 to 35 kind 2, 36 and 37 kind 4, and 38 and
        // 39 kind 5.
        const int kind = g < 15 ? 1 : g < 36 ? 2 : g < 38 ? 4 : 5;
        // Kind 1 takes 1 + g % 20 (1 to 15 here), kind 2 takes 1 + g (g = 20 gives 21), and the
        // other kinds take 0.
        ValidationMessageGroup group(kind, kind == 1 ? 1 + g % 20 : kind == 2 ? 1 + g : 0);
        for (int m = 0; m < kMessagesPerGroup; ++m)
            group.messages << CString(QStringLiteral("Message %1 of group %2: a field needs a look before filing.")
                                          .arg(m + 1)
                                          .arg(g + 1));
        list << group;
    }
    return list;
}

void BM_SetMessagesTwoTabs(benchmark::State &state)
{
    // Both lists are built once, outside the loop, so only setMessages is timed.
    const QList<ValidationMessageGroup> person = makeGroups();
    const QList<ValidationMessageGroup> spouse = makeGroups();
    DlgValidationMsgs dlg(nullptr);
    for (auto _ : state)
        dlg.setMessages(QStringLiteral("Anne Lindqvist"), person, true, QStringLiteral("Ben Lindqvist"), spouse);
    // 2 lists × 40 groups × 5 messages = 400 messages per call.
    state.counters["messages"] = 2 * kGroups * kMessagesPerGroup;
}
BENCHMARK(BM_SetMessagesTwoTabs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is used only when no platform is named, so a run can still choose another one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
