#pragma once

// Timing for the benchmarks: medians of runs taken in turn, in one process.
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace pavelin::bench {

inline double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

inline double Secondes(const std::function<void()>& travail)
{
    QElapsedTimer chrono;
    chrono.start();
    travail();
    return chrono.nsecsElapsed() / 1e9;
}

// Median times of the tasks, run in turn so that all see the same load of the machine; each is run once
// first, to warm the page cache and the code.
inline std::vector<double> ChronometrerEnAlternance(int essais, const std::vector<std::function<void()>>& taches)
{
    for (const auto& tache : taches)
        tache();
    std::vector<std::vector<double>> durees(taches.size());
    for (int r = 0; r < essais; ++r)
        for (std::size_t i = 0; i < taches.size(); ++i)
            durees[i].push_back(Secondes(taches[i]));
    std::vector<double> medianes;
    for (const auto& d : durees)
        medianes.push_back(Mediane(d));
    return medianes;
}

inline std::pair<double, double> ChronometrerEnAlternance(int essais, const std::function<void()>& a,
                                                          const std::function<void()>& b)
{
    const std::vector<double> medianes = ChronometrerEnAlternance(essais, {a, b});
    return {medianes[0], medianes[1]};
}

}  // namespace pavelin::bench
