#include "PictureFixtures.h"
#include "engine/pictures/JpegQualitySearch.h"
#include "engine/pictures/PicturePass.h"
#include "engine/pictures/PictureResampler.h"
#include "engine/pictures/PictureSsim.h"
#include "support/TestPdf.h"

#include <QTemporaryDir>
#include <QtTest>
#include <zlib.h>

using namespace PictureFixtures;

namespace {
    /** Draws picture on a page of its own, over a rectangle of widthInches x heightInches. */
    void drawOnPage(QPDF& pdf, QPDFObjectHandle picture, double widthInches, double heightInches)
    {
        const std::string content = "q " + std::to_string(widthInches * 72) + " 0 0 "
            + std::to_string(heightInches * 72) + " 36 36 cm /Im Do Q";
        addPage(pdf, content, xobjects({ { "Im", picture } }));
    }

    std::string deflated(const std::string& data)
    {
        uLongf size = compressBound(static_cast<uLong>(data.size()));
        std::string out(size, '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uLong>(data.size()), 6);
        out.resize(size);
        return out;
    }

    std::string samplesOf(const Picture& picture)
    {
        return std::string(picture.samples.begin(), picture.samples.end());
    }

    /**
     * A photo that the pass shrinks beside whatever a test puts into the document: 800 x 800 pixels
     * drawn at 300 dpi, 400 x 400 at Medium.
     */
    void addShrinkablePhoto(QPDF& pdf)
    {
        drawOnPage(pdf, addJpegImage(pdf, photo(800, 800, 3), 95, "/Name /Photo"), 800.0 / 300, 800.0 / 300);
    }

    Picture decodedJpeg(const std::string& jpeg, int components)
    {
        JpegCodec codec;
        Picture picture;
        codec.decode(jpeg, components, 1 << 30, picture);
        return picture;
    }
} // namespace

class TestPicturePass final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void shrinksAPhotoDrawnAboveTheResolution();
    void resamplesOnlyAboveTheLevelsResolution_data();
    void resamplesOnlyAboveTheLevelsResolution();
    void takesTheLargestPlacementOfASharedPicture();
    void leavesAloneWhatItCannotReencodeFaithfully_data();
    void leavesAloneWhatItCannotReencodeFaithfully();
    void resamplesASoftMaskWithItsPicture_data();
    void resamplesASoftMaskWithItsPicture();
    void aDamagedPictureFailsOnlyItself_data();
    void aDamagedPictureFailsOnlyItself();
    void turnsDevicePicturesGreyAndKeepsProfiles();
    void keepsFlatGraphicsWithoutLoss();
    void keepsScreenshotsAtTheirResolution();
    void writesNothingWhenNoPictureShrinks();
    void keepsTheProtectionAndThePicturesEntries();

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    /** Shrinks a document of a photo and a picture of data under entries; the picture must come out unchanged. */
    void verifyLeftAloneBesideAPhoto(
        const QByteArray& data, const QByteArray& entries, const PictureShrinker::Limits& limits);

    QTemporaryDir m_folder;
};

void TestPicturePass::shrinksAPhotoDrawnAboveTheResolution()
{
    const Picture original = photo(1200, 1500, 3);
    const std::string jpeg = jpegOf(original, 95);
    QPDF pdf;
    start(pdf);
    drawOnPage(pdf, addJpegImage(pdf, original, 95, "/Name /Photo"), 4, 5);
    QVERIFY(write(pdf, path("photo.pdf")));

    const PicturePolicy policy = PicturePolicy::forLevel(5);
    const PicturePass::Result result
        = PicturePass::shrinkPictures(path("photo.pdf"), {}, path("photo-shrunk.pdf"), policy);
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    QCOMPARE(result.replaced, 1);
    StoredPicture shrunk = pictureNamed(path("photo-shrunk.pdf"), "Photo");
    QCOMPARE(shrunk.width, 600);
    QCOMPARE(shrunk.height, 750);
    QCOMPARE(shrunk.filter, std::string("/DCTDecode"));
    QVERIFY(shrunk.stored.size() * 4 < jpeg.size());
    const Picture reference = PictureResampler::averagedTo(decodedJpeg(jpeg, 3), 600, 750);
    const double ssim = JpegQualitySearch::ssimOf(reference, shrunk.decoded, JpegQualitySearch::Measure::AsSeen);
    QVERIFY2(ssim >= policy.ssimFloor - 0.002, qPrintable(QString::number(ssim)));
}

