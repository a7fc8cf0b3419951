#include "engine/StopSignal.h"
#include "engine/worker/WorkerProcess.h"
#include "engine/worker/WorkerRequest.h"
#include "support/TestPdf.h"

#include <QTemporaryDir>
#include <QtTest>

/**
 * The worker's comparison of what each page of a copy shows with what the same page of its source shows, to
 * the interpreter and to the second reader, and of the sizes readers give the pages.
 */
class TestInkComparison : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheFirstEmptiedPage_data();
    void findsTheFirstEmptiedPage();

    void secondReaderJudges_data();
    void secondReaderJudges();

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    WorkerProcess::Outcome compare(const QString& source, const QString& copy) const;

    QTemporaryDir m_folder;
};

namespace {
    bool replaceInFile(const QString& path, const QByteArray& before, const QByteArray& after)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)) {
            return false;
        }
        QByteArray bytes = file.readAll();
        if (!bytes.contains(before)) {
            return false;
        }
        bytes.replace(before, after);
        return file.seek(0) && file.write(bytes) == bytes.size();
    }
} // namespace

WorkerProcess::Outcome TestInkComparison::compare(const QString& source, const QString& copy) const
{
    WorkerRequest request;
    request.job = WorkerRequest::Job::CompareInk;
    request.sourcePath = source;
    request.rewritePath = copy;
    request.temporaryFolder = m_folder.path();
    StopSignal stop;
    return WorkerProcess::run(
        WorkerProcess::executablePath(), request.encode(), std::chrono::minutes(2), stop, [](const QByteArray&) {});
}

void TestInkComparison::initTestCase()
{
    // The text stands at 20,20: a page whose box starts beyond it shows nothing.
    const QByteArray shown = "/MediaBox [0 0 200 200]";
    const QByteArray blank = "/MediaBox [100 100 200 200]";
    QVERIFY(TestPdf::writePagesDocument(path("three.pdf"), { shown, shown, shown }));
    QVERIFY(TestPdf::writePagesDocument(path("two.pdf"), { shown, shown }));
    QVERIFY(TestPdf::writePagesDocument(path("blank-second.pdf"), { shown, blank, shown }));
    // The same size as the blank page, with the text inside it.
    QVERIFY(TestPdf::writePagesDocument(path("small-second.pdf"), { shown, "/MediaBox [0 0 100 100]", shown }));
    QVERIFY(TestPdf::writePagesDocument(path("one.pdf"), { shown }));
    QVERIFY(TestPdf::writePagesDocument(path("blank.pdf"), { blank }));
    // A page dictionary without its /Type: the interpreter says "page not found" and draws nothing,
    // readers show the page. The same number of bytes keeps every offset right.
    QVERIFY(TestPdf::writePagesDocument(path("untyped.pdf"), { shown }));
    QVERIFY(replaceInFile(path("untyped.pdf"), "/Type /Page /Parent", "/Kind /Page /Parent"));
    // A box that is no rectangle: readers show the page as Letter, the interpreter as A4.
    QVERIFY(TestPdf::writePagesDocument(path("named-box.pdf"), { "/MediaBox /Foo" }));
    QVERIFY(TestPdf::writePagesDocument(path("a4.pdf"), { "/MediaBox [0 0 595 842]" }));
    QVERIFY(TestPdf::writePagesDocument(path("letter.pdf"), { "/MediaBox [0 0 612 792]" }));
    QVERIFY(TestPdf::writePagesDocument(path("letter-turned.pdf"), { "/MediaBox [0 0 792 612]" }));
}

void TestInkComparison::findsTheFirstEmptiedPage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("emptiedPage"); // 0 when the copy keeps everything
    QTest::newRow("every page kept") << "three.pdf"
                                     << "three.pdf" << 0;
    QTest::newRow("the source's last page missing") << "three.pdf"
                                                    << "two.pdf" << 3;
    QTest::newRow("a page emptied") << "three.pdf"
                                    << "blank-second.pdf" << 2;
    QTest::newRow("a blank page left blank") << "blank-second.pdf"
                                             << "blank-second.pdf" << 0;
    QTest::newRow("a page shown that was blank") << "blank-second.pdf"
                                                 << "small-second.pdf" << 0;
}

void TestInkComparison::secondReaderJudges_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("finding"); // empty when the copy keeps everything
    QTest::newRow("a page only readers show, emptied")
        << "untyped.pdf"
        << "blank.pdf"
        << "Page 1 cannot be read by the interpreter; its copy would be blank.";
    QTest::newRow("a page only readers show, kept") << "untyped.pdf"
                                                    << "one.pdf" << QString();
    QTest::newRow("a box that is no rectangle, written as A4")
        << "named-box.pdf"
        << "a4.pdf"
        << "Page 1 measures 595 x 842 pt where readers show the source's as 612 x 792 pt.";
    QTest::newRow("a box that is no rectangle, kept as readers show it") << "named-box.pdf"
                                                                         << "letter.pdf" << QString();
    QTest::newRow("the same paper turned") << "letter.pdf"
                                           << "letter-turned.pdf" << QString();
    QTest::newRow("a page of another size")
        << "blank-second.pdf"
        << "three.pdf"
        << "Page 2 measures 200 x 200 pt where readers show the source's as 100 x 100 pt.";
}

void TestInkComparison::secondReaderJudges()
{
    QFETCH(QString, source);
    QFETCH(QString, copy);
    QFETCH(QString, finding);
    const WorkerProcess::Outcome outcome = compare(path(source), path(copy));

    QCOMPARE(outcome.ending, WorkerProcess::Ending::Exited);
    QCOMPARE(outcome.exitStatus == 0, finding.isEmpty());
    QCOMPARE(QString::fromUtf8(outcome.diagnostics.trimmed()), finding);
}

void TestInkComparison::findsTheFirstEmptiedPage()
{
    QFETCH(QString, source);
    QFETCH(QString, copy);
    QFETCH(int, emptiedPage);
    const WorkerProcess::Outcome outcome = compare(path(source), path(copy));

    QCOMPARE(outcome.ending, WorkerProcess::Ending::Exited);
    QCOMPARE(outcome.exitStatus == 0, emptiedPage == 0);
    const QByteArray expected = emptiedPage == 0
        ? QByteArray()
        : "Page " + QByteArray::number(emptiedPage) + " shows content in the source but nothing in the copy.";
    QCOMPARE(outcome.diagnostics.trimmed(), expected);
}

QTEST_MAIN(TestInkComparison)
#include "TestInkComparison.moc"
