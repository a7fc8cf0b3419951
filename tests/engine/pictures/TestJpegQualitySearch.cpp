#include "PictureFixtures.h"
#include "engine/pictures/JpegCodec.h"
#include "engine/pictures/JpegQualitySearch.h"
#include "engine/pictures/PictureSsim.h"

#include <QtTest>
#include <algorithm>
#include <iterator>

using namespace PictureFixtures;

Q_DECLARE_METATYPE(JpegQualitySearch::Measure)

namespace {
    double ssimOfEncode(const Picture& picture, const std::string& jpeg,
        JpegQualitySearch::Measure measure = JpegQualitySearch::Measure::AsSeen)
    {
        JpegCodec codec;
        Picture decoded;
        if (!codec.decode(jpeg, picture.components, qint64(picture.width) * picture.height, decoded)) {
            return -1.0;
        }
        return JpegQualitySearch::ssimOf(picture, decoded, measure);
    }

    // Every confirming step the search may take, on top of one encode per halving of the qualities.
    constexpr int mostEncodes = 4 + 1 + JpegQualitySearch::confirmingSteps;
} // namespace

class TestJpegQualitySearch final : public QObject
{
    Q_OBJECT

private slots:
    void picksTheLowestQualityThatKeepsTheFloor_data();
    void picksTheLowestQualityThatKeepsTheFloor();
    void confirmsACentreSearchOnTheWholePicture();
    void givesNothingForAFloorNoQualityReaches();
    void looksPastGrainThatNoPageShows();
};

void TestJpegQualitySearch::picksTheLowestQualityThatKeepsTheFloor_data()
{
    QTest::addColumn<int>("components");
    QTest::addColumn<double>("floor");
    QTest::addColumn<JpegQualitySearch::Measure>("measure");

    const auto asSeen = JpegQualitySearch::Measure::AsSeen;
    QTest::newRow("colour, Medium's look") << 3 << 0.965 << asSeen;
    QTest::newRow("colour, fine detail kept") << 3 << 0.98 << asSeen;
    QTest::newRow("grey, small files") << 1 << 0.90 << asSeen;
    QTest::newRow("colour, every pixel") << 3 << 0.94 << JpegQualitySearch::Measure::EveryPixel;
}

void TestJpegQualitySearch::picksTheLowestQualityThatKeepsTheFloor()
{
    QFETCH(int, components);
    QFETCH(double, floor);
    QFETCH(JpegQualitySearch::Measure, measure);

    // Small enough to be searched whole: the choice must be exact.
    const Picture picture = photo(320, 240, components);
    JpegCodec codec;
    const JpegQualitySearch::Result result = JpegQualitySearch::search(codec, picture, floor, measure);
    QVERIFY(!result.jpeg.empty());
    QVERIFY(result.encodes <= mostEncodes);
    QCOMPARE(ssimOfEncode(picture, result.jpeg, measure), result.ssim);
    QVERIFY2(result.ssim >= floor, qPrintable(QString::number(result.ssim)));
    const auto* chosen
        = std::find(std::begin(JpegQualitySearch::qualities), std::end(JpegQualitySearch::qualities), result.quality);
    QVERIFY(chosen != std::end(JpegQualitySearch::qualities));
    if (chosen != std::begin(JpegQualitySearch::qualities)) {
        const int lower = *(chosen - 1);
        QVERIFY2(
            ssimOfEncode(picture, codec.encode(picture, lower), measure) < floor, qPrintable(QString::number(lower)));
    }
}

void TestJpegQualitySearch::confirmsACentreSearchOnTheWholePicture()
{
    // Grain at the edges that the centre lacks: the centre's choice alone would fall short of the floor.
    Picture picture = photo(900, 700, 3);
    const Picture grain = photo(900, 700, 3, 99);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool edge = x < 200 || x >= 700 || y < 150 || y >= 550;
            for (int c = 0; edge && c < 3; ++c) {
                const size_t index = (size_t(y) * picture.width + x) * 3 + c;
                picture.samples[index] = static_cast<unsigned char>((grain.samples[index] * 7 + x * 31 + y * 17) % 256);
            }
        }
    }
    JpegCodec codec;
    const double floor = 0.95;
    const JpegQualitySearch::Result result = JpegQualitySearch::search(codec, picture, floor);
    QVERIFY(result.encodes <= mostEncodes);
    if (!result.jpeg.empty()) {
        QVERIFY2(ssimOfEncode(picture, result.jpeg) >= floor, qPrintable(QString::number(result.ssim)));
    }
}

void TestJpegQualitySearch::givesNothingForAFloorNoQualityReaches()
{
    const Picture picture = photo(700, 600, 3);
    JpegCodec codec;
    const JpegQualitySearch::Result result = JpegQualitySearch::search(codec, picture, 0.9999);
    QVERIFY(result.jpeg.empty());
    QVERIFY(result.encodes <= mostEncodes);
}

void TestJpegQualitySearch::looksPastGrainThatNoPageShows()
{
    // A camera's sensor grain: strong noise on every pixel, averaged away at half the resolution.
    Picture picture = photo(400, 300, 3);
    unsigned state = 17;
    for (unsigned char& sample : picture.samples) {
        state = state * 1103515245u + 12345u;
        sample = static_cast<unsigned char>(std::clamp(int(sample) + int((state >> 24) % 41) - 20, 0, 255));
    }
    JpegCodec codec;
    const auto everyPixel = JpegQualitySearch::search(codec, picture, 0.955, JpegQualitySearch::Measure::EveryPixel);
    const auto asSeen = JpegQualitySearch::search(codec, picture, 0.955, JpegQualitySearch::Measure::AsSeen);
    QVERIFY(!asSeen.jpeg.empty());
    QVERIFY2(everyPixel.jpeg.empty() || asSeen.quality < everyPixel.quality,
        qPrintable(QStringLiteral("%1 against %2").arg(asSeen.quality).arg(everyPixel.quality)));
    QVERIFY(asSeen.jpeg.size() * 2 < picture.samples.size() / 4);
}

QTEST_GUILESS_MAIN(TestJpegQualitySearch)
#include "TestJpegQualitySearch.moc"
