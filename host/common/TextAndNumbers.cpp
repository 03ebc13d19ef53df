/*
 * Implements the host's text search, rounding and number formatting. getFmtFloat leads to
 * formatFloat, which leads to fRound, so formatting a number counts as one host call.
 */
#include "common/Faults.h"

#include <HostUtils.h>

#include <cmath>
#include <limits>

using standin::hostCall;

int pos(const QString& word, const QString& text)
{
    hostCall();
    return text.indexOf(word);
}

QString stringReplace(const QString& text, const QString& before, const QString& after)
{
    hostCall();
    return QString(text).replace(before, after);
}

double fRound(double value, int decimals, double tolerance)
{
    hostCall();
    // Rounds the magnitude and puts the sign back, so halves go away from zero: -2.5 with no
    // decimals gives -3. A zero result is returned without a sign, which keeps "-0" out of
    // formatted text.
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::round((std::abs(value) + tolerance) * scale) / scale;
    return magnitude == 0 ? 0.0 : std::copysign(magnitude, value);
}

bool isZero(double value, double tolerance)
{
    hostCall();
    return std::abs(value) <= tolerance;
}

QString formatFloat(const QString& format, double value)
{
    const int point = format.indexOf('.');
    const QStringRef fraction = point < 0 ? QStringRef() : format.midRef(point + 1);

    // 1.005 is stored a hair below itself, and must still round up.
    const double storageError = std::abs(value) * 2 * std::numeric_limits<double>::epsilon();
    QString text = QString::number(fRound(value, fraction.size(), storageError), 'f', fraction.size());

    // Each '#' lets one trailing zero go: 2 in "0.0#" is first "2.00", then "2.0". In "0.##" it
    // loses both zeros and then the point.
    for (int optional = fraction.count('#'); optional > 0 && text.endsWith('0'); --optional)
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QString PMXStrUtils::getFmtFloat(double value, const QString& format)
{
    return formatFloat(format, value);
}
