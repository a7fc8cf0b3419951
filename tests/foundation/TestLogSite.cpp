#include "foundation/LogSite.h"

#include <QtTest>

namespace {
    // Where the compiler puts the names in: the same macro the code uses, from a method, a lambda and
    // a function of an anonymous namespace.
    struct Sample
    {
        static LogSite fromMethod() { return LOG_SITE(); }
        static constexpr int fromMethodLine = __LINE__ - 1;
        LogSite fromLambda() const
        {
            const auto inner = [] { return LOG_SITE(); };
            return inner();
        }
    };

    LogSite fromAnonymousNamespace() { return LOG_SITE(); }
} // namespace

/** The site of a log line names the file, function and line that wrote it, however the build compiled them. */
class TestLogSite final : public QObject
{
    Q_OBJECT

private slots:
    void compilerFillsInTheSite();
    void functionNameOfASignature_data();
    void functionNameOfASignature();
    void sourcePathFromAnyBuildFolder_data();
    void sourcePathFromAnyBuildFolder();
    void lineKeepsTheLogFormat();
};

void TestLogSite::compilerFillsInTheSite()
{
    const LogSite method = Sample::fromMethod();
    QCOMPARE(method.function(), QStringLiteral("Sample::fromMethod"));
    QVERIFY2(method.path().endsWith(QStringLiteral("/tests/foundation/TestLogSite.cpp")), qPrintable(method.path()));
    QCOMPARE(method.line(), Sample::fromMethodLine);
    QCOMPARE(Sample().fromLambda().function(), QStringLiteral("Sample::fromLambda"));
    QCOMPARE(fromAnonymousNamespace().function(), QStringLiteral("fromAnonymousNamespace"));
}

void TestLogSite::functionNameOfASignature_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("name");
    QTest::newRow("member") << "bool GSCompressor::compress(const QString&, const QString&)"
                            << "GSCompressor::compress";
    QTest::newRow("const member") << "int SettingsStore::compressMode() const"
                                  << "SettingsStore::compressMode";
    QTest::newRow("static") << "static void ProgramInit::getCpuInfo()"
                            << "ProgramInit::getCpuInfo";
    QTest::newRow("constructor") << "PDFFileItem::PDFFileItem(const QString&, QObject*)"
                                 << "PDFFileItem::PDFFileItem";
    QTest::newRow("virtual destructor") << "virtual FunctionRunnable::~FunctionRunnable()"
                                        << "FunctionRunnable::~FunctionRunnable";
    QTest::newRow("template return type") << "std::pair<int, QMap<int, int> > Table::row(int) const"
                                          << "Table::row";
    QTest::newRow("template class") << "void Cache<int, QString>::insert(int)"
                                    << "Cache<int, QString>::insert";
    QTest::newRow("lambda") << "GSCompressor::compress(const QString&)::<lambda(int)>"
                            << "GSCompressor::compress";
    QTest::newRow("call operator") << "bool Matcher::operator()(int) const"
                                   << "Matcher::operator()";
    QTest::newRow("shift operator") << "QDebug operator<<(QDebug, const LogSite&)"
                                    << "operator<<";
    QTest::newRow("GCC's anonymous namespace") << "void {anonymous}::logRepairs(const Result&)"
                                               << "logRepairs";
    QTest::newRow("Clang's anonymous namespace") << "void (anonymous namespace)::Reader::next(int)"
                                                 << "Reader::next";
}

void TestLogSite::functionNameOfASignature()
{
    QFETCH(QString, signature);
    QFETCH(QString, name);
    QCOMPARE(LogSite::functionName(signature.toUtf8().constData()), name);
}

void TestLogSite::sourcePathFromAnyBuildFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("absolute") << "/home/dev/kompresto/src/core/engine/GSCompressor.cpp";
    QTest::newRow("relative to the build folder") << "../../../src/core/engine/GSCompressor.cpp";
    QTest::newRow("relative to the project") << "src/core/engine/GSCompressor.cpp";
    // A checkout inside a folder that is itself called src keeps only the project's part.
    QTest::newRow("checkout below another src") << "/usr/src/kompresto/src/core/engine/GSCompressor.cpp";
}

void TestLogSite::sourcePathFromAnyBuildFolder()
{
    QFETCH(QString, file);
    QCOMPARE(LogSite::sourcePath(file.toUtf8().constData()), QStringLiteral("src/core/engine/GSCompressor.cpp"));
}

void TestLogSite::lineKeepsTheLogFormat()
{
    QString text;
    QDebug(&text) << LogSite("/x/src/core/A.cpp", "void A::b(int)", 12) << "label:" << QStringLiteral("value");
    QCOMPARE(text, QStringLiteral("src/core/A.cpp A::b 12 label: \"value\" "));
}

QTEST_GUILESS_MAIN(TestLogSite)
#include "TestLogSite.moc"
