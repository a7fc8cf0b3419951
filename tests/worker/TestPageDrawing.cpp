#include "engine/StopSignal.h"
#include "engine/worker/DrawnPages.h"
#include "engine/worker/PageRequest.h"
#include "engine/worker/PageSimilarities.h"
#include "engine/worker/WorkerProcess.h"
#include "support/TestPdf.h"

#include <QTemporaryDir>
#include <QtTest>

/**
 * The worker's second reader as the before-and-after view and the command use it: one page of a
 * document and of its copy drawn with their similarity, the similarity of every page, and the answers
 * read back with every bound checked.
 */
class TestPageDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsBothPagesWithTheirSimilarity_data();
    void drawsBothPagesWithTheirSimilarity();
    void measuresEveryPage_data();
    void measuresEveryPage();
    void opensProtectedDocumentsWithTheTypedPassword();
    void refusesUnreadableDocuments();
    void answersOutsideTheirBoundsAreRefused_data();
    void answersOutsideTheirBoundsAreRefused();
    void requestsSurviveTheirJourney();

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    WorkerProcess::Outcome run(const PageRequest& request) const;
    PageRequest request(PageRequest::Job job, const QString& source, const QString& copy) const;

    QTemporaryDir m_folder;
};

void TestPageDrawing::initTestCase()
{
    // The text stands at 20,20: a page whose box starts beyond it shows nothing.
    const QByteArray shown = "/MediaBox [0 0 200 100]";
    const QByteArray blank = "/MediaBox [100 100 300 200]";
    QVERIFY(TestPdf::writePagesDocument(path("three.pdf"), { shown, shown, shown }));
    QVERIFY(TestPdf::writePagesDocument(path("blank-second.pdf"), { shown, blank, shown }));
    QVERIFY(TestPdf::writePagesDocument(path("two.pdf"), { shown, shown }));
    QVERIFY(TestPdf::writeImageDocument(path("photo.pdf"), 1));
    QVERIFY(
        TestPdf::writeEncryptedCopy(path("three.pdf"), path("locked.pdf"), "Grüße", "owner", TestPdf::Cipher::Aes128));
    QVERIFY(TestPdf::writeBytes(path("not-a-pdf.pdf"), "no PDF at all"));
}

PageRequest TestPageDrawing::request(PageRequest::Job job, const QString& source, const QString& copy) const
{
    PageRequest request;
    request.job = job;
    request.sourcePath = path(source);
    request.copyPath = path(copy);
    return request;
}

WorkerProcess::Outcome TestPageDrawing::run(const PageRequest& request) const
{
    StopSignal stop;
    return WorkerProcess::run(
        WorkerProcess::executablePath(), request.encode(), std::chrono::minutes(2), stop, [](const QByteArray&) {});
}

void TestPageDrawing::drawsBothPagesWithTheirSimilarity_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("alike"); // above 0.99 when alike, below 0.9 when not
    QTest::addColumn<QSize>("copyPixels"); // at 144 dpi; empty when the copy has no such page
    QTest::newRow("the same page") << "three.pdf" << 1 << true << QSize(400, 200);
    QTest::newRow("an emptied page") << "blank-second.pdf" << 1 << false << QSize(400, 200);
    QTest::newRow("a page the copy lacks") << "two.pdf" << 2 << false << QSize();
    QTest::newRow("another document") << "photo.pdf" << 0 << false << QSize();
}

void TestPageDrawing::drawsBothPagesWithTheirSimilarity()
{
    QFETCH(QString, copy);
    QFETCH(int, page);
    QFETCH(bool, alike);
    QFETCH(QSize, copyPixels);
    PageRequest drawing = request(PageRequest::Job::DrawPages, "three.pdf", copy);
    drawing.page = page;
    drawing.dotsPerInch = 144;
    const WorkerProcess::Outcome outcome = run(drawing);
    QCOMPARE(outcome.ending, WorkerProcess::Ending::Exited);
    QCOMPARE(outcome.exitStatus, 0);
    DrawnPages drawn;
    QVERIFY(DrawnPages::decode(outcome.output, drawn));

    QCOMPARE(drawn.page, page);
    QCOMPARE(drawn.sourcePageCount, 3);
    QCOMPARE(drawn.sourceSize, QSizeF(200, 100));
    QCOMPARE(QSize(drawn.before.width, drawn.before.height), QSize(400, 200));
    if (!copyPixels.isEmpty()) {
        QCOMPARE(QSize(drawn.after.width, drawn.after.height), copyPixels);
    }
    if (alike) {
        QVERIFY2(drawn.similarity > 0.99, qPrintable(QString::number(drawn.similarity)));
    } else if (drawn.after.isNull()) {
        QVERIFY(!drawn.hasSimilarity());
    } else {
        QVERIFY2(drawn.similarity < 0.9, qPrintable(QString::number(drawn.similarity)));
    }
}

