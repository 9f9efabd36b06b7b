#pragma once

// Memory running out, on demand: the test executable that links allocations_en_echec.cpp replaces the global
// operator new, which then throws std::bad_alloc on the thread that asks it to.

namespace pavelin::test {

// Every allocation of the calling thread fails while it lives.
class AllocationsEnEchec {
public:
    AllocationsEnEchec();
    ~AllocationsEnEchec();
    AllocationsEnEchec(const AllocationsEnEchec&) = delete;
    AllocationsEnEchec& operator=(const AllocationsEnEchec&) = delete;

    // How many allocations failed since it was made.
    static int Echecs();
};

}  // namespace pavelin::test
