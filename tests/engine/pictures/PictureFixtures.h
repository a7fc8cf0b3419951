#pragma once

#include "engine/pictures/Picture.h"

#include <QByteArray>
#include <QString>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

/** Small documents built object by object with qpdf, each holding the pictures a test needs. */
namespace PictureFixtures {
    /** Photo-like samples: smooth gradients under grain, with a few hard edges. */
    Picture photo(int width, int height, int components, unsigned seed = 7);
    /** Flat graphics: a few solid blocks of colour. */
    Picture flatGraphic(int width, int height, int components);
    std::string jpegOf(const Picture& picture, int quality);

    /** An empty document to add pages to. */
    void start(QPDF& pdf);
    /**
     * An image stream whose dictionary is entries (a PDF dictionary's inside, "/Width 10 ..."), holding
     * data as it is stored.
     */
    QPDFObjectHandle addImage(QPDF& pdf, const std::string& data, const std::string& entries);
    /** picture, stored as Flate without prediction, in DeviceGray or DeviceRGB, with further entries. */
    QPDFObjectHandle addFlateImage(QPDF& pdf, const Picture& picture, const std::string& moreEntries = {});
    /** picture as a JPEG of quality, with further entries. */
    QPDFObjectHandle addJpegImage(QPDF& pdf, const Picture& picture, int quality, const std::string& moreEntries = {});
    /** A form XObject of box, holding content, drawing the given XObjects under their names. */
    QPDFObjectHandle addForm(QPDF& pdf, const std::string& content, QPDFObjectHandle xobjects,
        const std::string& matrix = "[1 0 0 1 0 0]", const std::string& box = "[0 0 1 1]");
    /** A page of mediaBox whose content draws the XObjects of the dictionary xobjects; returns the page. */
    QPDFObjectHandle addPage(QPDF& pdf, const std::string& content, QPDFObjectHandle xobjects,
        const std::string& mediaBox = "[0 0 612 792]");
    /** A dictionary of XObjects: name (without slash) to object, pairs in order. */
    QPDFObjectHandle xobjects(std::initializer_list<std::pair<const char*, QPDFObjectHandle>> entries);
    bool write(QPDF& pdf, const QString& path);

    /** A picture as a written document holds it, found by the /Name its dictionary carries. */
    struct StoredPicture
    {
        bool found = false;
        std::string stored; // its data as stored, filters applied
        int width = 0;
        int height = 0;
        std::string filter; // the filter's name, or "" for none or several
        std::string colourSpace; // the colour space as qpdf writes it
        Picture decoded; // invalid when qpdf cannot decode it
        QPDFObjectHandle dictionary; // valid only while the document that was read stays open
    };
    /** The picture whose dictionary holds /Name /name in the document at path. */
    StoredPicture pictureNamed(const QString& path, const std::string& name, const QByteArray& password = {});
} // namespace PictureFixtures
