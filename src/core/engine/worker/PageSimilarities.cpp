#include "engine/worker/PageSimilarities.h"

#include <algorithm>
#include <cmath>

QByteArray PageSimilarities::encode(const QList<double>& similarities)
{
    QByteArray lines;
    int page = 0;
    for (const double similarity : similarities) {
        lines += "page " + QByteArray::number(++page) + ' ' + QByteArray::number(similarity, 'f', 4) + '\n';
    }
    return lines;
}

bool PageSimilarities::decode(const QByteArray& bytes, QList<double>& similarities)
{
    QList<double> decoded;
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        const QList<QByteArray> fields = line.split(' ');
        bool pageOk = false;
        bool valueOk = false;
        const int page = fields.size() == 3 && fields.at(0) == "page" ? fields.at(1).toInt(&pageOk) : 0;
        const double value = pageOk ? fields.at(2).toDouble(&valueOk) : 0.0;
        if (!valueOk || page != decoded.size() + 1 || page > maximumPages || !std::isfinite(value) || value < -1.0
            || value > 1.0) {
            return false;
        }
        decoded << value;
    }
    similarities = decoded;
    return true;
}

double PageSimilarities::lowest(const QList<double>& similarities)
{
    return similarities.isEmpty() ? 1.0 : *std::min_element(similarities.cbegin(), similarities.cend());
}
