#pragma once

#include <iterator>

namespace velmora {

/// A container walked from its back, for a range-for. Spelled out rather than `std::views::reverse`, whose
/// views the checker's older compiler cannot read in this standard library.
template <typename Container>
class Reversed {
public:
    explicit Reversed(Container& container) : container(container) {}

    auto begin() const { return std::rbegin(container); }
    auto end() const { return std::rend(container); }

private:
    Container& container;
};

template <typename Container>
Reversed<Container> reversed(Container& container) {
    return Reversed<Container>(container);
}

/// A temporary would be gone before the loop began.
template <typename Container>
void reversed(const Container&& container) = delete;

}  // namespace velmora
