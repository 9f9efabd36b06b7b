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

// Median times of the two tasks, run in turn so that both see the same load of the machine; each is run
// once first, to warm the page cache and the code.
inline std::pair<double, double> ChronometrerEnAlternance(int essais, const std::function<void()>& a,
                                                          const std::function<void()>& b)
{
    a();
    b();
    std::vector<double> durees_a, durees_b;
    for (int r = 0; r < essais; ++r) {
        durees_a.push_back(Secondes(a));
        durees_b.push_back(Secondes(b));
    }
    return {Mediane(durees_a), Mediane(durees_b)};
}

}  // namespace pavelin::bench
