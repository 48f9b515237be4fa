#pragma once
// A stable merge sort that stays within bounds and terminates for any comparator, also one that
// is not a strict weak ordering (std::stable_sort promises nothing then). Where the comparator
// is consistent the result is the stable sorted order.
#include <cstddef>
#include <utility>
#include <vector>

namespace tessarel {

namespace detail {

template <class T, class Less>
void mergeSortRange(std::vector<T>& items, std::vector<T>& buffer, size_t begin, size_t end,
                    Less& less)
{
    if (end - begin < 2)
        return;
    const size_t middle = begin + (end - begin) / 2;
    mergeSortRange(items, buffer, begin, middle, less);
    mergeSortRange(items, buffer, middle, end, less);

    size_t left = begin;
    size_t right = middle;
    size_t out = begin;
    while (left < middle && right < end) {
        // The right element goes first only when it is strictly less: equal ones keep order.
        if (less(items[right], items[left]))
            buffer[out++] = std::move(items[right++]);
        else
            buffer[out++] = std::move(items[left++]);
    }
    while (left < middle)
        buffer[out++] = std::move(items[left++]);
    while (right < end)
        buffer[out++] = std::move(items[right++]);
    for (size_t i = begin; i < end; ++i)
        items[i] = std::move(buffer[i]);
}

} // namespace detail

template <class T, class Less>
void stableMergeSort(std::vector<T>& items, Less less)
{
    std::vector<T> buffer(items.size());
    detail::mergeSortRange(items, buffer, 0, items.size(), less);
}

} // namespace tessarel
