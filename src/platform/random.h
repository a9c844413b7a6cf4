#pragma once

#include <cstdint>
#include <iterator>

namespace velmora {

/// A random generator that gives the same numbers for a seed on every compiler.
class Random {
public:
    explicit Random(std::uint64_t value = 0) : state(value) {}

    void seed(std::uint64_t value) { state = value; }

    /// A whole number from `low` to `high`, both included; `low` when there is no such number.
    int between(int low, int high);
    /// A number from 0 up to, but not including, 1.
    double unit();
    /// A number within `spread` of `middle`.
    double around(double middle, double spread) { return middle + (unit() * 2 - 1) * spread; }

    /// One element of a list that is not empty.
    template <typename List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state;
};

}  // namespace velmora
