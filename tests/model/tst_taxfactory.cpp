/*
 * Tests the functions that build tax form, slip, note and wizard objects from numeric type codes,
 * and the provincial plug-ins loaded at run time. Tables of code-to-class rows drive data-driven
 * tests that check each listed code yields an object of the expected demangled class and kind, and
 * that codes without a row give null. A round-trip test fills every makeable class with sample
 * values, serialises it, reads it back into a fresh object and compares the two. Other tests query
 * slip boxes, T1 age and totals, and the plug-in manager's rules for creating and releasing what
 * it makes.
 */
#include "bqtest.h"
#include "cprovincialtaxmanager.h"
#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "formtables.h"
#include "mydatastream.h"
#include "taxdata_lastyearamounts.h"
#include "taxdata_rrspcontrib.h"
#include "taxdata_slip_t2202.h"
#include "taxdata_slip_t4.h"
#include "taxdata_slip_t4fhsa.h"
#include "taxdata_slip_t5.h"
#include "taxdata_t1new.h"
#include "taxdata_t2091.h"
#include "taxdata_t2125_new.h"
#include "taxdata_taxnote.h"
#include "taxdata_wizard_general.h"
#include "taxfactory.h"
#include "formtypes.h"
#include <QLibrary>
#include <QMap>
#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

