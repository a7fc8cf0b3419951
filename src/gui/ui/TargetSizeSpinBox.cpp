#include "ui/TargetSizeSpinBox.h"

#include "engine/CompressSetting.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
    constexpr double kilobytesPerMegabyte = 1024.0;
    constexpr double megabyteStep = kilobytesPerMegabyte / 10.0;
    constexpr double kilobyteStep = 50.0;

    // Units of 1024, named as such: the same names as every size the window, the command and the log print.
    QString megabyteUnit() { return TargetSizeSpinBox::tr("MiB"); }
    QString kilobyteUnit() { return TargetSizeSpinBox::tr("KiB"); }

    /** Whether unit names the unit shown, or one of the names people type for it (M, MB, MiB). */
    bool isUnit(const QString& unit, const QString& shown, QChar letter)
    {
        const QStringList typed
            = { shown, QString(letter), QString(letter) + QLatin1Char('B'), QString(letter) + QStringLiteral("iB") };
        return std::any_of(typed.cbegin(), typed.cend(),
            [&unit](const QString& name) { return unit.compare(name, Qt::CaseInsensitive) == 0; });
    }
} // namespace

TargetSizeSpinBox::TargetSizeSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(1);
    setRange(static_cast<double>(CompressSetting::minimumTargetSize) / 1024.0,
        static_cast<double>(CompressSetting::maximumTargetSize) / 1024.0);
    setKeyboardTracking(false);
    // A size typed outside the range becomes the nearest one allowed, not the one before.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAccelerated(true);
    setBytes(CompressSetting::defaultTargetSize);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TargetSizeSpinBox::typedTextChanged);
}

qint64 TargetSizeSpinBox::bytes() const { return qRound64(value() * 1024.0); }

void TargetSizeSpinBox::setBytes(qint64 bytes) { setValue(static_cast<double>(bytes) / 1024.0); }

QString TargetSizeSpinBox::sizeText(qint64 bytes)
{
    const double kilobytes = static_cast<double>(bytes) / 1024.0;
    QLocale shown;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    if (kilobytes >= kilobytesPerMegabyte) {
        const double tenths = std::round(kilobytes / kilobytesPerMegabyte * 10.0);
        const bool whole = std::fmod(tenths, 10.0) == 0.0;
        return shown.toString(tenths / 10.0, 'f', whole ? 0 : 1) + QLatin1Char(' ') + megabyteUnit();
    }
    return shown.toString(qRound(kilobytes)) + QLatin1Char(' ') + kilobyteUnit();
}

bool TargetSizeSpinBox::isBelowMinimum() const
{
    const double kilobytes = kilobytesOf(lineEdit()->text());
    return kilobytes >= 0 && kilobytes < minimum();
}

// Leaving the field would have Qt put the smallest size in place of the one typed.
void TargetSizeSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (isBelowMinimum()) {
        // Past the spin box's own handler on purpose: that one is what would put the smallest size in.
        QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QDoubleSpinBox::focusOutEvent(event);
}

// Enter would raise the size, and then accept the dialog with it.
void TargetSizeSpinBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isBelowMinimum()) {
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void TargetSizeSpinBox::refreshText() { lineEdit()->setText(textFromValue(value())); }

void TargetSizeSpinBox::stepBy(int steps)
{
    // Above one megabyte the steps are tenths of one, landing on the tenths as shown; below, 50 KB each.
    const double current = value();
    const bool inMegabytes = steps > 0 ? current >= kilobytesPerMegabyte : current > kilobytesPerMegabyte;
    const double step = inMegabytes ? megabyteStep : kilobyteStep;
    const double onGrid = (steps > 0 ? std::floor(current / step + 1e-6) : std::ceil(current / step - 1e-6)) * step;
    setValue(onGrid + steps * step);
}

QString TargetSizeSpinBox::textFromValue(double kilobytes) const
{
    // No group separator: "1,000 KB" would read back as one kilobyte.
    QLocale shown = locale();
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    if (kilobytes >= kilobytesPerMegabyte) {
        return shown.toString(kilobytes / kilobytesPerMegabyte, 'f', 1) + QLatin1Char(' ') + megabyteUnit();
    }
    return shown.toString(qRound(kilobytes)) + QLatin1Char(' ') + kilobyteUnit();
}

double TargetSizeSpinBox::valueFromText(const QString& text) const
{
    const double kilobytes = kilobytesOf(text);
    return kilobytes < 0 ? value() : kilobytes;
}

QValidator::State TargetSizeSpinBox::validate(QString& text, int& position) const
{
    Q_UNUSED(position)
    const double kilobytes = kilobytesOf(text);
    if (kilobytes < 0) {
        // Digits on their way to a size are fine while typing; anything else is not.
        static const QRegularExpression partial(QStringLiteral("^\\s*[0-9.,]*\\s*[A-Za-z]{0,3}\\s*$"));
        return partial.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }
    return kilobytes >= minimum() && kilobytes <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

double TargetSizeSpinBox::kilobytesOf(const QString& text) const
{
    static const QRegularExpression size(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]*)?)\\s*([A-Za-z]*)\\s*$"));
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch()) {
        return -1.0;
    }
    QString number = match.captured(1);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double amount = QLocale::c().toDouble(number, &isNumber);
    const QString unit = match.captured(2);
    if (!isNumber) {
        return -1.0;
    }
    // A number without a unit is read in the unit shown now.
    if (unit.isEmpty()) {
        return value() >= kilobytesPerMegabyte ? amount * kilobytesPerMegabyte : amount;
    }
    if (isUnit(unit, megabyteUnit(), QLatin1Char('M'))) {
        return amount * kilobytesPerMegabyte;
    }
    if (isUnit(unit, kilobyteUnit(), QLatin1Char('K'))) {
        return amount;
    }
    return -1.0;
}
