/// @file
/// ZrArray.h - the host's growable array.
///
/// Fields: element buffer, physical length (capacity), logical length and grow
/// length. Growth: when the logical length must pass the capacity, the new
/// capacity is the larger of the length needed and
///   capacity + max(growLength, min(capacity, 65,536 bytes' worth of elements)).
/// Removing elements lowers only the logical length.
///
/// Elements that may be copied as bytes (pointers, short) live in malloc'ed
/// storage that grows in place with realloc, through one out-of-line function;
/// other elements live in new[]'ed storage whose every slot is default-constructed
/// and whose live elements are copy-assigned on growth.
///
/// Memory that runs out throws std::bad_alloc, and an element's copy that throws
/// passes its exception on; either way the array keeps its elements as they were
/// (growth, append, insertAt, copy assignment) and frees what it had allocated.
#pragma once

#include <zrparameter/platform/ZrExport.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

/// The out-of-line storage of ZrArray; not for direct use.
namespace ZrArrayDetail {

/// Resizes a byte-copied buffer to `bytes`; throws std::bad_alloc, leaving `buffer` as
/// it was, when memory runs out.
ZR_PLATFORM_API void* reallocateBytes(void* buffer, std::size_t bytes);
/// Frees a buffer of reallocateBytes(); null is allowed.
ZR_PLATFORM_API void freeBytes(void* buffer);

/// The capacity that holds `needed` elements under the growth rule.
constexpr int grownCapacity(int capacity, int needed, int growLength, std::size_t elementSize) {
    const int cap64k = static_cast<int>(65536 / elementSize);
    const int burst = capacity < cap64k ? capacity : cap64k;
    const int step = growLength > burst ? growLength : burst;
    const int next = capacity + step;
    return needed > next ? needed : next;
}

} // namespace ZrArrayDetail

