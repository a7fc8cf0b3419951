#include "engine/GSCompressor.h"
#include "engine/ResultTable.h"
#include "foundation/ProductConstants.h"

#include <QtTest>

class TestResultTable : public QObject
{
    Q_OBJECT

private slots:
    void keysStayAsScriptsKnowThem_data();
    void keysStayAsScriptsKnowThem();
    void textsNameWhatTheyTell_data();
    void textsNameWhatTheyTell();
    void noTextShowsTheInterpretersNumber_data();
    void noTextShowsTheInterpretersNumber();
};

void TestResultTable::keysStayAsScriptsKnowThem_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    // Scripts read these keys from the command's JSON report: they never change once published.
    QTest::newRow("staging") << int(GSCompressor::StagingFailed) << "staging-failed";
    QTest::newRow("delivery") << int(GSCompressor::DeliveryFailed) << "delivery-failed";
    QTest::newRow("unsound") << int(GSCompressor::UnsoundDocument) << "unsound-document";
    QTest::newRow("password") << int(GSCompressor::PasswordRejected) << "password-rejected";
    QTest::newRow("output folder") << int(GSCompressor::OutputFolderUnavailable) << "output-folder-unavailable";
    QTest::newRow("crash") << int(GSCompressor::InterpreterCrashed) << "interpreter-crashed";
    QTest::newRow("time limit") << int(GSCompressor::TimedOut) << "timed-out";
    QTest::newRow("stop") << int(GSCompressor::Stopped) << "stopped";
    QTest::newRow("worker") << int(GSCompressor::WorkerUnavailable) << "worker-unavailable";
    QTest::newRow("full Temp folder") << int(GSCompressor::TempFolderFull) << "temp-folder-full";
    QTest::newRow("the interpreter failed") << int(GSCompressor::InterpreterFailed) << "interpreter-error";
    QTest::newRow("an interpreter's code that came through") << -100 << "interpreter-error";
    QTest::newRow("protection") << int(GSCompressor::ProtectionFailed) << "protection-failed";
    QTest::newRow("page without size") << int(GSCompressor::PageWithoutSize) << "page-without-size";
    QTest::newRow("page unreadable") << int(GSCompressor::PageUnreadable) << "page-unreadable";
    QTest::newRow("page emptied") << int(GSCompressor::PageEmptied) << "page-emptied";
    QTest::newRow("page resized") << int(GSCompressor::PageResized) << "page-resized";
    QTest::newRow("not found") << int(ResultTable::NotFound) << "not-found";
    QTest::newRow("not named a PDF") << int(ResultTable::NotPdfName) << "not-a-pdf";
    QTest::newRow("not a PDF") << int(ResultTable::NotPdf) << "not-a-pdf";
    QTest::newRow("damaged") << int(ResultTable::Damaged) << "damaged";
    QTest::newRow("locked") << int(ResultTable::Locked) << "locked";
    QTest::newRow("passwords rejected") << int(ResultTable::PasswordsRejected) << "password-rejected";
}

void TestResultTable::keysStayAsScriptsKnowThem()
{
    QFETCH(int, code);
    QFETCH(QString, key);
    QCOMPARE(ResultTable::key(code), key);
    // Every result has words of its own for the command and for the window.
    QVERIFY(!ResultTable::commandText(code).isEmpty());
    QVERIFY(ResultTable::windowText(code).endsWith('.'));
    QVERIFY(!ResultTable::commandText(code).endsWith('.'));
}

void TestResultTable::textsNameWhatTheyTell_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("named");
    QTest::newRow("the Temp folder") << int(GSCompressor::TempFolderFull) << 0
                                     << "/AppData/Roaming/Vantorel/Kompresto/Temp";
    QTest::newRow("a damaged installation")
        << int(GSCompressor::WorkerUnavailable) << 0 << "installation may be damaged";
    QTest::newRow("a page without size") << int(GSCompressor::PageWithoutSize) << 2 << "age 2 has no size";
    QTest::newRow("a page the interpreter cannot read")
        << int(GSCompressor::PageUnreadable) << 2 << "age 2 cannot be read by the";
    QTest::newRow("a page the copy would lose") << int(GSCompressor::PageEmptied) << 3 << "age 3 would come out blank";
    QTest::newRow("a page of another size") << int(GSCompressor::PageResized) << 1 << "age 1 would come out at";
}

void TestResultTable::textsNameWhatTheyTell()
{
    QFETCH(int, code);
    QFETCH(int, page);
    QFETCH(QString, named);
    QVERIFY2(ResultTable::commandText(code, page).contains(named), qPrintable(ResultTable::commandText(code, page)));
    QVERIFY2(ResultTable::windowText(code, page).contains(named), qPrintable(ResultTable::windowText(code, page)));
    QVERIFY(!ResultTable::windowText(code, page).contains("%1"));
}

void TestResultTable::noTextShowsTheInterpretersNumber_data()
{
    QTest::addColumn<int>("code");
    // What the interpreter's own errors come out as, and a code of its own, should one come through.
    QTest::newRow("the interpreter failed") << int(GSCompressor::InterpreterFailed);
    QTest::newRow("its fatal error") << -100;
}

void TestResultTable::noTextShowsTheInterpretersNumber()
{
    QFETCH(int, code);
    for (const QString& text : { ResultTable::commandText(code), ResultTable::windowText(code) }) {
        QVERIFY2(!text.contains(QRegularExpression("\\d")), qPrintable(text));
    }
}

QTEST_MAIN(TestResultTable)
#include "TestResultTable.moc"
