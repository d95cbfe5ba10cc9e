// The .r24 format: round trips, hand-built files at every version boundary,
// the password, the result codes and the mends of the reader and the writer.
#include "bqtest.h"
#include <type_traits>
#include "filingdocservices.h"
#include "cmultiprovstaxmgr.h"
#include "creturnfile.h"
#include "creservedarea.h"
#include "creturnfile_format.h"
#include "messages.h"
#include "oldblocks.h"
#include "returnfilefixture.h"
#include "settingsseam.h"
#include "taxdata_t183new.h"
#include "taxfactory.h"
#include "formtypes.h"
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <QSet>

using namespace returnfixture;

namespace {

// Settings source installed for every test: user settings come from the map, and the only config
// key it answers is "MODEDEBUG", which gives "1" while testMode is set and a null string
// otherwise.
class TestMode : public SettingsSource
{
public:
    // QMap::value gives an empty QString for a name that was never put in the map, so a cleared
    // map answers every user setting with an empty string.
    QString userSetting(const QString &name) const override { return settings.value(name); }
    QString configValue(const QString &key) const override
    {
        return key == QLatin1String("MODEDEBUG") && testMode ? QStringLiteral("1") : QString();
    }
    bool testMode = false;
    QMap<QString, QString> settings;
};

// A function-local static keeps one list that lives between calls, shared by captureLog (a plain
// Qt handler that cannot hold state of its own) and the password test, which clears it before each
// read.
QStringList &capturedLog()
{
    static QStringList lines;
    return lines;
}

// Matches QtMessageHandler's signature and keeps only the message text, dropping its type and
// context.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedLog().append(text);
}

// Looks up an entry of the given form type through firstWithKey; callers check the pointer before
// using it.
FormEntry *formOfType(const IndividualTaxData &p, int type)
{
    return p.forms().firstWithKey(type);
}

} // namespace

