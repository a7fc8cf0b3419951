#include "support/TestPdf.h"
#include "ui/BeforeAfterView.h"
#include "ui/ModalDialogs.h"
#include "ui/PageComparisonCanvas.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <csignal>

/** The view of one page of a document beside the same page of its compressed copy. */
class TestBeforeAfterView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void showsTheFirstPageWithItsSimilarity();
    void pagesByKeyboard_data();
    void pagesByKeyboard();
    void zoomDrawsAgainAtTheNewResolution();
    void overlaidDividerFollowsMouseAndKeys();
    void discardAsksFirst_data();
    void discardAsksFirst();
    void opensProtectedDocumentsWithThePassword();
    void aWorkerThatDiesFailsThatPageOnly();

private:
    /** A view of source and copy, shown, with its first page drawn. */
    QPointer<BeforeAfterView> open(const QString& source, const QString& copy);
    /** Waits for the page the view shows to be drawn (or to fail). */
    static bool waitForDrawing(BeforeAfterView* view);
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    QPointer<BeforeAfterView> m_view;
};

void TestBeforeAfterView::initTestCase()
{
    const QByteArray shown = "/MediaBox [0 0 300 200]";
    const QByteArray blank = "/MediaBox [100 100 400 300]";
    QVERIFY(TestPdf::writePagesDocument(path("source.pdf"), { shown, shown, shown, shown }));
    QVERIFY(TestPdf::writePagesDocument(path("copy.pdf"), { shown, blank, shown, shown }));
    QVERIFY(TestPdf::writeEncryptedCopy(path("source.pdf"), path("locked.pdf"), "secret", "owner"));
    // Thousands of shapes on a page: drawing it takes the reader a while.
    QVERIFY(TestPdf::writeSlowDocument(path("slow.pdf"), 2, 60000));
}

void TestBeforeAfterView::cleanup()
{
    ModalDialogs::resetAnswers();
    delete m_view;
}

bool TestBeforeAfterView::waitForDrawing(BeforeAfterView* view)
{
    return QTest::qWaitFor([view] { return !view->pageDescription().contains("being drawn"); }, 60000);
}

QPointer<BeforeAfterView> TestBeforeAfterView::open(const QString& source, const QString& copy)
{
    BeforeAfterView::Documents documents;
    documents.source = path(source);
    documents.copy = path(copy);
    m_view = new BeforeAfterView(documents, nullptr);
    m_view->show();
    m_view->activateWindow();
    if (!QTest::qWaitForWindowActive(m_view) || !waitForDrawing(m_view)) {
        return nullptr;
    }
    return m_view;
}

void TestBeforeAfterView::showsTheFirstPageWithItsSimilarity()
{
    QPointer<BeforeAfterView> view = open("source.pdf", "copy.pdf");
    QVERIFY(view);
    QVERIFY(view->canvas()->hasPages());
    // What a screen reader says: the page, of how many, and its similarity.
    QCOMPARE(view->canvas()->accessibleName(), QStringLiteral("Page 1 of 4, similarity 100.0 %"));
    const auto* facts = view->findChild<QLabel*>("label_pageFacts");
    QVERIFY2(facts->text().contains("Similarity: 100.0 %"), qPrintable(facts->text()));
    const auto* sizes = view->findChild<QLabel*>("label_fileSizes");
    QVERIFY2(sizes->text().startsWith("Original: ") && sizes->text().contains("Copy: "), qPrintable(sizes->text()));
    QCOMPARE(view->findChild<QSpinBox*>("spinBox_page")->maximum(), 4);
    for (auto* button : view->findChildren<QToolButton*>()) {
        QVERIFY2(!button->accessibleName().isEmpty() || !button->text().isEmpty(), qPrintable(button->objectName()));
    }
}

void TestBeforeAfterView::pagesByKeyboard_data()
{
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("said");
    QTest::newRow("Page Down") << QList<QKeySequence> { Qt::Key_PageDown } << 1 << "Page 2 of 4, similarity";
    QTest::newRow("past the last page") << QList<QKeySequence> { Qt::CTRL + Qt::Key_End, Qt::Key_PageDown } << 3
                                        << "Page 4 of 4, similarity 100.0 %";
    QTest::newRow("before the first page") << QList<QKeySequence> { Qt::Key_PageUp } << 0 << "Page 1 of 4";
    QTest::newRow("back") << QList<QKeySequence> { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp } << 1
                          << "Page 2 of 4";
}

