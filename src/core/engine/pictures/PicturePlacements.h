#pragma once

#include <QtGlobal>
#include <map>
#include <qpdf/QPDFObjGen.hh>

class QPDF;

/**
 * Where each picture of a document is drawn, found by following the content streams of the pages, the
 * forms they draw and the annotations' appearances, with every transformation on the way. A picture is
 * mapped onto the unit square of the space it is drawn in, so the lengths of that square's two edges,
 * in inches, are its size on paper; of every place a picture is drawn, the largest counts, for that is
 * where it needs the most pixels. A picture that is also drawn somewhere this walk cannot measure
 * (a pattern, a glyph of a font of its own, a soft mask's group) has no size that may be trusted.
 * The walk is bounded: a document that asks for more steps than allowed leaves every size untrusted.
 */
class PicturePlacements final
{
public:
    /** What is known of one picture's placements. */
    struct Placement
    {
        bool drawn = false; // drawn at least once by a page, a form or an appearance that was walked
        bool measurable = true; // false when it is also drawn where no size can be known
        double widthInches = 0.0; // the largest length on paper of its first edge (its rows)
        double heightInches = 0.0; // the largest length on paper of its second edge (its columns)
    };

    /** The most content operations the walk follows in all, forms counted each time they are drawn. */
    static constexpr qint64 defaultStepBudget = 20'000'000;
    /** Forms drawn inside forms deeper than this are not followed; their pictures count as unmeasurable. */
    static constexpr int deepestNesting = 24;

    /** Walks every page of pdf. Never throws: what cannot be read is left unmeasured. */
    static PicturePlacements of(QPDF& pdf, qint64 stepBudget = defaultStepBudget);

    /** What is known of the picture whose object is picture; nothing drawn when it was never met. */
    Placement placementOf(QPDFObjGen picture) const;
    /** Whether the walk followed every content stream to its end within its budget. */
    bool isComplete() const { return m_complete; }
    const std::map<QPDFObjGen, Placement>& all() const { return m_placements; }

private:
    PicturePlacements(std::map<QPDFObjGen, Placement> placements, bool complete);

    std::map<QPDFObjGen, Placement> m_placements;
    bool m_complete = true;
};
