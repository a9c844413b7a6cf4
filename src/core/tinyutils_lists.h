#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/value.h"
#include "platform/random.h"

/// Conveniences for lists.
namespace velmora::tinyutils {

template <typename Elements, typename Element>
bool isInTable(const Elements& list, const Element& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <typename Elements, typename Element>
bool isExistsInTable(const Elements& list, const Element& value) {
    return isInTable(list, value);
}

/// True when the lists are as long as each other and every element of `a` is somewhere in `b`.
template <typename Elements>
bool compareTable(const Elements& a, const Elements& b) {
    return std::size(a) == std::size(b) &&
           std::ranges::all_of(a, [&](const auto& v) { return isInTable(b, v); });
}

/// A copy that shares nothing with its source, as any copy of a JSON value, a pipe table or a record does.
template <typename Table>
Table tableCopy(const Table& table) {
    return table;
}

/// Elements that are no numbers become 0.
std::vector<double> listconver2num(const std::vector<Value>& list);
std::string list2Str(const std::vector<Value>& list, std::string_view separator);
/// Whether the value's text form is one of the pieces between the commas.
bool enumString(const Value& value, std::string_view text);

/// A list with positions from 1, which ignores positions that it does not have.
/// Elements are copied in; a list of pointers keeps references.
template <typename Element>
class List {
public:
    using Data = std::shared_ptr<std::vector<Element>>;

    explicit List(Data initial = {}) : data(initial ? std::move(initial) : fresh()) {}

    int count() const { return static_cast<int>(data->size()); }
    std::optional<Element> value(int i) const {
        return has(i) ? std::optional((*data)[i - 1]) : std::nullopt;
    }
    /// -1 when it is not there.
    int indexOf(const Element& element) const {
        const auto found = std::ranges::find(*data, element);
        return found == data->end() ? -1 : static_cast<int>(found - data->begin()) + 1;
    }
    bool checkExists(const Element& element) const { return indexOf(element) > 0; }

    void add(Element element) { data->push_back(std::move(element)); }
    bool addUnique(Element element) {
        if (checkExists(element)) return false;
        add(std::move(element));
        return true;
    }
    void remove(int i) {
        if (has(i)) data->erase(data->begin() + i - 1);
    }
    /// Empties the list that was handed in, and lets go of it.
    void clear() {
        data->clear();
        data = fresh();
    }
    void randomSort(Random& random) {
        for (Element& element : *data) {
            std::swap(element, (*data)[random.between(0, count() - 1)]);
        }
    }

    Data data;

private:
    static Data fresh() { return std::make_shared<std::vector<Element>>(); }
    bool has(int i) const { return i >= 1 && i <= count(); }
};

/// A list object over `initial`, which stays shared, or over a new list.
template <typename Element>
List<Element> newList(std::shared_ptr<std::vector<Element>> initial = {}) {
    return List<Element>(std::move(initial));
}

}  // namespace velmora::tinyutils