// Each slot runs between init and cleanup, so every test starts with an empty message queue, test
// mode off and no user settings.
class TestReturnFileFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFilingDocServices(); }
    // The handlers are installed again on each test because cleanup removes them; clearing the
    // messages drops both earlier texts and any queued input that was left unused.
    void init()
    {
        m_messages.clear();
        setMessageHandler(&m_messages);
        setSettingsSource(&m_settings);
        m_settings.testMode = false;
        m_settings.settings.clear();
    }
    // Detaches both seams so nothing keeps pointers to this object's members, and resets the
    // library folder so the empty folder set by missingPlugin does not reach the tests after it.
    void cleanup()
    {
        setMessageHandler(nullptr);
        setSettingsSource(nullptr);
        CMultiProvsTaxMgr::setLibraryFolder(QString());
    }

    // One row writes a single return and the other writes a coupled one with a spouse.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::newRow("single") << false;
        QTest::newRow("coupled") << true;
    }
    // Builds a full return, writes it, reads it back with the password answered, then checks each
    // part it holds, the coupled flags on every form, and that writing the copy gives the same
    // bytes.
    void roundTrip()
    {
        QFETCH(bool, coupled);
        CReturnFile source;
        IndividualTaxData *me = source.self();
        newPerson(*me, Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), coupled ? 0 : 5, coupled);
        fillPerson(*me, -1, 30, 3, 10);
        // With a password set, reading the bytes asks for it; the answer is queued before the
        // read.
        me->setPassword(QStringLiteral("Pw-1"));
        me->setReservedWord(4242);
        // links written as they stand
        me->forms().at(3)->linkedId = 901;
        me->slips().at(2)->linkedId = 902;
        if (coupled) {
            newPerson(*source.spouse(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), 0, true);
            fillPerson(*source.spouse(), 20, 10, 1, 5000);
            QVERIFY(source.isCoupled());
        }
        // Twelve dependant slots with only the third one filled, so the equality check covers
        // blank entries as well as a name with a non-ASCII letter, a date and a flag.
        source.dependants().AllocData(12);
        source.dependants().at(2).firstName = QStringLiteral("Zo\u00e9");
        source.dependants().at(2).birthDate = QDate(2015, 6, 1);
        source.dependants().at(2).infirm = true;
        source.settings().setSelection(coupled, 1, 0x1234567);

        // Starts at -1 so a write that never sets the code fails the compare.
        int code = -1;
        const QByteArray bytes = write(source, &code);
        QCOMPARE(code, 0);

        // Queued before the read so the password prompt finds its answer; with nothing queued the
        // prompt is cancelled, which password_data shows gives 112.
        m_messages.scriptInput(QStringLiteral("Pw-1"));
        CReturnFile copy;
        QCOMPARE(read(bytes, copy), 0);
        QString why;
        QVERIFY2(sameEntries(*source.self(), *copy.self(), &why), qPrintable(why));
        QVERIFY2(sameEntries(*source.spouse(), *copy.spouse(), &why), qPrintable(why));
        // Whole-return check, on top of the entry-by-entry checks above that give the reason for
        // any difference.
        QVERIFY(!copy.differsFrom(source));
        QVERIFY(copy.dependants() == source.dependants());
        QVERIFY(copy.settings() == source.settings());
        QCOMPARE(copy.self()->password(), CString(QStringLiteral("Pw-1")));
        QCOMPARE(copy.self()->reservedWord(), 4242);
        // The counters must come through unchanged so that ids handed out after the read cannot
        // clash with stored ones.
        QCOMPARE(copy.self()->entryIdCounter(), source.self()->entryIdCounter());
        QCOMPARE(copy.spouse()->entryIdCounter(), source.spouse()->entryIdCounter());
        QCOMPARE(copy.self()->province(), int(Province::Ontario));
        QCOMPARE(copy.isCoupled(), coupled);
        // Both persons and each of their form objects carry the coupled flag, including the
        // untouched spouse of a single return.
        for (const IndividualTaxData *p : {copy.self(), copy.spouse()}) {
            QCOMPARE(p->isCoupled(), coupled);
            for (const FormEntry *e : p->forms())
                QCOMPARE(e->object->isCoupledReturn(), coupled);
        }
        // what was read writes the same bytes again
        QCOMPARE(write(copy), bytes);

        // the wizard records are refilled from the forms they describe
        source.self()->refreshWizardRecords(false);
        // Both sides are refreshed with the same argument, so the wizard records rebuilt from the
        // read forms can be compared record by record with the source's.
        copy.self()->refreshWizardRecords(false);
        QCOMPARE(copy.self()->wizardData().count(), source.self()->wizardData().count());
        for (int i = 0; i < copy.self()->wizardData().count(); ++i)
            QVERIFY(!copy.self()->wizardData().at(i)->object->differs(*source.self()->wizardData().at(i)->object));
    }

    // Each pair of rows sits on either side of a version at which the block gained or changed a
    // part; 65535 and 66099 lie outside the accepted versions and give 255.
    void versionBoundaries_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("code");
        QTest::newRow("65535 below the window") << 65535 << 255;
        QTest::newRow("65715 without notes") << 65715 << 0;
        QTest::newRow("65716 with notes") << 65716 << 0;
        QTest::newRow("65776 without barcode") << 65776 << 0;
        QTest::newRow("65777 with barcode") << 65777 << 0;
        QTest::newRow("65855 forms numbered on reading") << 65855 << 0;
        QTest::newRow("65856 form ids, no slip link") << 65856 << 0;
        QTest::newRow("65857 slip link") << 65857 << 0;
        QTest::newRow("65865 without the person word") << 65865 << 0;
        QTest::newRow("65866 with the person word") << 65866 << 0;
        QTest::newRow("65988 without the constant") << 65988 << 0;
        QTest::newRow("65989 with the constant") << 65989 << 0;
        QTest::newRow("66033 password dropped") << 66033 << 0;
        QTest::newRow("66034 password asked") << 66034 << 0;
        QTest::newRow("66098 current") << 66098 << 0;
        QTest::newRow("66099 much later version") << 66099 << 255;
    }
    // Reads a sample block written at the row's version and checks that each part is present
    // exactly when the version has passed its boundary.
    void versionBoundaries()
    {
        QFETCH(int, version);
        QFETCH(int, code);
        // Queued for every row; versions of 66033 or below never ask, so the answer stays unused
        // there.
        m_messages.scriptInput(QStringLiteral("Secret"));
        CReturnFile rf;
        QCOMPARE(read(buildFile(sampleBlock(version)), rf), code);
        const QStringList shown = m_messages.texts();
        // A refused version shows the damaged-file text, and the "much later version" wording
        // appears only for versions above 66098.
        if (code != 0) {
            QVERIFY(shown.contains(returnfile::damagedFileText()));
            QCOMPARE(version > 66098, shown.join('\n').contains(QStringLiteral("much later version")));
            return;
        }
        const IndividualTaxData &me = *rf.self();
        const FormEntry *t1 = formOfType(me, FormType::T1);
        const FormEntry *t776 = formOfType(me, FormType::T776);
        QVERIFY(t1 && t776);
        // From 65856 on, the ids and the link come from the file (120, 130, link 5); older blocks
        // get ids numbered by the reader from 200 in form order, and no link.
        if (version > 65855) {
            QCOMPARE(t1->id, 120);
            QCOMPARE(t776->id, 130);
            QCOMPARE(t776->linkedId, 5);
        } else {
            QCOMPARE(t1->id, 200);
            QCOMPARE(t776->id, 201);
            QCOMPARE(t776->linkedId, 0);
        }
        QCOMPARE(me.slips().count(), 1);
        QCOMPARE(me.slips().at(0)->id, 140);
        // The slip's link is read only from 65857; the slip id is 140 for every accepted version.
        QCOMPARE(me.slips().at(0)->linkedId, version > 65856 ? 9 : 0);
        QCOMPARE(me.notes().count(), version > 65715 ? 1 : 0);
        if (version > 65715)
            QCOMPARE(me.notes().at(0)->id, 160);
        // -100 is the value expected when the block predates the person word; from 65866 on, the
        // stored 77 is read.
        QCOMPARE(me.reservedWord(), version > 65865 ? 77 : -100);
        // The prompt is matched as a whole text, so any change to its wording breaks this check.
        const bool asked = shown.contains(QStringLiteral("Please enter the password for this return file\n"
                                                         "This return file is proetected by a password\n\n"
                                                         "Press 'Cancel' button to cancel"));
        // The prompt, hasPassword and a non-empty password all switch on together at 66034.
        QCOMPARE(asked, version > 66033);
        QCOMPARE(rf.hasPassword(), version > 66033);
        QCOMPARE(me.password().isEmpty(), version <= 66033);
        // the objects' data came through whatever the version
        CTaxData_Form *expected = createForm(12).release();
        fillObject(expected, 2);
        QVERIFY(!t776->object->differs(*expected));
        delete expected;
        // Dependants and the current selection come from sampleBlock and must read the same at
        // every accepted version.
        QCOMPARE(rf.dependants().at(0).firstName, QStringLiteral("Kid"));
        int person = -1, category = -1, key = -1;
        rf.settings().getCurrentSelection(person, category, key);
        QCOMPARE(person, 1);
        QCOMPARE(key, 5678);

        // a block of 66033 or older saves with an empty password slot
        if (version == 66033) {
            // Cleared so the check below sees only what the second read shows: no prompt and no
            // warning.
            m_messages.clear();
            CReturnFile again;
            QCOMPARE(read(write(rf), again), 0);
            QVERIFY(!again.hasPassword());
            QVERIFY(m_messages.shown().isEmpty());
        }
    }

    // The password match ignores letter case; a null input means nothing is queued, so the prompt
    // is cancelled; test mode does not skip the check, since a wrong answer still gives 112.
    void password_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<int>("code");
        QTest::newRow("same") << "Secret" << false << 0;
        QTest::newRow("other letter case") << "sECRET" << false << 0;
        QTest::newRow("cancelled") << QString() << false << 112;
        QTest::newRow("wrong") << "Secrets" << false << 112;
        QTest::newRow("wrong in test mode") << "nothing" << true << 112;
        QTest::newRow("right in test mode") << "secret" << true << 0;
    }
    // Reads a current-version file with the row's answer, while logging everything Qt's message
    // handler receives, and checks the result and that no log line holds the password.
    void password()
    {
        QFETCH(QString, input);
        QFETCH(bool, testMode);
        QFETCH(int, code);
        m_settings.testMode = testMode;
        // A null QString in the row leaves the queue empty so the prompt gets a cancel.
        if (!input.isNull())
            m_messages.scriptInput(input);
        const QByteArray bytes = buildFile(sampleBlock(66098));
        // The log is cleared and the handler swapped in just around the read, so only lines the
        // read emits are checked; the previous handler is back before any QCOMPARE reports.
        capturedLog().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        CReturnFile rf;
        const int result = read(bytes, rf);
        qInstallMessageHandler(previous);
        QCOMPARE(result, code);
        // never in a log, in test mode either
        for (const QString &line : qAsConst(capturedLog()))
            QVERIFY2(!line.contains(QStringLiteral("Secret"), Qt::CaseInsensitive), qPrintable(line));
    }

    // 13 is accepted, 14 and -1 are refused with 119, and 0 is treated as damage with 255 and the
    // damaged-file text.
    void province_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("code");
        QTest::newRow("14") << 14 << 119;
        QTest::newRow("-1") << -1 << 119;
        QTest::newRow("0") << 0 << 255;
        QTest::newRow("13") << 13 << 0;
    }
    // Calls serialize on a stream over a QBuffer rather than using read, so the buffer's position
    // can be inspected after a failure.
    void province()
    {
        QFETCH(int, province);
        QFETCH(int, code);
        Block b = sampleBlock(66098);
        // No password, so the read never waits on a prompt.
        b.password.clear();
        b.province = province;
        if (province == 0)
            b.forms.clear();
        // Self's block written alone; its size is where the stream must stop when nothing after
        // self's block is read.
        QByteArray selfOnly;
        {
            MyDataStream ar(&selfOnly, true);
            writeBlock(ar, b);
        }
        QByteArray bytes = buildFile(b);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer, false);
        CReturnFile rf;
        QCOMPARE(rf.serialize(1, ar), code);
        QCOMPARE(m_messages.texts().contains(returnfile::damagedFileText()), code == 255);
        // On damage the position must equal the length of self's block alone, which shows the
        // spouse's block was never touched.
        if (code == 255) // nothing read after self's block
            QCOMPARE(buffer.pos(), qint64(selfOnly.size()));
        // Any refused province leaves the spouse without forms.
        if (code != 0)
            QVERIFY(rf.spouse()->forms().isEmpty());
    }

    // The stored next-entry id. The sample block's ids are T1 120, T776 130, the
    // T4 140 and the note 160. Every id handed out after the read (the forms the
    // reading completes, then a new slip) is fresh: it starts at the stored counter,
    // or at 161 when the counter is at or below the note's 160 (5001 when the
    // T776 holds 5000). A counter that cannot hand out a fresh id (not positive,
    // or at the top of an int) is damage.
    void entryIdCounter_data()
    {
        // The stored value is carried as qint64 in the row and narrowed below; every row fits an
        // int. firstFresh is unused on rows that fail.
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("t776Id");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("firstFresh");
        QTest::newRow("above the ids: kept") << qint64(200) << 130 << 0 << 200;
        QTest::newRow("below the T776's id: raised") << qint64(125) << 130 << 0 << 161;
        QTest::newRow("equal to the note's id: raised") << qint64(160) << 130 << 0 << 161;
        QTest::newRow("below a form's id: raised") << qint64(200) << 5000 << 0 << 5001;
        QTest::newRow("largest int") << qint64(INT_MAX) << 130 << 255 << 0;
        QTest::newRow("negative") << qint64(-100) << 130 << 255 << 0;
        QTest::newRow("zero") << qint64(0) << 130 << 255 << 0;
        QTest::newRow("a form id at the largest int") << qint64(200) << INT_MAX << 255 << 0;
    }
    // Reads a block with the row's counter and T776 id, adds a slip, and checks that all ids are
    // distinct and that the fresh ones start at the expected value.
    void entryIdCounter()
    {
        QFETCH(qint64, stored);
        QFETCH(int, t776Id);
        QFETCH(int, code);
        QFETCH(int, firstFresh);
        Block b = sampleBlock(66098);
        b.password.clear();
        b.nextId = int(stored);
        // forms[1] is the sample block's T776, so this replaces the 130 in the set of ids from the
        // file.
        b.forms[1].id = t776Id;
        CReturnFile rf;
        QCOMPARE(read(buildFile(b), rf), code);
        if (code != 0) {
            QVERIFY(m_messages.texts().contains(returnfile::damagedFileText()));
            return;
        }
        IndividualTaxData &me = *rf.self();
        // A new slip makes sure at least one fresh id is handed out even when the read completes
        // no forms.
        QVERIFY(me.addSlip(SlipType::T4, 0, 0));
        const QSet<int> fromFile{120, t776Id, 140, 160};
        QSet<int> seen;
        QList<int> fresh;
        // Fails on any id seen twice across forms, slips and notes; ids not taken from the file
        // count as fresh.
        auto take = [&](int id) {
            QVERIFY2(!seen.contains(id), qPrintable(QStringLiteral("id %1 twice").arg(id)));
            seen.insert(id);
            if (!fromFile.contains(id))
                fresh << id;
        };
        for (const FormEntry *e : me.forms())
            take(e->id);
        for (const FormEntry *e : me.slips())
            take(e->id);
        for (const NoteEntry *e : me.notes())
            take(e->id);
        QVERIFY(!fresh.isEmpty());
        // Sorted so the first is the smallest fresh id; for example, a stored 125 is below the
        // note's 160, so the first fresh id is 161.
        std::sort(fresh.begin(), fresh.end());
        QCOMPARE(fresh.first(), firstFresh);
        // The counter must already be past every id handed out, or the next entry would repeat
        // one.
        QVERIFY(me.entryIdCounter() > fresh.last());
    }

    // A block result 251-253 ends the read: nothing more comes from the middle of the stream.
    void blockFailure_data()
    {
        // inSpouse puts the broken record in the spouse's block; badForm chooses a form (253) over
        // a slip (252).
        QTest::addColumn<bool>("inSpouse");
        QTest::addColumn<bool>("badForm");
        QTest::addColumn<int>("code");
        QTest::newRow("self: slip not made") << false << false << 252;
        QTest::newRow("self: form not made") << false << true << 253;
        QTest::newRow("spouse: slip not made") << true << false << 252;
        QTest::newRow("spouse: form not made") << true << true << 253;
    }
    void blockFailure()
    {
        QFETCH(bool, inSpouse);
        QFETCH(bool, badForm);
        QFETCH(int, code);
        Block good = sampleBlock(66098);
        good.password.clear();
        // The bad block is the good one plus one extra record; the self rows write only the bad
        // block, and the spouse rows write the good one first.
        Block bad = good;
        if (badForm)
            bad.forms.insert(1, {1, 121, 0, 7}); // written as a T1, its type then made unknown below
        else
            bad.slips.append({1, 141, 0, 7});
        QByteArray bytes = inSpouse ? buildFile(good, bad) : buildFile(bad);
        // an unknown type in place of the record's own
        QByteArray pattern;
        {
            // The record's type, id and link, each written as qint32 the same way the file writes
            // them, so indexOf can find the record in the file.
            MyDataStream ar(&pattern, true);
            if (badForm)
                ar << qint32(1) << qint32(121) << qint32(0);
            else
                ar << qint32(1) << qint32(141) << qint32(0);
        }
        // Ids 121 and 141 belong only to the extra record, so the first match is that record even
        // when a good block comes before it.
        const int at = bytes.indexOf(pattern);
        QVERIFY(at > 0);
        // Overwrites the first byte of the type field so the record no longer names a known type.
        bytes[at] = char(250);
        CReturnFile rf;
        QCOMPARE(read(bytes, rf), code);
        int person = -1, category = -1, key = -1;
        rf.settings().getCurrentSelection(person, category, key);
        QCOMPARE(key, 0);   // the settings at the end were never read
        // A failure in self's block must leave the spouse with no forms read.
        if (!inSpouse)
            QVERIFY(rf.spouse()->forms().isEmpty());
    }

    // Without the province's plug-in the read fails rather than dropping every form.
    void missingPlugin()
    {
        // An empty temporary folder as the library folder, so the province's plug-in cannot be
        // found; cleanup resets the folder.
        QTemporaryDir empty;
        CMultiProvsTaxMgr::setLibraryFolder(empty.path());
        Block b = sampleBlock(66098);
        b.password.clear();
        CReturnFile rf;
        // The same 253 as a form that cannot be made, with a message naming the plug-in that could
        // not be loaded.
        QCOMPARE(read(buildFile(b), rf), 253);
        QVERIFY(m_messages.texts().join('\n').contains(QStringLiteral("could not be loaded")));
    }

    // The bytes around the barcode block are read past whatever they hold.
    void barcodeMarkerValuesIgnored_data()
    {
        // Each row puts one byte value into both eight-byte runs around the barcode block.
        QTest::addColumn<char>("byte");
        QTest::newRow("zero") << char(0);
        QTest::newRow("0xff") << char(0xff);
        QTest::newRow("capital B") << 'B';
    }
    void barcodeMarkerValuesIgnored()
    {
        QFETCH(char, byte);
        Block b = sampleBlock(66098);
        b.password.clear();
        // The file as built; the run below is how it holds the bytes around the barcode block:
        // eight 'b' bytes, a qint32 zero, and eight 'b' bytes again.
        const QByteArray sound = buildFile(b);
        QByteArray run;
        {
            MyDataStream ar(&run, true);
            ar.writeRawData(QByteArray(8, 'b').constData(), 8);
            ar << qint32(0);
            ar.writeRawData(QByteArray(8, 'b').constData(), 8);
        }
        // Keeps bytes 8 to 11 of the run, the qint32, and replaces both eight-byte runs with the
        // row's byte, so only the marker values differ.
        QByteArray other = QByteArray(8, byte) + run.mid(8, 4) + QByteArray(8, byte);
        QByteArray bytes = sound;
        const int at = bytes.indexOf(run);
        QVERIFY(at > 0);
        bytes.replace(at, run.size(), other);
        CReturnFile expected, rf;
        // Both files must read with success and give the same entries and form count.
        QCOMPARE(read(sound, expected), 0);
        QCOMPARE(read(bytes, rf), 0);
        QString why;
        QVERIFY2(sameEntries(*expected.self(), *rf.self(), &why), qPrintable(why));
        QCOMPARE(rf.self()->forms().count(), expected.self()->forms().count());
    }

    // Cuts the file one byte short, 24 bytes short, at half and at 20 bytes; each cut must fail
    // with 255, never partly succeed.
    void cutShort()
    {
        Block b = sampleBlock(66098);
        b.password.clear();
        const QByteArray bytes = buildFile(b);
        for (int cut : {bytes.size() - 1, bytes.size() - 24, bytes.size() / 2, 20}) {
            CReturnFile rf;
            QCOMPARE(read(bytes.left(cut), rf), 255);
        }
    }

    // Saves to disk, checks the file against write, loads it back, then checks the refusals and
    // the open failures.
    void save()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("anne.r24"));
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 5, false);
        QString error;
        QCOMPARE(rf.save(path, 1, &error), 0);
        QVERIFY(error.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        f.close();
        // The saved file is exactly the bytes write gives, so save adds nothing around the stream.
        QCOMPARE(saved, write(rf));

        int code = -1;
        CReturnFile *loaded = CReturnFile::load(path, code);
        QVERIFY(loaded);
        QCOMPARE(code, 0);
        QVERIFY(!loaded->differsFrom(rf));
        delete loaded;

        // a return without a province is refused before the file is touched
        CReturnFile empty;
        QCOMPARE(empty.save(path, 1, &error), 255);
        QVERIFY(error.contains(QStringLiteral("no province")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), saved);
        f.close();
        // A return the writer refuses gives no bytes at all.
        QVERIFY(write(empty).isEmpty());

        error.clear();
        // A folder that does not exist makes save fail with 107 and an error text; loading a file
        // that is not there gives no object and 107.
        QCOMPARE(rf.save(dir.filePath(QStringLiteral("missing/anne.r24")), 1, &error), 107);
        QVERIFY(!error.isEmpty());
        QVERIFY(!CReturnFile::load(dir.filePath(QStringLiteral("none.r24")), code));
        QCOMPARE(code, 107);
    }

    // The result form of reading and writing: success is Ok, and a result is never made
    // without its code; the failures keep their numbers and carry their reason.
    void results()
    {
        // Checked at compile time: a result can only be made with a code given.
        static_assert(!std::is_default_constructible<ReturnFileResult>::value, "a result names its code");
        const ReturnFileResult nothingDone(ReturnFileCode::NotDone);
        QVERIFY(!nothingDone.ok());
        // NotDone maps to 107, so it cannot be taken for success.
        QCOMPARE(returnFileNumber(nothingDone), 107);   // never the older form's success, 0
        QVERIFY(returnFileResult(0).ok());
        QCOMPARE(returnFileResult(112).number(), 112);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("anne.r24"));
        CReturnFile rf;
        // The province given as a plain int, 9.
        newPerson(*rf.self(), 9, QStringLiteral("Anne"), QStringLiteral("Roy"), 5, false);
        QVERIFY(rf.write(path, 1, CReturnFile::WriteMode::Replace).ok());
        // a new file only: the name is taken
        const ReturnFileResult taken = rf.write(path, 1, CReturnFile::WriteMode::NewFileOnly);
        QVERIFY(taken.is(ReturnFileCode::NotOpened));
        QCOMPARE(taken.number(), 107);
        QVERIFY(taken.reason.contains(QStringLiteral("File exists")));
        CReturnFile empty;
        const ReturnFileResult refused = empty.write(dir.filePath(QStringLiteral("empty.r24")), 1,
                                                     CReturnFile::WriteMode::Replace);
        QCOMPARE(refused.number(), 255);
        QVERIFY(refused.reason.contains(QStringLiteral("no province")));

        // Starts as NotDone so a load that never sets the result cannot pass as ok.
        ReturnFileResult read{ReturnFileCode::NotDone};
        std::unique_ptr<CReturnFile> loaded = CReturnFile::load(path, read, 1);
        QVERIFY(loaded && read.ok());
        QVERIFY(!loaded->differsFrom(rf));
        // Assigning to the same unique_ptr frees the object loaded before; the missing file leaves
        // the pointer empty and the result at 107 with a reason.
        loaded = CReturnFile::load(dir.filePath(QStringLiteral("none.r24")), read, 1, CReturnFile::ReadBoxes::Held);
        QVERIFY(!loaded);
        QCOMPARE(read.number(), 107);
        QVERIFY(!read.reason.isEmpty());
    }

    // The preparer's EFILE password never reaches a client's file.
    void preparerSecretNotWritten()
    {
        // The second field's trailing true marks the field the test expects to be kept out of the
        // stream; the name and amount fields are written.
        static const FieldTable table{{"Name", FieldKind::Text}, {"Secret", FieldKind::Text, 0, 0.0, true},
                                      {"Amount", FieldKind::Amount}};
        CTaxData_Form form(table, CTaxData_Form::KindForm, 96);
        form.setText(0, QStringLiteral("Preparer"));
        form.setText(1, QStringLiteral("S3cr3t-EFILE"));
        form.setAmount(2, 12.5);
        QByteArray bytes;
        {
            MyDataStream ar(&bytes, true);
            form.serialise(66098, kMarker, ar);
        }
        QVERIFY(!bytes.contains(QStringLiteral("S3cr3t").toUtf8()));
        CTaxData_Form back(table, CTaxData_Form::KindForm, 96);
        // Set before the read so the test can show the read keeps the value in memory instead of
        // blanking it.
        back.setText(1, QStringLiteral("in memory"));
        MyDataStream in(&bytes, false);
        QCOMPARE(back.serialise(66098, kMarker, in), 0);
        QCOMPARE(back.text(0), QStringLiteral("Preparer"));
        QCOMPARE(back.text(1), QStringLiteral("in memory"));
        QCOMPARE(back.amount(2), 12.5);

        // a whole return with the forms that the preparer's settings go into
        m_settings.settings = {{"BusinessEFilePassword", "S3cr3t-EFILE"}, {"BusinessEFilePasswordDbg", "S3cr3t-EFILE"},
                               {"BusinessEFileNum", "Q1234"}, {"BusinessName", "Prep Co"}};
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 5, false);
        rf.getForm(FormType::T183, 0, true);
        rf.getForm(FormType::T185, 0, true);
        rf.fillPreparerInfo();
        // Recalculated before writing so the forms' fields are filled as they would be when saved.
        rf.recalculate(-1, nullptr);
        const QByteArray file = write(rf);
        QVERIFY(!file.isEmpty());
        // The password is searched for as plain bytes and in two 16-bit forms, with the zero byte
        // after each letter and before it.
        for (const QByteArray &encoded : {QByteArray("S3cr3t"), QByteArray("S\0003\000c\000r\0003\000t", 11),
                                          QByteArray("\000S\0003\000c\000r\0003\000t", 12)})
            QVERIFY(!file.contains(encoded));
    }

    // Reads two records of the same single-entry type and checks that one entry is kept, then
    // checks that the summary form is put first when the return is written.
    void summaryFirstAndSingleFormsInPlace()
    {
        Block b = sampleBlock(66098);
        b.password.clear();
        b.forms = {{1, 120, 0, 1}, {93, 121, 0, 2}, {4, 122, 0, 3}, {93, 123, 0, 4}, {4, 124, 0, 5}};
        CReturnFile rf;
        QCOMPARE(read(buildFile(b), rf), 0);
        const IndividualTaxData &me = *rf.self();
        // One summary is kept, with the first record's id 121; the later record of the same type
        // adds no entry.
        QCOMPARE(me.countForms(FormType::T1Summary), 1);
        QCOMPARE(formOfType(me, FormType::T1Summary)->id, 121);
        QCOMPARE(me.countForms(FormType::Schedule3), 1);
        CTaxData_Form *expected = createForm(FormType::Schedule3).release();
        fillObject(expected, 5);
        QVERIFY(!formOfType(me, FormType::Schedule3)->object->differs(*expected));   // the second record filled the first entry
        delete expected;

        // the summary moves to the front when written
        rf.self()->removeForm(formOfType(me, FormType::T1Summary)->object.get(), true, false);
        rf.self()->addForm(FormType::T1Summary, 300, true, 0, false);
        QVERIFY(me.forms().at(0)->type != FormType::T1Summary);
        CReturnFile back;
        QCOMPARE(read(write(rf), back), 0);
        QCOMPARE(back.self()->forms().at(0)->type, int(FormType::T1Summary));
        // Writing also moves the summary to the front of the source's own list, not just in the
        // bytes.
        QCOMPARE(rf.self()->forms().at(0)->type, int(FormType::T1Summary));
    }

private:
    // Records the texts shown and answers prompts from queued input; init installs it as the
    // message handler.
    ScriptedMessages m_messages;
    // Settings source that init installs; tests set test mode and user settings on it directly.
    TestMode m_settings;
};

BQ_TEST_MAIN_CORE(TestReturnFileFormat)
#include "tst_returnfileformat.moc"