/// The host's growable array of `T`, held by value.
///
/// The array owns its element buffer and the elements in it; an array of pointers does
/// not own what they point to. Indexes are `int`; element access checks its index only
/// with assert(). `ByteCopy` chooses the byte-copied storage and is left at its default.
template <typename T, bool ByteCopy = std::is_trivially_copyable_v<T>> class ZrArray {
    static_assert(!ByteCopy || std::is_trivially_copyable_v<T>,
                  "ZrArray: only trivially copyable elements may be copied as bytes");

public:
    /// The grow length of a new array.
    static constexpr int kDefaultGrowLength = 8;

    /// An empty array with no buffer.
    ZrArray() = default;
    /// An empty array with room for `physicalLength` elements; a grow length that is not
    /// positive becomes kDefaultGrowLength.
    explicit ZrArray(int physicalLength, int growLength = kDefaultGrowLength)
        : mGrowLength(growLength > 0 ? growLength : kDefaultGrowLength) {
        if (physicalLength > 0)
            reallocate(physicalLength);
    }
    /// A copy of `other`'s elements, with the default grow length.
    ZrArray(const ZrArray& other) : ZrArray() { copyInto(other, other.mLogicalLength); }
    /// Takes over `other`'s buffer; `other` is left empty with the default grow length.
    ZrArray(ZrArray&& other) noexcept { takeFrom(other); }
    /// Destroys the elements and frees the buffer.
    ~ZrArray() { release(); }

    /// Copies `other`'s elements; assignment to itself changes nothing. The capacity only
    /// grows. When the copy throws, the array keeps its elements.
    ZrArray& operator=(const ZrArray& other) {
        if (this == &other)
            return *this;
        if constexpr (ByteCopy) {
            if (other.mLogicalLength > mPhysicalLength)
                reallocate(other.mLogicalLength);
            copyElements(mpBuffer, other.mpBuffer, other.mLogicalLength);
            mLogicalLength = other.mLogicalLength;
        } else {
            ZrArray copy; // built apart and swapped in, so that a throwing copy changes nothing
            copy.copyInto(other, std::max(mPhysicalLength, other.mLogicalLength));
            swapBuffers(copy);
        }
        return *this;
    }
    /// Frees this array's elements and takes over `other`'s, leaving `other` empty with the
    /// default grow length; a move to itself changes nothing.
    ZrArray& operator=(ZrArray&& other) noexcept {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }

    /// @{
    /// The number of live elements.
    int length() const { return mLogicalLength; }
    int logicalLength() const { return mLogicalLength; }
    /// @}
    /// The capacity: how many elements fit before the buffer grows.
    int physicalLength() const { return mPhysicalLength; }
    /// The least number of elements by which the buffer grows.
    int growLength() const { return mGrowLength; }
    /// Sets the grow length; a value that is not positive is ignored.
    void setGrowLength(int growLength) {
        if (growLength > 0)
            mGrowLength = growLength;
    }
    /// True when there is no live element.
    bool isEmpty() const { return mLogicalLength == 0; }

    /// @{
    /// The element at `index`, which must be below length().
    T& operator[](int index) {
        assert(index >= 0 && index < mLogicalLength);
        return mpBuffer[index];
    }
    const T& operator[](int index) const {
        assert(index >= 0 && index < mLogicalLength);
        return mpBuffer[index];
    }
    T& at(int index) { return (*this)[index]; }
    const T& at(int index) const { return (*this)[index]; }
    /// @}
    /// @{
    /// The first element; the array must not be empty.
    T& first() { return (*this)[0]; }
    const T& first() const { return (*this)[0]; }
    /// @}
    /// @{
    /// The last element; the array must not be empty.
    T& last() { return (*this)[mLogicalLength - 1]; }
    const T& last() const { return (*this)[mLogicalLength - 1]; }
    /// @}

    /// @{
    /// The live elements as a range, for range-based loops. Any change that grows the
    /// array may move them.
    T* begin() { return mpBuffer; }
    T* end() { return mpBuffer + mLogicalLength; }
    const T* begin() const { return mpBuffer; }
    const T* end() const { return mpBuffer + mLogicalLength; }
    /// @}
    /// The element buffer, null before the first allocation.
    const T* asArrayPtr() const { return mpBuffer; }

    /// Appends a copy of `value`; answers the index of the new element.
    /// `value` may be an element of this array.
    int append(const T& value) {
        if (mLogicalLength == mPhysicalLength) {
            T copy(value); // `value` may live in the buffer that is about to move
            growFor(mLogicalLength + 1);
            mpBuffer[mLogicalLength] = std::move(copy);
        } else {
            mpBuffer[mLogicalLength] = value;
        }
        return mLogicalLength++;
    }

    /// Inserts before `index`; an index below 0 or past the length changes nothing.
    ZrArray& insertAt(int index, const T& value) {
        if (index < 0 || index > mLogicalLength)
            return *this;
        T copy(value);
        if (mLogicalLength == mPhysicalLength)
            growFor(mLogicalLength + 1);
        for (int i = mLogicalLength; i > index; --i)
            mpBuffer[i] = std::move(mpBuffer[i - 1]);
        mpBuffer[index] = std::move(copy);
        ++mLogicalLength;
        return *this;
    }

    /// Removes the element at `index`; later elements move down, order kept.
    /// An index outside the array changes nothing.
    ZrArray& removeAt(int index) {
        if (index < 0 || index >= mLogicalLength)
            return *this;
        for (int i = index; i + 1 < mLogicalLength; ++i)
            mpBuffer[i] = std::move(mpBuffer[i + 1]);
        --mLogicalLength;
        if constexpr (!ByteCopy)
            mpBuffer[mLogicalLength] = T{}; // release what the vacated slot held
        return *this;
    }

    /// Index of the first element equal to `value`, or -1.
    int find(const T& value) const {
        for (int i = 0; i < mLogicalLength; ++i)
            if (mpBuffer[i] == value)
                return i;
        return -1;
    }
    /// True when an element equals `value`.
    bool contains(const T& value) const { return find(value) >= 0; }

    /// Removes the first element equal to `value`; answers whether one was removed.
    bool remove(const T& value) {
        const int index = find(value);
        if (index < 0)
            return false;
        removeAt(index);
        return true;
    }

    /// Removes every element; the buffer is kept.
    ZrArray& removeAll() { return setLogicalLength(0); }

    /// Sets the number of live elements. New slots hold a default value.
    /// A negative length counts as 0.
    ZrArray& setLogicalLength(int length) {
        if (length < 0)
            length = 0;
        if (length > mPhysicalLength)
            growFor(length);
        for (int i = mLogicalLength; i < length; ++i)
            mpBuffer[i] = T{};
        if constexpr (!ByteCopy)
            for (int i = length; i < mLogicalLength; ++i)
                mpBuffer[i] = T{};
        mLogicalLength = length;
        return *this;
    }

private:
    // Fills this empty array with `other`'s elements in a buffer of `capacity`.
    void copyInto(const ZrArray& other, int capacity) {
        if (capacity > 0)
            reallocate(capacity);
        copyElements(mpBuffer, other.mpBuffer, other.mLogicalLength);
        mLogicalLength = other.mLogicalLength;
    }

    void swapBuffers(ZrArray& other) noexcept {
        std::swap(mpBuffer, other.mpBuffer);
        std::swap(mPhysicalLength, other.mPhysicalLength);
        std::swap(mLogicalLength, other.mLogicalLength);
    }

    void growFor(int needed) {
        reallocate(ZrArrayDetail::grownCapacity(mPhysicalLength, needed, mGrowLength, sizeof(T)));
    }

    void reallocate(int capacity) {
        if constexpr (ByteCopy) {
            mpBuffer = static_cast<T*>(ZrArrayDetail::reallocateBytes(
                mpBuffer, static_cast<std::size_t>(capacity) * sizeof(T)));
        } else {
            std::unique_ptr<T[]> fresh(new T[capacity]); // freed again if a copy throws
            for (int i = 0; i < mLogicalLength; ++i)
                fresh[i] = mpBuffer[i];
            delete[] mpBuffer;
            mpBuffer = fresh.release();
        }
        mPhysicalLength = capacity;
    }

    static void copyElements(T* to, const T* from, int count) {
        if constexpr (ByteCopy) {
            if (count > 0)
                std::memcpy(static_cast<void*>(to), from,
                            static_cast<std::size_t>(count) * sizeof(T));
        } else {
            for (int i = 0; i < count; ++i)
                to[i] = from[i];
        }
    }

    void release() {
        if constexpr (ByteCopy)
            ZrArrayDetail::freeBytes(mpBuffer);
        else
            delete[] mpBuffer;
        mpBuffer = nullptr;
        mPhysicalLength = mLogicalLength = 0;
    }

    void takeFrom(ZrArray& other) {
        mpBuffer = std::exchange(other.mpBuffer, nullptr);
        mPhysicalLength = std::exchange(other.mPhysicalLength, 0);
        mLogicalLength = std::exchange(other.mLogicalLength, 0);
        mGrowLength = std::exchange(other.mGrowLength, kDefaultGrowLength);
    }

    T* mpBuffer = nullptr;
    int mPhysicalLength = 0;
    int mLogicalLength = 0;
    int mGrowLength = kDefaultGrowLength;
};
