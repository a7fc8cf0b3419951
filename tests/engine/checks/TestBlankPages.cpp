#include "engine/checks/BlankPages.h"
#include "support/TestPdf.h"

#include <QTemporaryDir>
#include <QtTest>

/** The pages of a rewrite that draw nothing, which call for a second reader's look at the source. */
class TestBlankPages : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFirstPageThatDrawsNothing_data();
    void findsTheFirstPageThatDrawsNothing();
    void unreadableFileHasNone();
};

void TestBlankPages::findsTheFirstPageThatDrawsNothing_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("emptyPage"); // 0 for none
    QTest::newRow("every page draws") << 3 << 0;
    QTest::newRow("the only page is empty") << 1 << 1;
    QTest::newRow("a page in the middle") << 3 << 2;
    QTest::newRow("the last page") << 3 << 3;
}

void TestBlankPages::findsTheFirstPageThatDrawsNothing()
{
    QFETCH(int, pageCount);
    QFETCH(int, emptyPage);
    QTemporaryDir folder;
    const QString path = folder.filePath("rewrite.pdf");
    QVERIFY(TestPdf::writeEmptyPageDocument(path, pageCount, emptyPage));
    QCOMPARE(BlankPages::firstIn(path), emptyPage);
}

// A file qpdf cannot read names no page: the rewrite's own check refuses it.
void TestBlankPages::unreadableFileHasNone()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("header.pdf");
    QVERIFY(TestPdf::writeHeaderOnlyFile(path));
    QCOMPARE(BlankPages::firstIn(path), 0);
    QCOMPARE(BlankPages::firstIn(folder.filePath("missing.pdf")), 0);
}

QTEST_MAIN(TestBlankPages)
#include "TestBlankPages.moc"
