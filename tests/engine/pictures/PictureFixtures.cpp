#include "PictureFixtures.h"

#include "engine/pictures/JpegCodec.h"

#include <QFile>
#include <cmath>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <zlib.h>

namespace PictureFixtures {
    Picture photo(int width, int height, int components, unsigned seed)
    {
        Picture picture;
        picture.width = width;
        picture.height = height;
        picture.components = components;
        picture.samples.resize(picture.byteCount());
        unsigned state = seed;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < components; ++c) {
                    state = state * 1103515245u + 12345u;
                    const double wave = 60 * std::sin((x + 37 * c) / 23.0) * std::cos((y - 11 * c) / 31.0);
                    const double ramp = 255.0 * (x + y + 40 * c) / (width + height + 80);
                    const double edge = ((x / 64 + y / 48) % 3 == 0) ? 40 : 0;
                    const double grain = static_cast<int>((state >> 24) % 25) - 12;
                    const double value = 0.5 * ramp + wave + edge + grain + 40;
                    picture.samples[(static_cast<size_t>(y) * width + x) * components + c]
                        = static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
                }
            }
        }
        return picture;
    }

    Picture flatGraphic(int width, int height, int components)
    {
        Picture picture;
        picture.width = width;
        picture.height = height;
        picture.components = components;
        picture.samples.resize(picture.byteCount());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < components; ++c) {
                    picture.samples[(static_cast<size_t>(y) * width + x) * components + c]
                        = static_cast<unsigned char>(((x / 40) * 70 + (y / 30) * 40 + c * 90) % 256);
                }
            }
        }
        return picture;
    }

    std::string jpegOf(const Picture& picture, int quality)
    {
        JpegCodec codec;
        return codec.encode(picture, quality);
    }

    void start(QPDF& pdf) { pdf.emptyPDF(); }

    QPDFObjectHandle addImage(QPDF& pdf, const std::string& data, const std::string& entries)
    {
        QPDFObjectHandle image = pdf.newStream(data);
        QPDFObjectHandle dictionary = image.getDict();
        QPDFObjectHandle given = QPDFObjectHandle::parse(&pdf, "<< /Type /XObject /Subtype /Image " + entries + " >>");
        for (const auto& entry : given.ditems()) {
            dictionary.replaceKey(entry.first, entry.second);
        }
        return image;
    }

    namespace {
        std::string deflated(const std::vector<unsigned char>& samples)
        {
            uLongf size = compressBound(static_cast<uLong>(samples.size()));
            std::string out(size, '\0');
            compress2(
                reinterpret_cast<Bytef*>(out.data()), &size, samples.data(), static_cast<uLong>(samples.size()), 6);
            out.resize(size);
            return out;
        }

        std::string sizeEntries(const Picture& picture)
        {
            return "/Width " + std::to_string(picture.width) + " /Height " + std::to_string(picture.height)
                + " /BitsPerComponent 8 /ColorSpace " + (picture.components == 1 ? "/DeviceGray" : "/DeviceRGB") + " ";
        }
    } // namespace

    QPDFObjectHandle addFlateImage(QPDF& pdf, const Picture& picture, const std::string& moreEntries)
    {
        return addImage(pdf, deflated(picture.samples), sizeEntries(picture) + "/Filter /FlateDecode " + moreEntries);
    }

    QPDFObjectHandle addJpegImage(QPDF& pdf, const Picture& picture, int quality, const std::string& moreEntries)
    {
        return addImage(pdf, jpegOf(picture, quality), sizeEntries(picture) + "/Filter /DCTDecode " + moreEntries);
    }

    QPDFObjectHandle addForm(QPDF& pdf, const std::string& content, QPDFObjectHandle xobjects,
        const std::string& matrix, const std::string& box)
    {
        QPDFObjectHandle form = pdf.newStream(content);
        QPDFObjectHandle dictionary = form.getDict();
        dictionary.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dictionary.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dictionary.replaceKey("/BBox", QPDFObjectHandle::parse(box));
        dictionary.replaceKey("/Matrix", QPDFObjectHandle::parse(matrix));
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
        dictionary.replaceKey("/Resources", resources);
        return form;
    }

    QPDFObjectHandle addPage(
        QPDF& pdf, const std::string& content, QPDFObjectHandle xobjects, const std::string& mediaBox)
    {
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page >>"));
        page.replaceKey("/MediaBox", QPDFObjectHandle::parse(mediaBox));
        page.replaceKey("/Contents", pdf.newStream(content));
        page.replaceKey("/Resources", resources);
        QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
        return page;
    }

    QPDFObjectHandle xobjects(std::initializer_list<std::pair<const char*, QPDFObjectHandle>> entries)
    {
        QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
        for (const auto& entry : entries) {
            dictionary.replaceKey(std::string("/") + entry.first, entry.second);
        }
        return dictionary;
    }

    bool write(QPDF& pdf, const QString& path)
    {
        try {
            const QByteArray name = QFile::encodeName(path);
            QPDFWriter writer(pdf, name.constData());
            writer.setStaticID(true);
            writer.write();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    StoredPicture pictureNamed(const QString& path, const std::string& name, const QByteArray& password)
    {
        StoredPicture found;
        // Kept open for the dictionary's sake: one document per test run is enough.
        static std::vector<std::unique_ptr<QPDF>> kept;
        auto pdf = std::make_unique<QPDF>();
        pdf->setSuppressWarnings(true);
        pdf->processFile(QFile::encodeName(path).constData(), password.isEmpty() ? nullptr : password.constData());
        for (QPDFObjectHandle object : pdf->getAllObjects()) {
            if (!object.isStream() || !object.getDict().getKey("/Name").isNameAndEquals("/" + name)) {
                continue;
            }
            QPDFObjectHandle dictionary = object.getDict();
            found.found = true;
            found.dictionary = dictionary;
            const std::shared_ptr<Buffer> stored = object.getRawStreamData();
            found.stored.assign(reinterpret_cast<const char*>(stored->getBuffer()), stored->getSize());
            found.width = static_cast<int>(dictionary.getKey("/Width").getIntValueAsInt());
            found.height = static_cast<int>(dictionary.getKey("/Height").getIntValueAsInt());
            QPDFObjectHandle filter = dictionary.getKey("/Filter");
            found.filter = filter.isName() ? filter.getName() : std::string();
            found.colourSpace = dictionary.getKey("/ColorSpace").unparse();
            try {
                const std::shared_ptr<Buffer> samples = object.getStreamData(qpdf_dl_all);
                Picture decoded;
                decoded.width = found.width;
                decoded.height = found.height;
                decoded.components = dictionary.getKey("/ColorSpace").isNameAndEquals("/DeviceGray") ? 1 : 3;
                decoded.samples.assign(samples->getBuffer(), samples->getBuffer() + samples->getSize());
                if (decoded.isValid()) {
                    found.decoded = std::move(decoded);
                }
            } catch (const std::exception&) {
            }
            break;
        }
        kept.push_back(std::move(pdf));
        return found;
    }
} // namespace PictureFixtures