void TestBeforeAfterView::pagesByKeyboard()
{
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(int, page);
    QFETCH(QString, said);
    QPointer<BeforeAfterView> view = open("source.pdf", "copy.pdf");
    QVERIFY(view);
    view->canvas()->setFocus();
    for (const QKeySequence& key : keys) {
        QTest::keySequence(view->canvas(), key);
        QVERIFY(waitForDrawing(view));
    }
    QCOMPARE(view->currentPage(), page);
    QVERIFY2(view->canvas()->accessibleName().startsWith(said), qPrintable(view->canvas()->accessibleName()));
    QCOMPARE(view->findChild<QSpinBox*>("spinBox_page")->value(), page + 1);
    if (page == 1) {
        // The copy's second page lost its text: the view says so in numbers.
        const QString name = view->canvas()->accessibleName();
        const double similarity = name.section(' ', -2, -2).toDouble();
        QVERIFY2(similarity < 90, qPrintable(name));
    }
}

void TestBeforeAfterView::zoomDrawsAgainAtTheNewResolution()
{
    QPointer<BeforeAfterView> view = open("source.pdf", "copy.pdf");
    QVERIFY(view);
    const QSize before = view->canvas()->sizeHint();
    const double zoomBefore = view->zoom();
    QTest::keySequence(view, QKeySequence::ZoomIn);
    QVERIFY(waitForDrawing(view));
    const QSize after = view->canvas()->sizeHint();
    // Both pages grow by the zoom's step, together: the canvas less its margins grows as much.
    const double growth = view->zoom() / zoomBefore;
    QVERIFY(growth > 1.1);
    const double widthGrowth = double(after.width() - 40) / (before.width() - 40);
    const double heightGrowth = double(after.height() - 24) / (before.height() - 24);
    QVERIFY2(qAbs(widthGrowth - growth) < 0.05 && qAbs(heightGrowth - growth) < 0.05,
        qPrintable(QStringLiteral("%1 %2 %3").arg(growth).arg(widthGrowth).arg(heightGrowth)));
    QCOMPARE(view->findChild<QLabel*>("label_zoom")->text(), QStringLiteral("%1 %").arg(qRound(view->zoom() * 100)));
}

void TestBeforeAfterView::overlaidDividerFollowsMouseAndKeys()
{
    QPointer<BeforeAfterView> view = open("source.pdf", "copy.pdf");
    QVERIFY(view);
    PageComparisonCanvas* canvas = view->canvas();
    const int sideBySideWidth = canvas->sizeHint().width();
    QTest::keySequence(view, QKeySequence(Qt::CTRL + Qt::Key_D));
    QCOMPARE(canvas->pageLayout(), PageComparisonCanvas::Layout::Overlaid);
    QVERIFY(view->findChild<QToolButton*>("btn_overlaid")->isChecked());
    // One page over the other: half the width.
    QVERIFY(canvas->sizeHint().width() < sideBySideWidth * 0.6);

    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Left);
    QCOMPARE(qRound(canvas->dividerPosition() * 100), 45);
    // The canvas fills the view; the page, with margins of 12 pixels, stands in its middle.
    const int pageLeft = std::max(0, (canvas->width() - canvas->sizeHint().width()) / 2) + 12;
    const int pageWidth = canvas->sizeHint().width() - 2 * 12;
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(pageLeft + pageWidth / 4, 40));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(pageLeft + pageWidth / 4, 40));
    QCOMPARE(qRound(canvas->dividerPosition() * 4), 1);
    QTest::keyClick(canvas, Qt::Key_Home); // no divider key: nothing moves
    QCOMPARE(qRound(canvas->dividerPosition() * 4), 1);
}

void TestBeforeAfterView::discardAsksFirst_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("the user agrees") << true;
    QTest::newRow("the user declines") << false;
}

