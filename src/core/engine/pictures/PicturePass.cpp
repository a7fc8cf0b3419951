#include "engine/pictures/PicturePass.h"

#include "engine/candidates/BufferedFileSource.h"
#include "engine/candidates/PdfRepacker.h"
#include "engine/pictures/PicturePlacements.h"

#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <set>
#include <vector>

namespace {
    struct PassCancelled final : std::exception
    {
        const char* what() const noexcept override { return "the picture pass was cancelled"; }
    };

    bool isPicture(QPDFObjectHandle object)
    {
        return object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Image");
    }

    /** Every picture of the document, each once, and apart from them the masks that belong to pictures. */
    void collectPictures(QPDF& pdf, std::vector<QPDFObjectHandle>& pictures, std::set<QPDFObjGen>& masks)
    {
        for (QPDFObjectHandle object : pdf.getAllObjects()) {
            if (!isPicture(object)) {
                continue;
            }
            pictures.push_back(object);
            for (const char* key : { "/SMask", "/Mask" }) {
                QPDFObjectHandle mask = object.getDict().getKey(key);
                if (mask.isStream()) {
                    masks.insert(mask.getObjGen());
                }
            }
        }
    }

    // Streams are copied as they are: the lossless pass that follows compresses them, once.
    void write(QPDF& pdf, const QString& output)
    {
        const QByteArray outputName = QFile::encodeName(output);
        QPDFWriter writer(pdf, outputName.constData());
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.setObjectStreamMode(qpdf_o_preserve);
        if (pdf.isEncrypted()) {
            writer.copyEncryptionParameters(pdf);
        } else {
            writer.setPreserveEncryption(false);
        }
        writer.write();
    }
} // namespace

PicturePass::Result PicturePass::shrinkPictures(const QString& source, const QByteArray& password,
    const QString& output, const PicturePolicy& policy, const CancelCheck& cancelled,
    const PictureShrinker::Limits& limits)
{
    Result result;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processInputSource(std::make_shared<BufferedFileSource>(QFile::encodeName(source).toStdString()),
            password.isEmpty() ? nullptr : password.constData());
        const PicturePlacements placements = PicturePlacements::of(pdf);
        std::vector<QPDFObjectHandle> pictures;
        std::set<QPDFObjGen> masks;
        collectPictures(pdf, pictures, masks);
        PictureShrinker shrinker(policy, limits);
        for (QPDFObjectHandle& picture : pictures) {
            if (cancelled && cancelled()) {
                throw PassCancelled();
            }
            // A mask follows its picture; one never drawn is left to the writer, which drops what is unused.
            PicturePlacements::Placement placement = placements.placementOf(picture.getObjGen());
            if (masks.count(picture.getObjGen()) > 0 || (placements.isComplete() && !placement.drawn)) {
                continue;
            }
            ++result.pictures;
            if (shrinker.shrink(picture, placement, placements.isComplete()) == PictureShrinker::Outcome::Replaced) {
                ++result.replaced;
            }
        }
        if (result.replaced == 0) {
            pdf.closeInputSource();
            result.outcome = Outcome::NothingShrunk;
            return result;
        }
        write(pdf, output);
        pdf.closeInputSource();
    } catch (const PassCancelled&) {
        QFile::remove(output);
        result.outcome = Outcome::Cancelled;
        return result;
    } catch (const std::exception& error) {
        QFile::remove(output);
        result.outcome = Outcome::Unreadable;
        result.message = QString::fromLocal8Bit(error.what());
        return result;
    }
    result.outcome = Outcome::Written;
    result.size = QFileInfo(output).size();
    return result;
}

PicturePass::Result PicturePass::run(const QString& source, const QByteArray& password, const QString& output,
    const QString& scratch, const PicturePolicy& policy, const CancelCheck& cancelled,
    const PictureShrinker::Limits& limits)
{
    Result result = shrinkPictures(source, password, scratch, policy, cancelled, limits);
    if (result.outcome != Outcome::Written) {
        return result;
    }
    PdfRepacker::Limits repackLimits;
    repackLimits.cancelled = cancelled;
    const PdfRepacker::Result packed
        = PdfRepacker::repack({ scratch, password }, output, { source, password }, repackLimits);
    QFile::remove(scratch);
    switch (packed.outcome) {
    case PdfRepacker::Outcome::Written:
        result.size = packed.size;
        break;
    case PdfRepacker::Outcome::Cancelled:
        result.outcome = Outcome::Cancelled;
        break;
    default:
        result.outcome = Outcome::Unreadable;
        result.message = packed.message;
        break;
    }
    return result;
}
