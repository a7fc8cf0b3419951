#include "PictureFixtures.h"
#include "engine/pictures/PicturePlacements.h"

#include <QtTest>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

using namespace PictureFixtures;

namespace {
    /**
     * One page over resources that hold the picture /Im and the form /A, whose matrix doubles what it
     * draws and which draws the form /B, whose matrix triples it and which draws /Im on a 72-point square.
     */
    QPDFObjectHandle pageWithForms(QPDF& pdf, const std::string& content, QPDFObjectHandle& picture)
    {
        start(pdf);
        picture = addFlateImage(pdf, photo(16, 16, 1));
        QPDFObjectHandle inner
            = addForm(pdf, "q 72 0 0 72 0 0 cm /Im Do Q", xobjects({ { "Im", picture } }), "[3 0 0 3 0 0]");
        QPDFObjectHandle outer = addForm(pdf, "/B Do", xobjects({ { "B", inner } }), "[2 0 0 2 0 0]");
        return addPage(pdf, content, xobjects({ { "Im", picture }, { "A", outer } }));
    }
} // namespace

class TestPicturePlacements final : public QObject
{
    Q_OBJECT

private slots:
    void measuresEachEdgeWhereDrawnLargest_data();
    void measuresEachEdgeWhereDrawnLargest();
    void countsThePageUserUnit();
    void leavesAPictureDrawnNowhereUndrawn();
    void measuresPicturesInAnnotationAppearances();
    void distrustsPicturesThatPatternsDraw();
    void walksAFormThatDrawsItselfOnce();
    void givesUpWhenTheStepsRunOut();
};

void TestPicturePlacements::measuresEachEdgeWhereDrawnLargest_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<double>("widthInches");
    QTest::addColumn<double>("heightInches");

    QTest::newRow("scaled") << "q 288 0 0 360 72 72 cm /Im Do Q" << 4.0 << 5.0;
    QTest::newRow("scaled twice") << "q 2 0 0 2 0 0 cm q 72 0 0 36 0 0 cm /Im Do Q Q" << 2.0 << 1.0;
    QTest::newRow("turned a quarter") << "q 0 144 -72 0 300 100 cm /Im Do Q" << 2.0 << 1.0;
    QTest::newRow("turned and skewed") << "q 72 72 -36 36 0 0 cm /Im Do Q" << std::sqrt(2.0) << std::sqrt(2.0) / 2;
    QTest::newRow("restored before drawing") << "q 10 0 0 10 0 0 cm Q 72 0 0 72 0 0 cm /Im Do" << 1.0 << 1.0;
    QTest::newRow("largest of two, edge by edge")
        << "q 72 0 0 216 0 0 cm /Im Do Q q 144 0 0 72 0 0 cm /Im Do Q" << 2.0 << 3.0;
    QTest::newRow("through two nested forms") << "q 0.5 0 0 0.5 0 0 cm /A Do Q" << 3.0 << 3.0;
    QTest::newRow("forms and a direct placement")
        << "q 0.25 0 0 0.25 0 0 cm /A Do Q q 216 0 0 144 0 0 cm /Im Do Q" << 3.0 << 2.0;
}

void TestPicturePlacements::measuresEachEdgeWhereDrawnLargest()
{
    QFETCH(QString, content);
    QFETCH(double, widthInches);
    QFETCH(double, heightInches);

    QPDF pdf;
    QPDFObjectHandle picture;
    pageWithForms(pdf, content.toStdString(), picture);
    const PicturePlacements placements = PicturePlacements::of(pdf);
    QVERIFY(placements.isComplete());
    const PicturePlacements::Placement placement = placements.placementOf(picture.getObjGen());
    QVERIFY(placement.drawn);
    QVERIFY(placement.measurable);
    QCOMPARE(placement.widthInches, widthInches);
    QCOMPARE(placement.heightInches, heightInches);
}

void TestPicturePlacements::countsThePageUserUnit()
{
    QPDF pdf;
    QPDFObjectHandle picture;
    QPDFObjectHandle page = pageWithForms(pdf, "72 0 0 72 0 0 cm /Im Do", picture);
    page.replaceKey("/UserUnit", QPDFObjectHandle::newReal(2.5, 1));
    const PicturePlacements::Placement placement = PicturePlacements::of(pdf).placementOf(picture.getObjGen());
    QCOMPARE(placement.widthInches, 2.5);
}

