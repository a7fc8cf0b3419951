#include "engine/CompressSetting.h"
#include "engine/GSCompressor.h"
#include "engine/delivery/AtomicDelivery.h"
#include "foundation/PartialFileRecord.h"
#include "foundation/ProductConstants.h"
#include "support/TestHome.h"
#include "support/TestPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    mode_t modeOf(const QString& path)
    {
        struct stat status = {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
    }

    quint64 deviceOf(const QString& path)
    {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : 0;
    }

    /** The files a folder holds, hidden ones included. */
    QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    /** The partial files the records name now. */
    QStringList recordedPaths()
    {
        QStringList paths;
        const QDir records(PartialFileRecord::recordFolder());
        for (const QString& name : records.entryList({ PartialFileRecord::recordPattern() }, QDir::Files)) {
            paths << QFile::decodeName(contentOf(records.filePath(name)));
        }
        return paths;
    }

    // A file system other than the output folder's, so that the delivery copies byte by byte.
    const QString otherVolume = QStringLiteral("/dev/shm");
} // namespace

/** How a finished file reaches a user's folder: privately, recorded, and never over a file that changed. */
class TestAtomicDelivery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void partialIsPrivateFromItsFirstByte_data();
    void partialIsPrivateFromItsFirstByte();
    void killedDeliveryIsSweptAtStartUp();
    void inPlaceKeepsADocumentThatChanged_data();
    void inPlaceKeepsADocumentThatChanged();
    void freeNamesStayTrueWithOneListing();

private:
    /** A source on another volume than the output folder; empty (and the test skipped) when there is none. */
    QString sourceElsewhere(const QByteArray& content);

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_output;
    std::unique_ptr<QTemporaryDir> m_elsewhere;
};

void TestAtomicDelivery::init()
{
    m_home = std::make_unique<TestHome>();
    m_output = std::make_unique<QTemporaryDir>();
    QVERIFY(m_output->isValid());
}

void TestAtomicDelivery::cleanup()
{
    m_elsewhere.reset();
    m_output.reset();
    m_home.reset();
}

QString TestAtomicDelivery::sourceElsewhere(const QByteArray& content)
{
    m_elsewhere = std::make_unique<QTemporaryDir>(otherVolume + QStringLiteral("/delivery-XXXXXX"));
    if (!m_elsewhere->isValid() || deviceOf(m_elsewhere->path()) == deviceOf(m_output->path())) {
        return QString();
    }
    const QString path = m_elsewhere->filePath(QStringLiteral("copy.pdf"));
    return TestPdf::writeBytes(path, content) ? path : QString();
}

void TestAtomicDelivery::partialIsPrivateFromItsFirstByte_data()
{
    QTest::addColumn<int>("umask");
    QTest::newRow("umask 022") << 022;
    QTest::newRow("umask 000") << 000;
}

// Written across volumes the copy takes a while: at no moment may another user read it.
void TestAtomicDelivery::partialIsPrivateFromItsFirstByte()
{
    QFETCH(int, umask);
    const QByteArray content(3 * 1024 * 1024 + 17, 'x'); // more than one slice of the copy
    const QString source = sourceElsewhere(content);
    if (source.isEmpty()) {
        QSKIP("No second file system at /dev/shm: the delivery would move the file, not copy it");
    }
    const mode_t previousMask = ::umask(static_cast<mode_t>(umask));
    QList<mode_t> modesWhileWritten;
    QStringList recordedWhileWritten;
    {
        AtomicDelivery delivery(source, m_output->path());
        delivery.setPermissions(0644);
        delivery.setPausePoint([&](AtomicDelivery::Moment moment, const QString& partial) {
            if (moment == AtomicDelivery::Moment::PartialWritten) {
                modesWhileWritten << modeOf(partial);
                recordedWhileWritten = recordedPaths();
                QCOMPARE(recordedWhileWritten, QStringList { partial });
            }
        });
        QVERIFY(delivery.prepare());
        QCOMPARE(delivery.commit(m_output->filePath(QStringLiteral("report.pdf"))), AtomicDelivery::Outcome::Delivered);
    }
    ::umask(previousMask);

    QCOMPARE(modesWhileWritten.size(), 4);
    for (const mode_t mode : qAsConst(modesWhileWritten)) {
        QCOMPARE(mode, mode_t(0600));
    }
    QCOMPARE(modeOf(m_output->filePath(QStringLiteral("report.pdf"))), mode_t(0644));
    QCOMPARE(contentOf(m_output->filePath(QStringLiteral("report.pdf"))), content);
    // Once the file has its name, nothing is left to sweep.
    QCOMPARE(recordedPaths(), QStringList());
}

