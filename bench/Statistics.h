// Summaries of a set of measured samples: centre and spread.
#pragma once

#include <cstddef>
#include <vector>

namespace bench {

struct Summary {
    std::size_t count = 0;
    double mean = 0;
    double median = 0;
    double min = 0;
    double max = 0;
    double q1 = 0;  // first quartile
    double q3 = 0;  // third quartile

    double iqr() const { return q3 - q1; }
};

// An empty set summarises to zeros.
Summary summarize(std::vector<double> samples);

} // namespace bench
