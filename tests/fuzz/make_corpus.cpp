// Writes the seed corpus of the return-file reader into the folder given:
//   bq_make_corpus tests/fuzz/corpus
#include "creturnfile.h"
#include "returnfilefixture.h"
#include "silentmessages.h"
#include "formtypes.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace returnfixture;

namespace {

// Serialises the return with write() into the named file. It returns false when the file cannot be
// opened or nothing was written.
bool save(const QString &folder, const QString &name, CReturnFile &rf)
{
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(write(rf)) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    // Installs the silent message handler so no prompt raised while building or saving waits for
    // input.
    SilentMessages messages;
    setMessageHandler(&messages);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // save() is called before the && ok, so every corpus file is still attempted after an earlier
    // one failed.
    bool ok = true;

    // a T1 and nothing else
    {
        CReturnFile rf;
        // The province is stored and its plugin loaded before the T1 is added.
        rf.self()->storeReadProvince(Province::Ontario);
        rf.self()->loadProvincePlugin();
        fillObject(rf.self()->addForm(FormType::T1, 0, true, 0, false)->object.get(), 1);
        ok = save(folder, QStringLiteral("minimal.r24"), rf) && ok;
    }
    // a single return with a few forms, slips and a note
    {
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 5, false);
        fillPerson(*rf.self(), 4, 3, 1, 10);
        ok = save(folder, QStringLiteral("single.r24"), rf) && ok;
    }
    // a protected single return of another province
    {
        CReturnFile rf;
        newPerson(*rf.self(), Province::BritishColumbia, QStringLiteral("Cam"), QStringLiteral("Lee"), 5, false);
        fillPerson(*rf.self(), 2, 1, 0, 20);
        // Uses the handler's corpus password, so a reader run with the same handler can open this
        // file.
        rf.self()->setPassword(SilentMessages::corpusPassword());
        ok = save(folder, QStringLiteral("password.r24"), rf) && ok;
    }
    // a couple with a shared slip, dependants and settings
    {
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 0, true);
        newPerson(*rf.spouse(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), 0, true);
        fillPerson(*rf.self(), 3, 2, 1, 30);
        fillPerson(*rf.spouse(), 2, 1, 0, 40);
        // The T5 slip is added on the first person and then shared, so the corpus holds a slip
        // referenced by both persons.
        rf.shareSlipWithSpouse(rf.self()->addSlip(SlipType::T5, 0, 0)->object.get());
        // Allocates twelve dependant slots, of which only the first is filled.
        rf.dependants().AllocData(12);
        rf.dependants().at(0).firstName = QStringLiteral("Mia");
        rf.dependants().at(0).relation = DependantInfo::Child;
        rf.settings().setSelection(true, 1, 4242);
        ok = save(folder, QStringLiteral("coupled.r24"), rf) && ok;
    }
    // Exits with 1 when any file failed and with 2 on a usage error.
    return ok ? 0 : 1;
}
