#include "Statistics.h"

#include <algorithm>
#include <numeric>

namespace bench {
namespace {

// Linear interpolation between the closest ranks of sorted samples.
double quantile(const std::vector<double>& sorted, double fraction)
{
    const double rank = fraction * double(sorted.size() - 1);
    const auto below = std::size_t(rank);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = rank - double(below);
    return sorted[below] * (1 - weight) + sorted[above] * weight;
}

} // namespace

Summary summarize(std::vector<double> samples)
{
    Summary summary;
    if (samples.empty())
        return summary;
    std::sort(samples.begin(), samples.end());
    summary.count = samples.size();
    summary.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    summary.median = quantile(samples, 0.5);
    summary.min = samples.front();
    summary.max = samples.back();
    summary.q1 = quantile(samples, 0.25);
    summary.q3 = quantile(samples, 0.75);
    return summary;
}

} // namespace bench