void TestPicturePass::resamplesOnlyAboveTheLevelsResolution_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("expectedWidth");

    QTest::newRow("Medium, at its resolution") << 5 << 150 << 600;
    QTest::newRow("Medium, at twice its resolution") << 5 << 300 << 300;
    QTest::newRow("Small, at 300 dpi") << 1 << 300 << 144;
    QTest::newRow("best images, below their threshold") << 8 << 300 << 600;
    QTest::newRow("best images, above their threshold") << 8 << 400 << 360;
}

void TestPicturePass::resamplesOnlyAboveTheLevelsResolution()
{
    QFETCH(int, level);
    QFETCH(int, dpi);
    QFETCH(int, expectedWidth);

    QPDF pdf;
    start(pdf);
    const double inches = 600.0 / dpi;
    drawOnPage(pdf, addFlateImage(pdf, photo(600, 600, 1), "/Name /Photo"), inches, inches);
    QVERIFY(write(pdf, path("levels.pdf")));
    const PicturePass::Result result = PicturePass::shrinkPictures(
        path("levels.pdf"), {}, path("levels-shrunk.pdf"), PicturePolicy::forLevel(level));
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    StoredPicture shrunk = pictureNamed(path("levels-shrunk.pdf"), "Photo");
    QCOMPARE(shrunk.width, expectedWidth);
    QCOMPARE(shrunk.height, expectedWidth);
}

void TestPicturePass::takesTheLargestPlacementOfASharedPicture()
{
    QPDF pdf;
    start(pdf);
    QPDFObjectHandle picture = addFlateImage(pdf, photo(1200, 1200, 1), "/Name /Photo");
    drawOnPage(pdf, picture, 1, 1);
    drawOnPage(pdf, picture, 4, 2);
    QVERIFY(write(pdf, path("shared.pdf")));
    const PicturePass::Result result
        = PicturePass::shrinkPictures(path("shared.pdf"), {}, path("shared-shrunk.pdf"), PicturePolicy::forLevel(5));
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    StoredPicture shrunk = pictureNamed(path("shared-shrunk.pdf"), "Photo");
    QCOMPARE(shrunk.width, 600);
    QCOMPARE(shrunk.height, 300);
}

void TestPicturePass::leavesAloneWhatItCannotReencodeFaithfully_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("entries");

    const Picture grey = photo(300, 300, 1);
    const QByteArray greyFlate = QByteArray::fromStdString(deflated(samplesOf(grey)));
    const QByteArray size = "/Width 300 /Height 300 ";
    const QByteArray flateGrey = size + "/BitsPerComponent 8 /Filter /FlateDecode /ColorSpace /DeviceGray ";
    const Picture colour = photo(300, 300, 3);
    const QByteArray jpeg = QByteArray::fromStdString(jpegOf(colour, 95));

    QTest::newRow("decode array") << greyFlate << flateGrey + "/Decode [1 0]";
    QTest::newRow("colour-key mask") << greyFlate << flateGrey + "/Mask [0 40]";
    QTest::newRow("16 bits a sample") << QByteArray::fromStdString(deflated(samplesOf(grey) + samplesOf(grey)))
                                      << size + "/BitsPerComponent 16 /Filter /FlateDecode /ColorSpace /DeviceGray";
    QTest::newRow("palette") << greyFlate
                             << size + "/BitsPerComponent 8 /Filter /FlateDecode /ColorSpace [/Indexed /DeviceRGB 255 "
            + QByteArray(768, 'a').toHex().left(0) + "<" + QByteArray(768, '\x40').toHex() + ">]";
    QTest::newRow("stencil") << QByteArray::fromStdString(deflated(std::string(38 * 300, '\x55')))
                             << size + "/ImageMask true /BitsPerComponent 1 /Filter /FlateDecode";
    QTest::newRow("CMYK") << QByteArray::fromStdString(deflated(samplesOf(colour) + samplesOf(grey)))
                          << size + "/BitsPerComponent 8 /Filter /FlateDecode /ColorSpace /DeviceCMYK";
    QTest::newRow("Lab") << QByteArray::fromStdString(deflated(samplesOf(colour)))
                         << size
            + "/BitsPerComponent 8 /Filter /FlateDecode /ColorSpace [/Lab << /WhitePoint [0.95 1 1.09] >>]";
    QTest::newRow("JPEG 2000") << QByteArray(5000, 'j')
                               << size + "/BitsPerComponent 8 /Filter /JPXDecode /ColorSpace /DeviceRGB";
    QTest::newRow("JBIG2") << QByteArray(5000, 'b')
                           << size + "/BitsPerComponent 1 /Filter /JBIG2Decode /ColorSpace /DeviceGray";
    QTest::newRow("CCITT") << QByteArray(5000, 'c')
                           << size + "/BitsPerComponent 1 /Filter /CCITTFaxDecode /ColorSpace /DeviceGray";
    QTest::newRow("JPEG inside Flate") << QByteArray::fromStdString(deflated(
        jpeg.toStdString())) << size + "/BitsPerComponent 8 /Filter [/FlateDecode /DCTDecode] /ColorSpace /DeviceRGB";
    QTest::newRow("JPEG with a colour transform")
        << jpeg
        << size + "/BitsPerComponent 8 /Filter /DCTDecode /DecodeParms << /ColorTransform 0 >> /ColorSpace /DeviceRGB";
}