void TestPicturePlacements::leavesAPictureDrawnNowhereUndrawn()
{
    QPDF pdf;
    QPDFObjectHandle picture;
    // The form that would draw it is listed but never drawn, and the picture's name is only painted as text.
    pageWithForms(pdf, "BT /F1 12 Tf (Im Do) Tj ET", picture);
    const PicturePlacements placements = PicturePlacements::of(pdf);
    QVERIFY(placements.isComplete());
    QVERIFY(!placements.placementOf(picture.getObjGen()).drawn);
}

void TestPicturePlacements::measuresPicturesInAnnotationAppearances()
{
    QPDF pdf;
    QPDFObjectHandle picture;
    QPDFObjectHandle page = pageWithForms(pdf, "", picture);
    // The appearance's box, 10 units wide as its matrix maps it, fills a rectangle of 2 x 1 inches.
    QPDFObjectHandle appearance = addForm(pdf, "0 0 10 10 re W n 5 0 0 10 0 0 cm /Im Do",
        xobjects({ { "Im", picture } }), "[1 0 0 1 0 0]", "[0 0 10 10]");
    QPDFObjectHandle annotation
        = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Stamp /Rect [100 100 244 172] >>"));
    QPDFObjectHandle appearances = QPDFObjectHandle::newDictionary();
    appearances.replaceKey("/N", appearance);
    annotation.replaceKey("/AP", appearances);
    page.replaceKey("/Annots", QPDFObjectHandle::newArray({ annotation }));

    const PicturePlacements::Placement placement = PicturePlacements::of(pdf).placementOf(picture.getObjGen());
    QVERIFY(placement.drawn);
    QCOMPARE(placement.widthInches, 1.0);
    QCOMPARE(placement.heightInches, 1.0);
}

void TestPicturePlacements::distrustsPicturesThatPatternsDraw()
{
    QPDF pdf;
    QPDFObjectHandle picture;
    QPDFObjectHandle page = pageWithForms(pdf, "q 72 0 0 72 0 0 cm /Im Do Q", picture);
    QPDFObjectHandle pattern = addForm(pdf, "/Im Do", xobjects({ { "Im", picture } }));
    QPDFObjectHandle patternDictionary = pattern.getDict();
    patternDictionary.replaceKey("/Type", QPDFObjectHandle::newName("/Pattern"));
    patternDictionary.replaceKey("/PatternType", QPDFObjectHandle::newInteger(1));
    QPDFObjectHandle patterns = QPDFObjectHandle::newDictionary();
    patterns.replaceKey("/P1", pattern);
    page.getKey("/Resources").replaceKey("/Pattern", patterns);

    const PicturePlacements::Placement placement = PicturePlacements::of(pdf).placementOf(picture.getObjGen());
    QVERIFY(placement.drawn);
    QVERIFY(!placement.measurable);
}

void TestPicturePlacements::walksAFormThatDrawsItselfOnce()
{
    QPDF pdf;
    start(pdf);
    QPDFObjectHandle picture = addFlateImage(pdf, photo(16, 16, 1));
    QPDFObjectHandle form
        = addForm(pdf, "72 0 0 72 0 0 cm /Im Do 0.5 0 0 0.5 0 0 cm /Self Do", xobjects({ { "Im", picture } }));
    form.getDict().getKey("/Resources").getKey("/XObject").replaceKey("/Self", form);
    addPage(pdf, "/F Do", xobjects({ { "F", form } }));

    const PicturePlacements placements = PicturePlacements::of(pdf);
    QVERIFY(placements.isComplete());
    QCOMPARE(placements.placementOf(picture.getObjGen()).widthInches, 1.0);
}

void TestPicturePlacements::givesUpWhenTheStepsRunOut()
{
    QPDF pdf;
    QPDFObjectHandle picture;
    pageWithForms(pdf, "q 0.5 0 0 0.5 0 0 cm /A Do Q", picture);
    QVERIFY(PicturePlacements::of(pdf, 1000).isComplete());
    QVERIFY(!PicturePlacements::of(pdf, 5).isComplete());
}

QTEST_GUILESS_MAIN(TestPicturePlacements)
#include "TestPicturePlacements.moc"
