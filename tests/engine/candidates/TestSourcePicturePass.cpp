#include "engine/StopSignal.h"
#include "engine/candidates/SourcePicturePass.h"
#include "engine/checks/PdfCheck.h"
#include "support/RichDocument.h"
#include "support/TestPdf.h"

#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {
    constexpr std::chrono::milliseconds timeLimit = 120s;

    QStringList entriesOf(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
} // namespace

Q_DECLARE_METATYPE(PicturePass::Outcome)

class TestSourcePicturePass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keepsEverythingTheSourceHolds();
    void endsWithNothingLeft_data();
    void endsWithNothingLeft();

private:
    QString staged() const { return m_work->filePath("staged.pdf"); }

    QTemporaryDir m_fixtures;
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestSourcePicturePass::initTestCase()
{
    QVERIFY(RichDocument::write(m_fixtures.filePath("rich.pdf")));
    QVERIFY(TestPdf::writeLinkedTextDocument(m_fixtures.filePath("text.pdf"), 2));
}

void TestSourcePicturePass::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::copy(m_fixtures.filePath("rich.pdf"), staged()));
}

void TestSourcePicturePass::cleanup()
{
    // Only the staged source is left: every pass removed its copy and its scratch file.
    QCOMPARE(entriesOf(m_work->path()), QStringList { "staged.pdf" });
    m_work.reset();
}

// The photo shrinks, and the copy holds every feature of the source: its own objects, checked like any candidate.
void TestSourcePicturePass::keepsEverythingTheSourceHolds()
{
    const PdfCheck::Result source = PdfCheck::inspect(staged(), QString(), PdfCheck::Detail::Everything);
    StopSignal stop;
    SourcePicturePass pass(staged(), QString(), source, 5, stop, timeLimit);
    const SourcePicturePass::Result& made = pass.result();
    QCOMPARE(made.pass.outcome, PicturePass::Outcome::Written);
    QCOMPARE(made.pass.replaced, 1);
    QCOMPARE(QFileInfo(made.path).size(), made.pass.size);
    QVERIFY2(made.pass.size * 10 < QFileInfo(staged()).size(), qPrintable(QString::number(made.pass.size)));
    QCOMPARE(made.check.outcome, PdfCheck::Outcome::Readable);
    QCOMPARE(PdfCheck::unlikeSource(source, made.check), QString());
    QCOMPARE(made.check.linkCount, source.linkCount);
    QCOMPARE(made.check.outlineCount, source.outlineCount);
    QVERIFY(made.cpuTime.count() > 0);
    const PdfCheck::Result copy = PdfCheck::inspect(made.path, QString(), PdfCheck::Detail::Everything);
    QCOMPARE(DocumentFeatures::describe(source.features.lostIn(copy.features)), QString());
    // Private from its first byte, like every copy of the user's document.
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(made.path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
    QFile::remove(made.path); // as a delivery would have moved it away
}

void TestSourcePicturePass::endsWithNothingLeft_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<PicturePass::Outcome>("outcome");
    QTest::newRow("stop raised before it starts") << "rich.pdf"
                                                  << "stop first" << PicturePass::Outcome::Cancelled;
    QTest::newRow("destroyed while it runs") << "rich.pdf"
                                             << "destroy" << PicturePass::Outcome::Written;
    QTest::newRow("no picture to shrink") << "text.pdf"
                                          << "" << PicturePass::Outcome::NothingShrunk;
}

// Whatever ends the compression, the pass's thread ends with it and takes its files along; a copy that came
// out before the end is removed when the pass goes, as it would be when it lost.
void TestSourcePicturePass::endsWithNothingLeft()
{
    QFETCH(QString, document);
    QFETCH(QString, ending);
    QFETCH(PicturePass::Outcome, outcome);
    QFile::remove(staged());
    QVERIFY(QFile::copy(m_fixtures.filePath(document), staged()));
    const PdfCheck::Result source = PdfCheck::inspect(staged());
    StopSignal stop;
    if (ending == "stop first") {
        stop.raise();
    }
    auto pass = std::make_unique<SourcePicturePass>(staged(), QString(), source, 5, stop, timeLimit);
    if (ending == "destroy") {
        pass.reset();
        return;
    }
    const SourcePicturePass::Result& made = pass->result();
    QCOMPARE(made.pass.outcome, outcome);
    QCOMPARE(QFileInfo::exists(made.path), outcome == PicturePass::Outcome::Written);
    pass.reset();
}

QTEST_MAIN(TestSourcePicturePass)
#include "TestSourcePicturePass.moc"