// A process killed while it writes leaves its partial file; the next start removes it, and only it.
void TestAtomicDelivery::killedDeliveryIsSweptAtStartUp()
{
    const QString source = sourceElsewhere(QByteArray(2 * 1024 * 1024, 'y'));
    if (source.isEmpty()) {
        QSKIP("No second file system at /dev/shm: the delivery would move the file, not copy it");
    }
    // What the user has in the folder: a file that looks like a partial one, and their own document.
    QVERIFY(TestPdf::writeBytes(m_output->filePath(QStringLiteral(".notes.partial")), "the user's own\n"));
    QVERIFY(TestPdf::writeBytes(m_output->filePath(QStringLiteral("report.pdf")), "the user's report\n"));
    // A record that names a file it did not make is not believed.
    QVERIFY(QDir().mkpath(PartialFileRecord::recordFolder()));
    QVERIFY(TestPdf::writeBytes(PartialFileRecord::recordFolder() + QStringLiteral("partial-forged"),
        QFile::encodeName(m_output->filePath(QStringLiteral("report.pdf")))));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        AtomicDelivery delivery(source, m_output->path());
        delivery.setPausePoint([](AtomicDelivery::Moment moment, const QString&) {
            if (moment == AtomicDelivery::Moment::PartialWritten) {
                ::kill(::getpid(), SIGKILL); // as kill -9 would, halfway through
            }
        });
        delivery.prepare();
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left
        = filesIn(m_output->path()).filter(QRegularExpression(QStringLiteral("^\\.[-0-9a-f]{36}\\.partial$")));
    QCOMPARE(left.size(), 1);
    QCOMPARE(modeOf(m_output->filePath(left.first())), mode_t(0600));

    QCOMPARE(PartialFileRecord::removeLeftFiles(), 1);

    QCOMPARE(filesIn(m_output->path()), QStringList({ ".notes.partial", "report.pdf" }));
    QCOMPARE(contentOf(m_output->filePath(QStringLiteral("report.pdf"))), QByteArray("the user's report\n"));
    QCOMPARE(recordedPaths(), QStringList());
    QCOMPARE(QDir(PartialFileRecord::recordFolder()).entryList({ PartialFileRecord::recordPattern() }), QStringList());
}

void TestAtomicDelivery::inPlaceKeepsADocumentThatChanged_data()
{
    QTest::addColumn<QString>("change"); // what happens to the document just before its copy replaces it

    QTest::newRow("nothing") << "";
    QTest::newRow("replaced by another file") << "replaced";
    QTest::newRow("written over in place") << "written";
    QTest::newRow("only its time changed") << "touched";
}

// The user saved a new version while the old one was compressed: the new one stays, the copy goes beside it.
void TestAtomicDelivery::inPlaceKeepsADocumentThatChanged()
{
    QFETCH(QString, change);
    const QString document = m_output->filePath(QStringLiteral("scan.pdf"));
    QVERIFY(TestPdf::writeImageDocument(document, 1));
    const QByteArray original = contentOf(document);
    const QByteArray newVersion = "%PDF-1.7\nthe user's newer version\n";

    GSCompressor compressor;
    compressor.setMode(High);
    compressor.setPlacement(GSCompressor::Placement::ReplaceWhenSmaller, document);
    compressor.setDeliveryPausePoint([&](AtomicDelivery::Moment moment, const QString&) {
        if (moment != AtomicDelivery::Moment::BeforeReplace) {
            return;
        }
        if (change == "replaced") {
            QVERIFY(TestPdf::writeBytes(document + ".new", newVersion));
            QVERIFY(::rename(QFile::encodeName(document + ".new").constData(), QFile::encodeName(document).constData())
                == 0);
        } else if (change == "written") {
            QVERIFY(TestPdf::writeBytes(document, newVersion));
        } else if (change == "touched") {
            const struct timespec times[2] = { { 0, UTIME_OMIT }, { 1577836800, 0 } };
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(document).constData(), times, 0), 0);
        }
    });

    const qint32 result = compressor.compress(document, m_output->path(), QString());

    if (change.isEmpty()) {
        QCOMPARE(result, qint32(GSCompressor::Success));
        QVERIFY(contentOf(document).size() < original.size());
        QCOMPARE(filesIn(m_output->path()), QStringList { "scan.pdf" });
        return;
    }
    QCOMPARE(result, qint32(GSCompressor::ChangedDuringRun));
    QCOMPARE(contentOf(document), change == "touched" ? original : newVersion);
    QCOMPARE(compressor.fileName(), QStringLiteral("scan_1.pdf"));
    const QString beside = m_output->filePath(QStringLiteral("scan_1.pdf"));
    QCOMPARE(compressor.compressedSize(), QFileInfo(beside).size());
    QCOMPARE(TestPdf::pageCount(beside), 1);
    QCOMPARE(filesIn(m_output->path()), QStringList({ "scan.pdf", "scan_1.pdf" }));
}

// The folder is listed once for the run: what this process delivers is known at once, and a name that
// someone else took meanwhile is found at delivery, never replaced.
void TestAtomicDelivery::freeNamesStayTrueWithOneListing()
{
    const QString folder = m_output->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString document = m_output->filePath(QStringLiteral("a.pdf"));
    QVERIFY(TestPdf::writeBytes(document, "%PDF-1.7\nthe source\n"));
    GSCompressor::forgetFolderListings();
    GSCompressor compressor;
    const auto deliver = [&](const QByteArray& content) {
        const QString copy = m_output->filePath(QStringLiteral("copy.pdf"));
        if (!TestPdf::writeBytes(copy, content)
            || compressor.deliverCopy(copy, Delivery::SourceUnchanged, document, folder) != GSCompressor::Success) {
            return QString();
        }
        return compressor.fileName();
    };

    QCOMPARE(deliver("first\n"), QStringLiteral("a.pdf"));
    QCOMPARE(deliver("second\n"), QStringLiteral("a_1.pdf"));
    // Made by someone else after the folder was listed.
    QVERIFY(TestPdf::writeBytes(folder + QStringLiteral("/a_2.pdf"), "someone else's\n"));
    QCOMPARE(deliver("third\n"), QStringLiteral("a_3.pdf"));

    QCOMPARE(filesIn(folder), QStringList({ "a.pdf", "a_1.pdf", "a_2.pdf", "a_3.pdf" }));
    QCOMPARE(contentOf(folder + QStringLiteral("/a_2.pdf")), QByteArray("someone else's\n"));
    QCOMPARE(contentOf(folder + QStringLiteral("/a_3.pdf")), QByteArray("third\n"));
}

QTEST_MAIN(TestAtomicDelivery)
#include "TestAtomicDelivery.moc"
