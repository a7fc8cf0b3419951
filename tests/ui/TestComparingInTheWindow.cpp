#include "support/MainWindowDriver.h"

#include "documents/FileItem.h"
#include "documents/FileItemList.h"
#include "support/TestHome.h"
#include "support/TestPdf.h"
#include "ui/BeforeAfterView.h"
#include "ui/ModalDialogs.h"
#include "ui/PageComparisonCanvas.h"

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowDriver;

/** The before-and-after view as the main window offers it for a done row, and what discarding does to the row. */
class TestComparingInTheWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spaceOnADoneRowOpensTheView();
    void discardingMarksTheRow();

private:
    /** Compresses the listed documents into the output folder and waits for the run's end. */
    void compressAndWait();
    static BeforeAfterView* openView();

    QTemporaryDir m_documents;
    std::unique_ptr<QTemporaryDir> m_output;
    std::unique_ptr<TestHome> m_home;
};

void TestComparingInTheWindow::initTestCase()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    QVERIFY(TestPdf::writeImageDocument(m_documents.filePath("scan.pdf"), 2));
}

void TestComparingInTheWindow::init()
{
    m_home = std::make_unique<TestHome>();
    m_output = std::make_unique<QTemporaryDir>();
    MainWindow::instance()->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
}

void TestComparingInTheWindow::cleanup()
{
    for (BeforeAfterView* view : MainWindow::instance()->findChildren<BeforeAfterView*>()) {
        delete view;
    }
    ModalDialogs::resetAnswers();
    MainWindow::destroyInstance();
    m_home.reset();
}

void TestComparingInTheWindow::compressAndWait()
{
    chooseOutputFolder(m_output->path());
    click("btn_compress");
    QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->isIdle(), 120000);
}

BeforeAfterView* TestComparingInTheWindow::openView()
{
    const QList<BeforeAfterView*> views = MainWindow::instance()->findChildren<BeforeAfterView*>();
    return views.size() == 1 ? views.first() : nullptr;
}

void TestComparingInTheWindow::spaceOnADoneRowOpensTheView()
{
    QVERIFY(addDocuments(m_documents.path(), { "scan.pdf" }));
    // Before the run there is nothing to compare: Space does nothing of the kind.
    list()->setFocus();
    list()->setCurrentRow(0);
    QTest::keyClick(list(), Qt::Key_Space);
    QCOMPARE(openView(), nullptr);

    compressAndWait();
    FileItem* item = MainWindow::instance()->fileItemList()->at(0);
    QCOMPARE(item->resultCode(), 0);
    list()->setFocus();
    list()->setCurrentRow(0);
    QTest::keyClick(list(), Qt::Key_Space);
    BeforeAfterView* view = openView();
    QVERIFY(view != nullptr);
    QVERIFY(QTest::qWaitFor([view] { return !view->pageDescription().contains("being drawn"); }, 60000));
    QVERIFY2(view->pageDescription().startsWith("Page 1 of 2, similarity"), qPrintable(view->pageDescription()));
    QVERIFY(view->canvas()->hasPages());
}

void TestComparingInTheWindow::discardingMarksTheRow()
{
    QVERIFY(addDocuments(m_documents.path(), { "scan.pdf" }));
    compressAndWait();
    const QString copy = m_output->filePath("scan.pdf");
    QVERIFY(QFile::exists(copy));

    // From the row's menu, by keyboard.
    ModalDialogs::setMenuAnswer([](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == "Compare Before and After…") {
                return action;
            }
        }
        return static_cast<QAction*>(nullptr);
    });
    list()->setFocus();
    list()->setCurrentRow(0);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint());
    QApplication::sendEvent(list(), &request);
    BeforeAfterView* view = openView();
    QVERIFY(view != nullptr);

    ModalDialogs::setQuestionAnswer([](QWidget*, const QString&, const QString&, const QString&) { return true; });
    view->findChild<QPushButton*>("btn_discardCopy")->click();
    QVERIFY(!QFile::exists(copy));
    QVERIFY(QFile::exists(m_documents.filePath("scan.pdf")));
    FileItem* item = MainWindow::instance()->fileItemList()->at(0);
    QVERIFY(item->isCopyDiscarded());
    QVERIFY2(row(0)->accessibleText().contains("Copy discarded"), qPrintable(row(0)->accessibleText()));
    QVERIFY(!rowChild<QPushButton>(0, "btn_convert_finished")->isEnabled());

    // The document takes part in the next run again, and its new copy can be compared.
    compressAndWait();
    QVERIFY(QFile::exists(copy));
    QVERIFY(!item->isCopyDiscarded());
    QVERIFY(BeforeAfterView::canCompare(item));
}

QTEST_MAIN(TestComparingInTheWindow)
#include "TestComparingInTheWindow.moc"
