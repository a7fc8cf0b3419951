#pragma once

#include "engine/pictures/Picture.h"

#include <memory>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

struct libdeflate_compressor;

/**
 * Stores flat graphics without loss: each row passed through the PNG predictor that leaves it the
 * smallest differences (the usual choice by the sum of their magnitudes), then Flate through libdeflate.
 * The data decodes with the parameters parametersFor() names.
 */
class PredictedFlateEncoder final
{
public:
    PredictedFlateEncoder();
    ~PredictedFlateEncoder();
    PredictedFlateEncoder(const PredictedFlateEncoder&) = delete;
    PredictedFlateEncoder& operator=(const PredictedFlateEncoder&) = delete;

    /** picture's samples predicted and compressed; empty when compressing failed. */
    std::string encode(const Picture& picture) const;
    /** The /DecodeParms that undo the prediction of picture's data. */
    static QPDFObjectHandle parametersFor(const Picture& picture);

private:
    struct CompressorDeleter
    {
        void operator()(libdeflate_compressor* compressor) const;
    };

    std::unique_ptr<libdeflate_compressor, CompressorDeleter> m_compressor;
};