void TestPicturePass::leavesAloneWhatItCannotReencodeFaithfully()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, entries);
    verifyLeftAloneBesideAPhoto(data, entries, PictureShrinker::Limits());
}

void TestPicturePass::resamplesASoftMaskWithItsPicture_data()
{
    QTest::addColumn<int>("maskSize");
    QTest::addColumn<QByteArray>("maskEntries");
    QTest::addColumn<int>("expectedPictureSize");
    QTest::addColumn<int>("expectedMaskSize");

    QTest::newRow("mask of the picture's size") << 800 << QByteArray() << 400 << 400;
    QTest::newRow("mask of a size of its own") << 200 << QByteArray() << 400 << 200;
    QTest::newRow("colours premultiplied by the mask") << 800 << QByteArray("/Matte [0 0 0]") << 800 << 800;
}

void TestPicturePass::resamplesASoftMaskWithItsPicture()
{
    QFETCH(int, maskSize);
    QFETCH(QByteArray, maskEntries);
    QFETCH(int, expectedPictureSize);
    QFETCH(int, expectedMaskSize);

    QPDF pdf;
    start(pdf);
    QPDFObjectHandle mask
        = addFlateImage(pdf, photo(maskSize, maskSize, 1, 3), "/Name /Mask " + maskEntries.toStdString());
    QPDFObjectHandle picture = addFlateImage(pdf, photo(800, 800, 3), "/Name /Photo");
    picture.getDict().replaceKey("/SMask", mask);
    drawOnPage(pdf, picture, 800.0 / 300, 800.0 / 300);
    QVERIFY(write(pdf, path("masked.pdf")));

    PicturePass::shrinkPictures(path("masked.pdf"), {}, path("masked-shrunk.pdf"), PicturePolicy::forLevel(5));
    const QString written = QFile::exists(path("masked-shrunk.pdf")) ? path("masked-shrunk.pdf") : path("masked.pdf");
    StoredPicture shrunk = pictureNamed(written, "Photo");
    QCOMPARE(shrunk.width, expectedPictureSize);
    StoredPicture shrunkMask = pictureNamed(written, "Mask");
    QCOMPARE(shrunkMask.width, expectedMaskSize);
    QCOMPARE(shrunkMask.height, expectedMaskSize);
    QVERIFY(shrunkMask.decoded.isValid());
    QVERIFY(shrunk.dictionary.getKey("/SMask").isStream());
    QFile::remove(path("masked-shrunk.pdf"));
}

void TestPicturePass::aDamagedPictureFailsOnlyItself_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("entries");

    const QByteArray rgb = "/BitsPerComponent 8 /ColorSpace /DeviceRGB ";
    const QByteArray jpeg = QByteArray::fromStdString(jpegOf(photo(300, 300, 3), 95));
    QTest::newRow("garbled Flate") << QByteArray(30000, '\x17') << rgb + "/Width 300 /Height 300 /Filter /FlateDecode";
    QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() / 2) << rgb + "/Width 300 /Height 300 /Filter /DCTDecode";
    QTest::newRow("JPEG of another size than its picture") << jpeg << rgb + "/Width 200 /Height 200 /Filter /DCTDecode";
    QTest::newRow("fewer samples than its size") << QByteArray::fromStdString(deflated(std::string(30000, '\x20')))
                                                 << rgb + "/Width 300 /Height 300 /Filter /FlateDecode";
    QTest::newRow("not a JPEG at all") << QByteArray(30000, '\xff')
                                       << rgb + "/Width 300 /Height 300 /Filter /DCTDecode";
    // 48 MB of samples from 48 KB: beyond what the pass may decode, so never decoded.
    QTest::newRow("a decompression bomb") << QByteArray::fromStdString(deflated(std::string(4000 * 4000 * 3, '\0')))
                                          << rgb + "/Width 4000 /Height 4000 /Filter /FlateDecode";
}

