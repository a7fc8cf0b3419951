#include "engine/checks/DocumentFeatures.h"
#include "support/RichDocument.h"
#include "support/TestPdf.h"

#include <QFile>
#include <QtTest>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

Q_DECLARE_METATYPE(RichDocument::Feature)

class TestDocumentFeatures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catchesEachLostFeature_data();
    void catchesEachLostFeature();
    void aFaithfulRewriteLosesNothing();
    void findsOnlyAHeldSignature();
    void readsATangledOutlineOnce();

private:
    static DocumentFeatures featuresOf(const QString& path);
    QString richDocument() const { return m_fixtures.filePath("rich.pdf"); }

    QTemporaryDir m_fixtures;
};

DocumentFeatures TestDocumentFeatures::featuresOf(const QString& path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    return DocumentFeatures::read(pdf);
}

void TestDocumentFeatures::initTestCase() { QVERIFY(RichDocument::write(richDocument())); }

void TestDocumentFeatures::catchesEachLostFeature_data()
{
    using Feature = RichDocument::Feature;
    QTest::addColumn<Feature>("feature");
    QTest::addColumn<QString>("lost");
    // The structure tree takes the texts and the language of its elements with it.
    QTest::newRow("tags") << Feature::Tags << "tags, language, alternative texts";
    QTest::newRow("mark info") << Feature::MarkInfo << "marked content";
    QTest::newRow("language") << Feature::Language << "language";
    QTest::newRow("alt text") << Feature::AltText << "alternative texts";
    QTest::newRow("form field flattened")
        << Feature::FormField << "form fields, form field values, form field widgets, annotations";
    QTest::newRow("field value") << Feature::FieldValue << "form field values";
    QTest::newRow("link") << Feature::Link << "annotations";
    QTest::newRow("outline") << Feature::Outline << "bookmarks";
    QTest::newRow("page labels") << Feature::PageLabels << "page labels";
    QTest::newRow("hidden layer") << Feature::Layer << "layers";
    QTest::newRow("custom XMP") << Feature::CustomXmp << "XMP metadata";
    QTest::newRow("attachment") << Feature::Attachment << "attachments";
    // Links and bookmarks still jump to the page: only the names are gone.
    QTest::newRow("named destination") << Feature::NamedDestination << "named destinations";
    QTest::newRow("sideways page turned") << Feature::Orientation << "page orientation";
}

void TestDocumentFeatures::catchesEachLostFeature()
{
    QFETCH(RichDocument::Feature, feature);
    QFETCH(QString, lost);
    const QString copy = m_fixtures.filePath(QStringLiteral("without-%1.pdf").arg(static_cast<int>(feature)));
    QVERIFY(RichDocument::writeWithout(richDocument(), copy, feature));
    QCOMPARE(DocumentFeatures::describe(featuresOf(richDocument()).lostIn(featuresOf(copy))), lost);
}

void TestDocumentFeatures::aFaithfulRewriteLosesNothing()
{
    // Another writer renumbers every object, drops the object streams and makes a new document ID.
    const QString rewrite = m_fixtures.filePath("rewritten.pdf");
    QPDF pdf;
    pdf.processFile(QFile::encodeName(richDocument()).constData());
    const QByteArray name = QFile::encodeName(rewrite);
    QPDFWriter writer(pdf, name.constData());
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.setStaticID(true);
    writer.write();
    QVERIFY(featuresOf(richDocument()).lostIn(featuresOf(rewrite)).isEmpty());
}

void TestDocumentFeatures::findsOnlyAHeldSignature()
{
    const QString signedDocument = m_fixtures.filePath("signed.pdf");
    QVERIFY(RichDocument::writeSigned(signedDocument));
    QCOMPARE(featuresOf(signedDocument).signatures(), QStringList { RichDocument::signatureFieldName() });
    QVERIFY(featuresOf(richDocument()).signatures().isEmpty());
    // A signed source loses its signature in any rewrite; the check names it.
    QCOMPARE(DocumentFeatures::describe(featuresOf(signedDocument).lostIn(featuresOf(richDocument()))),
        "form fields, form field values, form field widgets, annotations, signatures");
}

void TestDocumentFeatures::readsATangledOutlineOnce()
{
    // Bookmarks that point back at each other are read once each, and the reading ends.
    const QString text = m_fixtures.filePath("text.pdf");
    const QString tangled = m_fixtures.filePath("tangled.pdf");
    QVERIFY(TestPdf::writeTextDocument(text, 3));
    QVERIFY(TestPdf::writeTangledNavigationCopy(text, tangled));
    const DocumentFeatures features = featuresOf(tangled);
    QVERIFY(features.holds(DocumentFeatures::Feature::Outline));
    QVERIFY(features.lostIn(features).isEmpty());
    QCOMPARE(DocumentFeatures::describe(features.lostIn(featuresOf(text))), "bookmarks, annotations");
}

QTEST_MAIN(TestDocumentFeatures)
#include "TestDocumentFeatures.moc"
