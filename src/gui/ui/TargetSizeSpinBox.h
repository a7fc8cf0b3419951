#pragma once

#include <QDoubleSpinBox>
#include <QtGlobal>

/**
 * A file size to fit under, shown as people read sizes: megabytes with one decimal ("2.5 MiB"), and
 * kilobytes below one megabyte ("500 KiB"), in units of 1024 like every size the rows show. The arrows
 * step by a tenth of a megabyte, and by 50 KiB below one; typing "800 KB", "800 KiB" or "1.5 MB" works too.
 */
class TargetSizeSpinBox final : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit TargetSizeSpinBox(QWidget* parent = nullptr);

    qint64 bytes() const;
    /** Shows bytes, brought into the range a target may have. */
    void setBytes(qint64 bytes);
    /** Writes the size again in the units of the current language. */
    void refreshText();

    /**
     * A target as the rows name it, rounded as the box shows it but without a needless ".0": "2 MiB",
     * "2.2 MiB", "500 KiB", in the interface's language.
     */
    static QString sizeText(qint64 bytes);

    /**
     * The text names a size below the smallest a target may have. Such a size is refused where it was
     * typed: it stays as it is, and is never raised to the smallest without a word.
     */
    bool isBelowMinimum() const;

    void stepBy(int steps) override;
    QString textFromValue(double kilobytes) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

signals:
    /** The text in the field changed, by typing too: the box itself reports a size only once it is confirmed. */
    void typedTextChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /** The kilobytes text stands for, or a negative number when it is no size. */
    double kilobytesOf(const QString& text) const;
};
