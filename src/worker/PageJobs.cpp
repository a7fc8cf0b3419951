#include "worker/PageJobs.h"

#include "engine/worker/DrawnPages.h"
#include "engine/worker/PageRequest.h"
#include "engine/worker/PageSimilarities.h"
#include "worker/PageSimilarity.h"
#include "worker/PopplerDocument.h"

#include <algorithm>

namespace {
    DrawnPages::Drawing drawingOf(const PageImage& image)
    {
        DrawnPages::Drawing drawing;
        if (!image.isNull()) {
            drawing.width = image.width();
            drawing.height = image.height();
            drawing.bytesPerRow = image.bytesPerRow();
            drawing.pixels = image.pixels();
        }
        return drawing;
    }
} // namespace

QByteArray PageJobs::drawPages(const PageRequest& request)
{
    const PopplerDocument source(request.sourcePath, request.sourcePasswordArgument);
    const PopplerDocument copy(request.copyPath, request.copyPasswordArgument);
    DrawnPages answer;
    answer.page = request.page;
    answer.sourcePageCount = source.pageCount();
    answer.copyPageCount = copy.pageCount();
    answer.sourceSize = source.pageSize(request.page);
    answer.copySize = copy.pageSize(request.page);
    const PageImage before = source.render(request.page, request.dotsPerInch);
    const PageImage after = copy.render(request.page, request.dotsPerInch);
    if (!before.isNull() && !after.isNull()) {
        answer.similarity = PageSimilarity::of(before, after);
    }
    answer.before = drawingOf(before);
    answer.after = drawingOf(after);
    return answer.encode();
}

QByteArray PageJobs::measureSimilarity(const PageRequest& request)
{
    const PopplerDocument source(request.sourcePath, request.sourcePasswordArgument);
    const PopplerDocument copy(request.copyPath, request.copyPasswordArgument);
    if (!source.isOpen() || !copy.isOpen()) {
        return QByteArray();
    }
    const int pages = std::min(std::max(source.pageCount(), copy.pageCount()), PageSimilarities::maximumPages);
    QList<double> similarities;
    for (int index = 0; index < pages; ++index) {
        const PageImage before = source.render(index, request.dotsPerInch);
        const PageImage after = copy.render(index, request.dotsPerInch);
        similarities << (before.isNull() || after.isNull() ? 0.0 : PageSimilarity::of(before, after));
    }
    return PageSimilarities::encode(similarities);
}