void TestPicturePass::aDamagedPictureFailsOnlyItself()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, entries);
    PictureShrinker::Limits limits;
    limits.mostDecodedBytes = 16 * 1024 * 1024;
    verifyLeftAloneBesideAPhoto(data, entries, limits);
}

void TestPicturePass::verifyLeftAloneBesideAPhoto(
    const QByteArray& data, const QByteArray& entries, const PictureShrinker::Limits& limits)
{
    QPDF pdf;
    start(pdf);
    addShrinkablePhoto(pdf);
    // At 600 dpi: were it taken, it would be resampled.
    drawOnPage(pdf, addImage(pdf, data.toStdString(), entries.toStdString() + " /Name /Odd"), 0.5, 0.5);
    QVERIFY(write(pdf, path("odd.pdf")));
    StoredPicture before = pictureNamed(path("odd.pdf"), "Odd");
    QVERIFY(before.found);

    const PicturePass::Result result = PicturePass::shrinkPictures(
        path("odd.pdf"), {}, path("odd-shrunk.pdf"), PicturePolicy::forLevel(5), {}, limits);
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    QCOMPARE(result.replaced, 1);
    QCOMPARE(pictureNamed(path("odd-shrunk.pdf"), "Photo").width, 400);
    StoredPicture after = pictureNamed(path("odd-shrunk.pdf"), "Odd");
    QVERIFY(after.stored == before.stored);
    QCOMPARE(after.width, before.width);
    QCOMPARE(after.dictionary.unparse(), before.dictionary.unparse());
}

void TestPicturePass::turnsDevicePicturesGreyAndKeepsProfiles()
{
    QPDF pdf;
    start(pdf);
    drawOnPage(pdf, addFlateImage(pdf, photo(600, 600, 3), "/Name /Device"), 2, 2);
    QPDFObjectHandle profile = pdf.newStream(std::string(600, 'p'));
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle profiled = addFlateImage(pdf, photo(600, 600, 3, 5), "/Name /Profiled");
    profiled.getDict().replaceKey(
        "/ColorSpace", QPDFObjectHandle::newArray({ QPDFObjectHandle::newName("/ICCBased"), profile }));
    drawOnPage(pdf, profiled, 2, 2);
    QVERIFY(write(pdf, path("colours.pdf")));

    const PicturePass::Result result
        = PicturePass::shrinkPictures(path("colours.pdf"), {}, path("colours-grey.pdf"), PicturePolicy::forLevel(1));
    QCOMPARE(result.replaced, 2);
    QCOMPARE(pictureNamed(path("colours-grey.pdf"), "Device").colourSpace, std::string("/DeviceGray"));
    StoredPicture kept = pictureNamed(path("colours-grey.pdf"), "Profiled");
    QVERIFY(kept.dictionary.getKey("/ColorSpace").isArray());
    QVERIFY(kept.dictionary.getKey("/ColorSpace").getArrayItem(0).isNameAndEquals("/ICCBased"));
    QCOMPARE(kept.decoded.components, 3);
    QCOMPARE(kept.decoded.samples.size(), size_t(144 * 144 * 3));
}

void TestPicturePass::keepsFlatGraphicsWithoutLoss()
{
    const Picture chart = flatGraphic(400, 300, 3);
    QPDF pdf;
    start(pdf);
    // Stored without compression, drawn at 100 dpi: nothing to resample, much to compress.
    const std::string entries = "/Width 400 /Height 300 /BitsPerComponent 8 /ColorSpace /DeviceRGB /Name /Chart";
    drawOnPage(pdf, addImage(pdf, samplesOf(chart), entries), 4, 3);
    QVERIFY(write(pdf, path("chart.pdf")));
    const PicturePass::Result result
        = PicturePass::shrinkPictures(path("chart.pdf"), {}, path("chart-shrunk.pdf"), PicturePolicy::forLevel(5));
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    StoredPicture shrunk = pictureNamed(path("chart-shrunk.pdf"), "Chart");
    QCOMPARE(shrunk.filter, std::string("/FlateDecode"));
    QVERIFY(shrunk.decoded.samples == chart.samples);
}