void TestBeforeAfterView::discardAsksFirst()
{
    QFETCH(bool, agree);
    QVERIFY(QFile::copy(path("copy.pdf"), path("discard.pdf")));
    QPointer<BeforeAfterView> view = open("source.pdf", "discard.pdf");
    QVERIFY(view);
    QString asked;
    ModalDialogs::setQuestionAnswer([&asked, agree](QWidget*, const QString&, const QString& text, const QString&) {
        asked = text;
        return agree;
    });
    QSignalSpy discarded(view, &BeforeAfterView::copyDiscarded);
    view->findChild<QPushButton*>("btn_discardCopy")->click();

    QVERIFY2(
        asked.contains("discard.pdf") && asked.contains("The original document stays as it is."), qPrintable(asked));
    QCOMPARE(QFile::exists(path("discard.pdf")), !agree);
    QCOMPARE(QFile::exists(path("source.pdf")), true);
    QCOMPARE(discarded.count(), agree ? 1 : 0);
    if (agree) {
        QCOMPARE(discarded.at(0).at(0).toString(), path("discard.pdf"));
        // Nothing is left to compare: the view closes.
        QVERIFY(QTest::qWaitFor([&view] { return view.isNull() || !view->isVisible(); }));
    }
    QFile::remove(path("discard.pdf"));
}

void TestBeforeAfterView::opensProtectedDocumentsWithThePassword()
{
    // A protected document's copy is protected like it: the one password opens both.
    BeforeAfterView::Documents documents { path("locked.pdf"), path("locked.pdf"), QString(), 4 };
    m_view = new BeforeAfterView(documents, nullptr);
    m_view->show();
    QVERIFY(waitForDrawing(m_view));
    QVERIFY2(m_view->pageDescription().endsWith("could not be drawn"), qPrintable(m_view->pageDescription()));
    delete m_view;

    documents.passwordArgument = QStringLiteral("-sPDFPassword=secret");
    m_view = new BeforeAfterView(documents, nullptr);
    m_view->show();
    QVERIFY(waitForDrawing(m_view));
    QCOMPARE(m_view->pageDescription(), QStringLiteral("Page 1 of 4, similarity 100.0 %"));
}

void TestBeforeAfterView::aWorkerThatDiesFailsThatPageOnly()
{
    // The worker is killed by the signal a crashing reader dies of, while it draws.
    const QString slow = path("slow.pdf");
    BeforeAfterView::Documents documents { slow, slow, QString(), 0 };
    m_view = new BeforeAfterView(documents, nullptr);
    m_view->show();
    const auto workers = [] {
        QList<qint64> pids;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile status(QStringLiteral("/proc/%1/comm").arg(entry));
            if (entry.toLongLong() > 0 && status.open(QIODevice::ReadOnly)
                && status.readAll().startsWith("VantorelKompres")) {
                QFile parent(QStringLiteral("/proc/%1/stat").arg(entry));
                parent.open(QIODevice::ReadOnly);
                const QByteArray stat = parent.readAll();
                if (stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toLongLong()
                    == QCoreApplication::applicationPid()) {
                    pids << entry.toLongLong();
                }
            }
        }
        return pids;
    };
    QVERIFY(QTest::qWaitFor([&workers] { return !workers().isEmpty(); }, 20000));
    for (const qint64 pid : workers()) {
        ::kill(pid_t(pid), SIGSEGV);
    }
    QVERIFY(waitForDrawing(m_view));
    QVERIFY2(m_view->pageDescription().endsWith("could not be drawn"), qPrintable(m_view->pageDescription()));
    QCOMPARE(m_view->findChild<QLabel*>("label_pageFacts")->text(), QStringLiteral("This page could not be drawn."));
    // The view lives on, and so does its reader: the next page is drawn by a worker of its own.
    QTest::keyClick(m_view, Qt::Key_PageDown);
    QVERIFY(waitForDrawing(m_view));
    QCOMPARE(m_view->currentPage(), 1);
    QVERIFY2(m_view->pageDescription().contains("similarity"), qPrintable(m_view->pageDescription()));
}

QTEST_MAIN(TestBeforeAfterView)
#include "TestBeforeAfterView.moc"