namespace {

// Pairs a type code with the demangled class name the factory must return for it; several codes
// may name the same class.
struct Row { int type; const char *className; };

// Every code createForm must accept, with its expected class; any code from 0 to 400 missing here
// must give null. Codes 125 and 131 share TaxData_T2125_New, 147 and 160 share TaxData_T2091, and
// TaxData_UnusedForm and TaxData_T1KSNew each appear under several codes.
const Row kFormRows[] = {
    {1, "TaxData_T1New"}, {2, "TaxData_UnusedForm"}, {3, "TaxData_Sch2"}, {4, "TaxData_Sch3"},
    {5, "TaxData_UnusedForm"}, {6, "TaxData_Sch5"}, {7, "TaxData_Sch7"}, {8, "TaxData_Sch8"},
    {9, "TaxData_Sch9"}, {10, "TaxData_Sch10"}, {11, "TaxData_Sch11"}, {12, "TaxData_T776New"},
    {13, "TaxData_T778New"}, {14, "TaxData_T929New"}, {15, "TaxData_T1163New"}, {17, "TaxData_T1172New"},
    {18, "TaxData_T1212New"}, {20, "TaxData_T2038New"}, {21, "TaxData_T2042New"}, {23, "TaxData_T2204_New"},
    {28, "CTaxData_GST370"}, {29, "TaxData_T1206New"}, {30, "TaxData_T626_New"}, {31, "TaxData_T691New"},
    {32, "TaxData_T936New"}, {35, "TaxData_T2209_2036"}, {37, "TaxData_T2017New"}, {38, "CTaxData_T5013"},
    {39, "TaxData_T1ANew"}, {40, "TaxData_T657New"}, {49, "CTaxData_T2222"}, {51, "TaxData_T2121New"},
    {52, "CTaxData_T1DD"}, {53, "CTaxData_RC71"}, {55, "TaxData_T5004"}, {57, "TaxData_CPT20_New"},
    {59, "TaxData_T777New"}, {89, "CTaxData_T1219"}, {92, "TaxData_TL2_New"}, {93, "TaxData_T1KSNew"},
    {96, "TaxData_T183New"}, {97, "CTaxData_T1153"}, {101, "TaxData_T1135New"}, {102, "TaxData_T1MNew"},
    {103, "CTaxData_T1223"}, {105, "TaxData_T746New"}, {107, "CTaxData_T1229"}, {113, "TaxData_T1170"},
    {116, "CTaxData_T1ADJ"}, {117, "TaxData_T1013New"}, {118, "TaxData_T1032_New"}, {119, "TaxData_Sch6"},
    {124, "CTaxData_T2205"}, {125, "TaxData_T2125_New"}, {131, "TaxData_T2125_New"},
    {133, "TaxData_Sch12_MultigHomeReno"}, {136, "TaxData_RC267New"}, {137, "TaxData_RC268New"},
    {138, "TaxData_RC269"}, {139, "TaxData_Sch13"}, {145, "TaxData_RC359"}, {147, "TaxData_T2091"},
    {148, "TaxData_RC381"}, {149, "TaxData_RC383"}, {150, "TaxData_Sch8_14"}, {151, "TaxData_UnusedForm"},
    {157, "TaxData_Sch12_2016"}, {159, "TaxData_T1KSNew"}, {160, "TaxData_T2091"}, {165, "TaxData_T1KSNew"},
    {166, "TaxData_UnusedForm"}, {171, "TaxData_T90"}, {173, "TaxData_T224"}, {174, "TaxData_T225"},
    {179, "TaxData_T777Covid19"}, {181, "TaxData_T185"}, {184, "TaxData_RC59_e"}, {185, "TaxData_RC59X_e"},
    {186, "TaxData_T1044"}, {193, "TaxData_T2043"}, {198, "TaxData_UnusedForm"}, {199, "TaxData_T2039"},
    {205, "TaxData_Sch15"}, {207, "TaxData_T1248SchD"}, {209, "TaxData_InstalmentCalc"},
    {210, "TaxData_WS_D1"}, {212, "TaxData_T2048"}, {213, "TaxData_T1198"}
};

// Every code createSlip must accept, with its expected class; gaps such as 12, 19 and 20 are
// checked to give null.
const Row kSlipRows[] = {
    {1, "TaxData_Slip_T4"}, {2, "TaxData_Slip_T4A"}, {3, "TaxData_Slip_T4AP"}, {4, "TaxData_Slip_T4RSP"},
    {5, "TaxData_Slip_T4E"}, {6, "CSlipData_T4AOAS"}, {7, "TaxData_Slip_T4RIF"}, {8, "TaxData_Slip_T5"},
    {9, "TaxData_Slip_T3"}, {10, "CSlipData_T5003"}, {11, "CSlipData_T5007"}, {13, "TaxData_Slip_T5013"},
    {14, "TaxData_Slip_T4PS"}, {15, "TaxData_Slip_T4ARCA"}, {16, "TaxData_Slip_T5006"},
    {17, "TaxData_Slip_RC62"}, {18, "TaxData_Slip_RC210"}, {21, "TaxData_Slip_MBShelterAssist"},
    {22, "TaxData_Slip_PRPP"}, {23, "TaxData_Slip_T1204"}, {24, "TaxData_Slip_NR4"},
    {25, "TaxData_Slip_T2202"}, {26, "TaxData_Slip_T4FHSA"}
};

// Class name of an object, also for objects made inside a plug-in.
QByteArray className(const CTaxData_Form *f)
{
    // If demangling fails, status is nonzero and the mangled typeid name is used, so a mismatch
    // still shows up in the comparison.
    int status = 0;
    // typeid on the dereferenced pointer gives the dynamic type, so a base pointer still yields
    // the concrete class; with a null buffer __cxa_demangle allocates one with malloc, hence the
    // std::free below.
    char *s = abi::__cxa_demangle(typeid(*f).name(), nullptr, nullptr, &status);
    const QByteArray name(status == 0 && s ? s : typeid(*f).name());
    std::free(s);
    return name;
}

using Maker = std::function<CTaxData_Form *()>;

// Every class the libraries make, by a readable name, for the round trip.
QMap<QString, Maker> everyClass()
{
    // Keys are built from the type code, so two codes sharing a class still get separate entries;
    // QMap keeps them in key string order, which is the order the data rows appear in.
    QMap<QString, Maker> all;
    for (const Row &r : kFormRows) {
        const int t = r.type;
        // t is captured by value; release takes the object out of the returned unique_ptr so the
        // caller can wrap it again.
        all.insert(QStringLiteral("form %1").arg(t), [t] { return createForm(unsigned(t)).release(); });
    }
    for (const Row &r : kSlipRows) {
        const int t = r.type;
        all.insert(QStringLiteral("slip %1").arg(t), [t] { return createSlip(unsigned(t)).release(); });
    }
    // The note and wizard classes have no type code here, so they are made directly.
    all.insert(QStringLiteral("note"), [] { return createTaxNote(); });
    all.insert(QStringLiteral("wizard 1"), [] { return new TaxData_Wizard_General; });
    all.insert(QStringLiteral("wizard 2"), [] { return new TaxData_LastYearAmounts; });
    all.insert(QStringLiteral("wizard 3"), [] { return new CWizData_Dependant; });
    all.insert(QStringLiteral("wizard 4"), [] { return new CWizData_MedExp; });
    all.insert(QStringLiteral("wizard 5"), [] { return new TaxData_RRSPContrib; });
    return all;
}

// Sample values in every field and in two rows of every repeating group.
void fillSample(CTaxData_Form &f)
{
    // fillForTestPrint fills the single fields; the loop then appends two rows to each repeating
    // group so list storage is exercised too.
    f.fillForTestPrint();
    for (int l = 0; l < f.rowListCount(); ++l) {
        FieldRowList &list = f.rows(l);
        // n makes the two rows differ: for group l=1, numeric column c=2, row n=1 gets
        // 10*1+2+1+1=14, and flags alternate 0/1 with c+n.
        for (int n = 0; n < 2; ++n) {
            FieldRecord &r = list.append();
            for (int c = 0; c < list.table().count(); ++c) {
                const FieldKind k = list.table().spec(c).kind;
                if (k == FieldKind::Flag)
                    r.setNumber(c, (c + n) % 2);
                else if (FieldTable::isNumeric(k))
                    r.setNumber(c, 10 * l + c + n + 1);
                else
                    r.setValueText(c, k == FieldKind::Date ? QStringLiteral("2024-06-30") : QStringLiteral("row %1").arg(n));
            }
        }
    }
    // Set so the round trip can check that the auto-fill flag survives loading.
    f.setAutoFill(true);
}

// Writes the whole form into a byte array; the true argument opens the stream for writing, while
// readers in this file pass false.
QByteArray store(CTaxData_Form &f)
{
    QByteArray bytes;
    MyDataStream out(&bytes, true);
    // The same first two arguments are passed when reading back, so writer and reader use matching
    // settings.
    f.serialise(66098, CString(), out);
    return bytes;
}

} // namespace