void TestPicturePass::keepsScreenshotsAtTheirResolution()
{
    // Flat areas with smoothed edges: hundreds of colours, yet Flate stores them in a few percent of their samples.
    Picture screenshot = flatGraphic(1200, 800, 3);
    for (int y = 0; y < screenshot.height; ++y) {
        for (int x = 0; x < screenshot.width; ++x) {
            if ((y / 8) % 6 == 0 && x % 100 < 70) {
                unsigned char* pixel = screenshot.samples.data() + (size_t(y) * screenshot.width + x) * 3;
                pixel[0] = static_cast<unsigned char>(x % 256);
                pixel[1] = static_cast<unsigned char>(x * 3 % 256);
                pixel[2] = static_cast<unsigned char>(255 - y % 256);
            }
        }
    }
    QPDF pdf;
    start(pdf);
    // At 240 dpi: a photo would be resampled to 150.
    drawOnPage(pdf, addFlateImage(pdf, screenshot, "/Name /Screen"), 5, 800.0 / 240);
    QVERIFY(write(pdf, path("screen.pdf")));
    const StoredPicture before = pictureNamed(path("screen.pdf"), "Screen");
    QVERIFY(before.stored.size() * 8 < screenshot.samples.size());

    const PicturePass::Result result
        = PicturePass::shrinkPictures(path("screen.pdf"), {}, path("screen-shrunk.pdf"), PicturePolicy::forLevel(5));
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    StoredPicture shrunk = pictureNamed(path("screen-shrunk.pdf"), "Screen");
    QCOMPARE(shrunk.width, 1200);
    QCOMPARE(shrunk.height, 800);
    QVERIFY(shrunk.stored.size() < before.stored.size());
    QPDFObjectHandle colourSpace = shrunk.dictionary.getKey("/ColorSpace");
    if (colourSpace.isArray()) {
        // A palette over the picture's own colours.
        QVERIFY(colourSpace.getArrayItem(0).isNameAndEquals("/Indexed"));
        QVERIFY(colourSpace.getArrayItem(1).isNameAndEquals("/DeviceRGB"));
    } else {
        QVERIFY(shrunk.decoded.isValid());
        QVERIFY(PictureSsim::of(screenshot, shrunk.decoded) >= 0.97);
    }
}

void TestPicturePass::writesNothingWhenNoPictureShrinks()
{
    QPDF pdf;
    start(pdf);
    // A small JPEG at 72 dpi, already at a low quality: nothing smaller comes out.
    drawOnPage(pdf, addJpegImage(pdf, photo(200, 200, 3), 20, "/Name /Photo"), 200.0 / 72, 200.0 / 72);
    // And one never drawn at all, which is no concern of the pass.
    addImage(pdf, std::string(90000, '\0'), "/Width 300 /Height 300 /BitsPerComponent 8 /ColorSpace /DeviceGray");
    QVERIFY(write(pdf, path("small.pdf")));
    const PicturePass::Result result
        = PicturePass::shrinkPictures(path("small.pdf"), {}, path("small-shrunk.pdf"), PicturePolicy::forLevel(5));
    QCOMPARE(result.outcome, PicturePass::Outcome::NothingShrunk);
    QCOMPARE(result.pictures, 1);
    QVERIFY(!QFile::exists(path("small-shrunk.pdf")));
}

void TestPicturePass::keepsTheProtectionAndThePicturesEntries()
{
    QPDF pdf;
    start(pdf);
    drawOnPage(pdf,
        addJpegImage(pdf, photo(800, 800, 3), 95, "/Name /Photo /StructParent 4 /Interpolate true /Intent /Perceptual"),
        800.0 / 300, 800.0 / 300);
    QVERIFY(write(pdf, path("plain.pdf")));
    QVERIFY(TestPdf::writeEncryptedCopy(path("plain.pdf"), path("locked.pdf"), "secret", "owner"));

    const PicturePass::Result result = PicturePass::run(path("locked.pdf"), "secret", path("locked-shrunk.pdf"),
        path("locked-scratch.pdf"), PicturePolicy::forLevel(5));
    QCOMPARE(result.outcome, PicturePass::Outcome::Written);
    QVERIFY(!QFile::exists(path("locked-scratch.pdf")));
    QCOMPARE(result.size, QFileInfo(path("locked-shrunk.pdf")).size());
    QVERIFY(result.size < QFileInfo(path("locked.pdf")).size() / 3);
    QCOMPARE(TestPdf::protectionOf(path("locked-shrunk.pdf"), "secret"),
        TestPdf::protectionOf(path("locked.pdf"), "secret"));
    StoredPicture shrunk = pictureNamed(path("locked-shrunk.pdf"), "Photo", "secret");
    QCOMPARE(shrunk.width, 400);
    QCOMPARE(shrunk.dictionary.getKey("/StructParent").getIntValue(), 4LL);
    QVERIFY(shrunk.dictionary.getKey("/Interpolate").getBoolValue());
    QVERIFY(shrunk.dictionary.getKey("/Intent").isNameAndEquals("/Perceptual"));
}

QTEST_GUILESS_MAIN(TestPicturePass)
#include "TestPicturePass.moc"
