#pragma once
// The newest `capacity` values (at least one), oldest first, in one block of storage that is filled
// once and then written over in a circle: keeping a value in a full history allocates nothing, as
// long as the caller assigns into the slot it is given (a string assigned there reuses its room).

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

template <class T>
class BoundedHistory {
public:
    explicit BoundedHistory(std::size_t capacity) : capacity_(capacity) { values_.reserve(capacity); }

    // The slot of a newest value, to be overwritten: a new one while the history fills, then the
    // oldest value's.
    T& add() {
        if (values_.size() < capacity_) return values_.emplace_back();
        T& slot = values_[oldest_];
        oldest_ = (oldest_ + 1) % capacity_;
        return slot;
    }
    // Forgets the values, keeping their storage.
    void clear() {
        values_.clear();
        oldest_ = 0;
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    // 0 is the oldest.
    const T& operator[](std::size_t i) const { return values_[(oldest_ + i) % values_.size()]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const BoundedHistory* history, std::size_t at) : history_(history), at_(at) {}
        reference operator*() const { return (*history_)[at_]; }
        pointer operator->() const { return &(*history_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++at_;
            return was;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const BoundedHistory* history_ = nullptr;
        std::size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::size_t capacity_;
    std::vector<T> values_;
    std::size_t oldest_ = 0;
};

}  // namespace engine