// Private slots run as test functions in declaration order; a slot ending in _data supplies the
// rows for the slot of the same name.
class TestTaxFactory : public QObject
{
    Q_OBJECT

private slots:
    void formRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("cls");
        for (const Row &r : kFormRows)
            QTest::addRow("form %d", r.type) << r.type << QByteArray(r.className);
    }
    // Checks the concrete class and that the object is a form; formType is compared only for
    // classes used by a single code.
    void formRows()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, cls);
        std::unique_ptr<CTaxData_Form> f(createForm(unsigned(type)));
        QVERIFY(f);
        QCOMPARE(className(f.get()), cls);
        QCOMPARE(f->kind(), int(CTaxData_Form::KindForm));
        // classes that serve several types report their first (default) type
        const bool shared = cls == "TaxData_UnusedForm" || cls == "TaxData_T1KSNew";
        if (!shared)
            QCOMPARE(int(f->formType()), type);
    }

    // Scans every code from 0 to 400 and also the largest unsigned value; each code not in
    // kFormRows must give null.
    void formTypesWithoutRowGiveNull()
    {
        QSet<int> made;
        for (const Row &r : kFormRows)
            made.insert(r.type);
        for (int t = 0; t <= 400; ++t) {
            if (made.contains(t))
                continue;
            std::unique_ptr<CTaxData_Form> f(createForm(unsigned(t)));
            QVERIFY2(!f, qPrintable(QStringLiteral("type %1").arg(t)));
        }
        QVERIFY(!createForm(0xFFFFFFFFu));
    }

    void sharedClassesKnowTheirType_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("T2125 125") << int(FormType::T2125);
        QTest::newRow("T2125 131") << int(FormType::T2125Partnership);
        QTest::newRow("T2091 147") << int(FormType::T2091IND);
        QTest::newRow("T2091 160") << int(FormType::T2091IND_WS);
    }
    // Unlike the shared classes skipped in formRows, these classes must report the exact code they
    // were made with, and dynamic_cast confirms the concrete class.
    void sharedClassesKnowTheirType()
    {
        QFETCH(int, type);
        std::unique_ptr<CTaxData_Form> f(createForm(unsigned(type)));
        QVERIFY(f);
        QCOMPARE(int(f->formType()), type);
        if (type == FormType::T2125 || type == FormType::T2125Partnership)
            QVERIFY(dynamic_cast<TaxData_T2125_New *>(f.get()));
        else
            QVERIFY(dynamic_cast<TaxData_T2091 *>(f.get()));
    }

    void slipRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("cls");
        for (const Row &r : kSlipRows)
            QTest::addRow("slip %d", r.type) << r.type << QByteArray(r.className);
    }
    // Slips must report exactly the requested code for every row, with no shared-class exception.
    void slipRows()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, cls);
        std::unique_ptr<CTaxData_Form> s(createSlip(unsigned(type)));
        QVERIFY(s);
        QCOMPARE(className(s.get()), cls);
        QCOMPARE(s->kind(), int(CTaxData_Form::KindSlip));
        QCOMPARE(int(s->formType()), type);
    }

    void slipTypesWithoutRowGiveNull_data()
    {
        QTest::addColumn<unsigned>("type");
        for (unsigned t : {0u, 12u, 19u, 20u, 27u, 100u, 0xFFFFFFFFu})
            QTest::addRow("slip %u", t) << t;
    }
    void slipTypesWithoutRowGiveNull()
    {
        QFETCH(unsigned, type);
        // createSlip returns a unique_ptr; negating it tests for empty, and it is destroyed at the
        // end of the statement.
        QVERIFY(!createSlip(type));
    }

    void noteAndFhsaSlip()
    {
        std::unique_ptr<TaxData_TaxNote> note(createTaxNote());
        QVERIFY(note);
        // The note is neither a form nor a slip.
        QCOMPARE(note->kind(), int(CTaxData_Form::KindOther));
        std::unique_ptr<CTaxData_Form> s(createSlip(26));
        // Slip 26 is also checked by dynamic_cast, not only by class name.
        QVERIFY(dynamic_cast<TaxData_Slip_T4FHSA *>(s.get()));
    }

    void slipsAnswerByBox_data()
    {
        QTest::addColumn<int>("slipType");
        QTest::addColumn<int>("box");
        QTest::newRow("T4 14") << int(SlipType::T4) << 14;
        QTest::newRow("T4 16A") << int(SlipType::T4) << 1601;
        QTest::newRow("T4 52") << int(SlipType::T4) << 52;
        QTest::newRow("T4A 105") << int(SlipType::T4A) << 105;
        QTest::newRow("T5 13") << int(SlipType::T5) << 13;
        QTest::newRow("T3 49") << int(SlipType::T3) << 49;
        QTest::newRow("T4FHSA 18") << int(SlipType::T4FHSA) << 18;
        QTest::newRow("T1204 84") << int(SlipType::T1204) << 84;
        QTest::newRow("T2202 period 3 fees") << int(SlipType::T2202) << 226;
    }
    // Each listed box starts at zero, can be set and read back through its code; code 9999 is
    // reported absent and reads as 0.
    void slipsAnswerByBox()
    {
        QFETCH(int, slipType);
        QFETCH(int, box);
        std::unique_ptr<CTaxData_Form> s(createSlip(unsigned(slipType)));
        QVERIFY(s->hasCode(box));
        QCOMPARE(s->valueByCode(box), 0.0);
        QVERIFY(s->setValueByCode(box, 1234.5));
        QCOMPARE(s->valueByCode(box), 1234.5);
        QVERIFY(!s->hasCode(9999));
        QCOMPARE(s->valueByCode(9999), 0.0);
    }

    // setValueByCode and the named field accessors reach the same storage, so box 14 set by code
    // reads back through F_Box14.
    void slipFieldsAreTheBoxes()
    {
        TaxData_Slip_T4 t4;
        t4.setValueByCode(14, 52000.0);
        QCOMPARE(t4.amount(TaxData_Slip_T4::F_Box14), 52000.0);
        t4.setAmount(TaxData_Slip_T4::F_Box71, 10.0);
        // A nonzero F_Box71 is enough for containIndianItem to report true.
        QVERIFY(t4.containIndianItem());

        TaxData_Slip_T2202 t2202;
        t2202.setValueByCode(125, 4);
        // Code 125 on T2202 is read back as fullTimeMonths(1), so 4 months gives 4.0.
        QCOMPARE(t2202.fullTimeMonths(1), 4.0);

        // T5 boxes are calculated for the recipient's share of a joint account
        TaxData_Slip_T5 t5;
        t5.setValueByCode(13, 200.0);
        t5.setAmount(TaxData_Slip_T5::F_SharePercent, 50.0);
        // calculateData must run before calculated is read: 200 in box 13 at a 50 percent share
        // gives 100.
        t5.calculateData();
        QCOMPARE(t5.calculated(13), 100.0);
    }

    void roundTripEveryClass_data()
    {
        QTest::addColumn<QString>("name");
        const QMap<QString, Maker> all = everyClass();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    // Sequence: two fresh objects compare equal; filling one makes them differ; storing it and
    // loading into the other must return 0 and make them equal again with auto-fill kept; copyAll
    // onto a third object must also give an equal copy.
    void roundTripEveryClass()
    {
        QFETCH(QString, name);
        // Only the name travels through the test data, so the map is rebuilt to find the maker for
        // this row.
        const Maker make = everyClass().value(name);
        std::unique_ptr<CTaxData_Form> a(make());
        std::unique_ptr<CTaxData_Form> b(make());
        QVERIFY(a && b);
        QVERIFY(!a->differs(*b));
        fillSample(*a);
        // Proves fillSample changed something, otherwise the later equality checks would pass
        // trivially.
        QVERIFY(a->differs(*b));

        QByteArray bytes = store(*a);
        MyDataStream in(&bytes, false);
        QCOMPARE(b->serialise(66098, CString(), in), 0);
        QVERIFY(!a->differs(*b));
        QVERIFY(b->isAutoFill());
        // Storing the loaded object must give byte-for-byte the same data, so loading loses
        // nothing and writing is repeatable.
        QCOMPARE(store(*b), bytes);

        std::unique_ptr<CTaxData_Form> c(make());
        c->copyAll(*a);
        QVERIFY(!c->differs(*a));
    }

    // Form 4 (TaxData_Sch3 in kFormRows) is filled, stored, and cut in half; loading the remainder
    // must report failure with a nonzero return.
    void truncatedStreamIsRefused()
    {
        std::unique_ptr<CTaxData_Form> a(createForm(4));
        fillSample(*a);
        QByteArray bytes = store(*a);
        // chop removes size/2 bytes from the end, e.g. 1001 bytes leave 501.
        bytes.chop(bytes.size() / 2);
        std::unique_ptr<CTaxData_Form> b(createForm(4));
        MyDataStream in(&bytes, false);
        QVERIFY(b->serialise(66098, CString(), in) != 0);
    }

    void t1Queries_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("spouse");
        QTest::addColumn<bool>("senior");
        // Status codes 0 and 1 count as having a spouse, while 2, 4 and 5 do not. The two adjacent
        // birth days in the next rows straddle 65, so IsAgeNotUnder65 turns on a single day.
        QTest::newRow("married 70") << QDate(1954, 3, 1) << 0 << 70 << true << true;
        QTest::newRow("common-law 65") << QDate(1959, 12, 31) << 1 << 65 << true << true;
        QTest::newRow("single 64") << QDate(1960, 1, 1) << 5 << 64 << false << false;
        QTest::newRow("widowed 40") << QDate(1984, 6, 1) << 2 << 40 << false << false;
        // An invalid QDate gives age 0.
        QTest::newRow("no birth date") << QDate() << 4 << 0 << false << false;
    }
    void t1Queries()
    {
        QFETCH(QDate, birth);
        QFETCH(int, status);
        TaxData_T1New t1;
        t1.setDateOfBirth(birth);
        t1.setMaritalStatus(status);
        // QTEST compares against the column of that name in the current data row.
        QTEST(t1.GetAge(), "age");
        QTEST(t1.HasSpouse(), "spouse");
        QTEST(t1.IsAgeNotUnder65(), "senior");
    }

    void t1TotalsTheReturn()
    {
        TaxData_T1New t1;
        // A new return defaults to marital status 5, the value the data rows use for single.
        QCOMPARE(t1.maritalStatus(), 5);
        t1.setAmount(TaxData_T1New::F_10100, 100000.0);
        t1.setAmount(TaxData_T1New::F_20800, 0.0);
        t1.setAmount(TaxData_T1New::F_43700, 20000.0);
        // Calculate01 must run before the totals are read; with F_20800 at zero, taxable income
        // equals total income.
        t1.Calculate01();
        QCOMPARE(t1.totalIncome(), 100000.0);
        QCOMPARE(t1.taxableIncome(), 100000.0);
        // 2024: 15% of 55867 and 20.5% of the rest
        QCOMPARE(t1.amount(TaxData_T1New::F_40400), 17427.32);
        // taxOn applies each bracket's rate only to the slice of income inside it; the expected
        // sum spells out the five slices up to 300000.
        QCOMPARE(TaxData_T1New::m_taxStairs.taxOn(300000.0),
                 55867 * 0.15 + (111733 - 55867) * 0.205 + (173205 - 111733) * 0.26 + (246752 - 173205) * 0.29
                     + (300000 - 246752) * 0.33);
        QVERIFY(t1.refund() > 0 || t1.balanceDue() > 0);
        // netBalance is positive when tax is owed and negative when a refund is due.
        QCOMPARE(t1.netBalance(), t1.balanceDue() - t1.refund());
    }

    void pluginMakesAndReleasesItsForms_data()
    {
        QTest::addColumn<int>("province");
        // One row per province index starting at 1, named by the first word of its info entry.
        for (int p = 1; p < kProvinceCount; ++p)
            QTest::addRow("%s", Global_Provs_Info[p].word[0]) << p;
    }
    void pluginMakesAndReleasesItsForms()
    {
        QFETCH(int, province);
        // The fourth word of the province entry is used as the plug-in's file name under
        // BQ_BIN_DIR.
        QLibrary lib(QStringLiteral(BQ_BIN_DIR "/") + QString::fromLatin1(Global_Provs_Info[province].word[3]));
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        // GetTaxManager is the exported entry point; the manager it returns must report the
        // province it was loaded for.
        auto getManager = reinterpret_cast<GetTaxManagerFn>(lib.resolve("GetTaxManager"));
        QVERIFY(getManager);
        CProvincialTaxManager *mgr = getManager();
        QCOMPARE(mgr->provinceId(), province);

        // Three fixed codes plus every code in this province's own table must be made, each
        // stamped with this province.
        QList<int> types{109, 156, 161};
        const ProvinceForms &own = Province_Forms_Info[province];
        for (int i = 0; i < own.count; ++i)
            types << own.rows[i].type;
        QList<CTaxData_Form *> made;
        for (int t : types) {
            CTaxData_Form *f = mgr->createProvincialForm(t, true);
            QVERIFY2(f, qPrintable(QStringLiteral("type %1").arg(t)));
            QCOMPARE(int(f->formType()), t);
            QCOMPARE(f->getMainTaxProvince(), province);
            made << f;
        }
        if (own.count > 0) {
            // Asking again for the first own code yields a TaxData_ProvTax428; it is added to made
            // so it is released with the rest.
            CTaxData_Form *again = mgr->createProvincialForm(own.rows[0].type, true);
            QCOMPARE(className(again), QByteArray("TaxData_ProvTax428"));
            made << again;
        }
        // federal types and other provinces' forms are not this plug-in's
        QVERIFY(!mgr->createProvincialForm(FormType::T1, true));
        // Ontario's plug-in is probed with BC428 and every other one with ON428, so the probe is
        // always another province's form.
        QVERIFY(!mgr->createProvincialForm(province == Province::Ontario ? FormType::BC428 : FormType::ON428, true));

        CTaxData_Form *wizard = mgr->createWizardData();
        QVERIFY(wizard);
        QCOMPARE(int(wizard->formType()), 6);
        // A second call returns the same wizard object rather than a new one.
        QCOMPARE(mgr->createWizardData(), wizard);

        // a form it did not make stays the caller's
        std::unique_ptr<CTaxData_Form> federal(createForm(3));
        // The federal form is refused and stays owned by its unique_ptr, which deletes it at scope
        // end.
        QVERIFY(!mgr->releaseForm(federal.get(), true));
        for (CTaxData_Form *f : made)
            QVERIFY(mgr->releaseForm(f, true));
        // Releasing the same pointer twice gives false the second time; the wizard data follows
        // the same rule.
        QVERIFY(!mgr->releaseForm(made.first(), true));
        QVERIFY(mgr->releaseWizardData());
        QVERIFY(!mgr->releaseWizardData());
        delete mgr;   // what it made is released above: the caller owns it
        // The manager is deleted before the library is unloaded.
        QVERIFY(lib.unload());
    }

    // The Ontario plug-in shares amount 11001 between the manager and the form it makes: the value
    // starts absent, getProvincialValue leaves v untouched, a set amount appears in a new ON_S11
    // form, and edits to that form show through the manager.
    void pluginKeepsUnusedTuition()
    {
        QLibrary lib(QStringLiteral(BQ_BIN_DIR "/ProvON"));
        QVERIFY(lib.load());
        auto getManager = reinterpret_cast<GetTaxManagerFn>(lib.resolve("GetTaxManager"));
        std::unique_ptr<CProvincialTaxManager> mgr(getManager());
        double v = -1;
        QVERIFY(!mgr->getProvincialValue(11001, v));
        QCOMPARE(v, -1.0);
        mgr->setProvincialAmount(11001, 1500.0);
        QVERIFY(mgr->getProvincialValue(11001, v));
        QCOMPARE(v, 1500.0);
        CTaxData_Form *s11 = mgr->createProvincialForm(FormType::ON_S11, true);
        QCOMPARE(s11->valueByCode(11001), 1500.0);
        s11->setValueByCode(11001, 900.0);
        QVERIFY(mgr->getProvincialValue(11001, v));
        QCOMPARE(v, 900.0);
        QVERIFY(mgr->releaseForm(s11, true));
        // The manager is destroyed before the library is unloaded.
        mgr.reset();
        QVERIFY(lib.unload());
    }
};

BQ_TEST_MAIN_CORE(TestTaxFactory)
#include "tst_taxfactory.moc"
