#pragma once

#include <QVector>
#include <algorithm>

// The median of the figures of a benchmark's runs (the mean of the middle two for an even count).
inline double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