void TestPageDrawing::measuresEveryPage_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QList<bool>>("alike"); // per page
    QTest::newRow("the same document") << "three.pdf" << QList<bool> { true, true, true };
    QTest::newRow("an emptied page") << "blank-second.pdf" << QList<bool> { true, false, true };
    QTest::newRow("a page missing") << "two.pdf" << QList<bool> { true, true, false };
}

void TestPageDrawing::measuresEveryPage()
{
    QFETCH(QString, copy);
    QFETCH(QList<bool>, alike);
    const WorkerProcess::Outcome outcome = run(request(PageRequest::Job::MeasureSimilarity, "three.pdf", copy));
    QCOMPARE(outcome.exitStatus, 0);
    QList<double> similarities;
    QVERIFY(PageSimilarities::decode(outcome.output, similarities));
    QCOMPARE(similarities.size(), alike.size());
    for (int index = 0; index < alike.size(); ++index) {
        QVERIFY2(alike.at(index) ? similarities.at(index) > 0.99 : similarities.at(index) < 0.9,
            qPrintable(QStringLiteral("page %1: %2").arg(index + 1).arg(similarities.at(index))));
    }
}

void TestPageDrawing::opensProtectedDocumentsWithTheTypedPassword()
{
    // AES-128 stores the password in one byte a character: the typed text alone does not open it.
    PageRequest measuring = request(PageRequest::Job::MeasureSimilarity, "locked.pdf", "locked.pdf");
    QCOMPARE(run(measuring).exitStatus, int(PageRequest::DocumentsUnreadable));
    measuring.sourcePasswordArgument = QStringLiteral("-sPDFPassword=Grüße");
    measuring.copyPasswordArgument = measuring.sourcePasswordArgument;
    const WorkerProcess::Outcome outcome = run(measuring);
    QCOMPARE(outcome.exitStatus, 0);
    QList<double> similarities;
    QVERIFY(PageSimilarities::decode(outcome.output, similarities));
    QCOMPARE(similarities.size(), 3);
}

void TestPageDrawing::refusesUnreadableDocuments()
{
    const WorkerProcess::Outcome measured
        = run(request(PageRequest::Job::MeasureSimilarity, "not-a-pdf.pdf", "three.pdf"));
    QCOMPARE(measured.exitStatus, int(PageRequest::DocumentsUnreadable));
    // A drawing is answered all the same: the view says the page cannot be drawn.
    const WorkerProcess::Outcome drawn = run(request(PageRequest::Job::DrawPages, "not-a-pdf.pdf", "three.pdf"));
    QCOMPARE(drawn.exitStatus, 0);
    DrawnPages pages;
    QVERIFY(DrawnPages::decode(drawn.output, pages));
    QVERIFY(pages.before.isNull());
    QVERIFY(!pages.after.isNull());
    QCOMPARE(pages.sourcePageCount, 0);
    QVERIFY(!pages.hasSimilarity());
}

void TestPageDrawing::answersOutsideTheirBoundsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    DrawnPages valid;
    valid.sourcePageCount = 1;
    valid.before = { 2, 1, 8, QByteArray(8, '\xff') };
    QTest::newRow("whole") << valid.encode();
    QTest::newRow("cut short") << valid.encode().chopped(1);
    QTest::newRow("one byte more") << valid.encode() + 'x';
    DrawnPages lying = valid;
    lying.before.height = 2; // claims more rows than its pixels hold
    QTest::newRow("fewer pixels than rows") << lying.encode();
    DrawnPages huge = valid;
    huge.before = { 100000, 100000, 400000, QByteArray() };
    QTest::newRow("more pixels than a drawing may have") << huge.encode();
    QTest::newRow("similarities out of order") << QByteArray("page 2 0.5000\n");
    QTest::newRow("similarity beyond 1") << QByteArray("page 1 1.5000\n");
    QTest::newRow("similarity that is no number") << QByteArray("page 1 nan\n");
}

void TestPageDrawing::answersOutsideTheirBoundsAreRefused()
{
    QFETCH(QByteArray, bytes);
    const bool whole = QByteArray(QTest::currentDataTag()) == "whole";
    DrawnPages drawn;
    QList<double> similarities;
    const bool decoded = DrawnPages::decode(bytes, drawn) || PageSimilarities::decode(bytes, similarities);
    QCOMPARE(decoded, whole);
}

void TestPageDrawing::requestsSurviveTheirJourney()
{
    PageRequest sent = request(PageRequest::Job::DrawPages, "ä b.pdf", "c.pdf");
    sent.sourcePasswordArgument = QStringLiteral("-sPDFPassword=x");
    sent.page = 41;
    sent.dotsPerInch = 96.5;
    PageRequest received;
    QVERIFY(PageRequest::decode(sent.encode(), received));
    QCOMPARE(received, sent);
    // A request of the interpreter's kind is not one of these, and a drawing finer than any screen is refused.
    QVERIFY(!PageRequest::decode(QByteArray(64, '\0'), received));
    sent.dotsPerInch = 100000;
    QVERIFY(!PageRequest::decode(sent.encode(), received));
}

QTEST_MAIN(TestPageDrawing)
#include "TestPageDrawing.moc"
