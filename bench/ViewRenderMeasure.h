#pragma once

#include <QString>

struct BenchContext;

/**
 * The before-and-after view's drawing time: from the view's request for a page to both drawings on the
 * window's thread, through PageRenderClient and a worker process of its own, as the view does it. The first
 * page of each corpus document against its compressed copy, then the first and the last page of generated
 * text documents of 10 and 1,000 pages: the aim is a page within a second, and a long document opening as
 * fast as a short one.
 */
namespace ViewRenderMeasure {
    /** The report section. */
    QString run(const BenchContext& context);
} // namespace ViewRenderMeasure
