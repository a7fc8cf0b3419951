#pragma once

#include <QString>

struct BenchContext;

/**
 * The choice of a free output name in a folder that already holds a.pdf and its variants a_1.pdf to
 * a_4999.pdf: the time GSCompressor::makeUniqueFileName holds the naming lock, which every running
 * compression waits for. The aim is under 50 ms. Then 5,000 documents of one name delivered into a
 * folder of 20,000 other files: the cost of each delivery must not grow with the names before it.
 */
namespace OutputNameMeasure {
    /** The report section. */
    QString run(const BenchContext& context);
} // namespace OutputNameMeasure
