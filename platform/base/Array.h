#pragma once
// A fixed array indexed by the program's own whole numbers: std::array with an int index
// (and a size_t one, for size() loops), bounds checked where the checks are on (debug builds
// and the sanitizer build, which defines TONQUILL_BOUNDS_CHECKS).

#include <array>
#include <cstddef>
#include <tuple>

#if !defined(NDEBUG) || defined(TONQUILL_BOUNDS_CHECKS)
#define TQ_ARRAY_CHECKED 1
#else
#define TQ_ARRAY_CHECKED 0
#endif

namespace platform {

// Whether Array checks its indices in this build.
inline constexpr bool kArrayBoundsChecked = TQ_ARRAY_CHECKED;

namespace detail {
// Reports the index and the array's size, then aborts.
[[noreturn]] void ArrayIndexOutOfRange(long long index, std::size_t size);
}  // namespace detail

template <class T, std::size_t N>
struct Array : std::array<T, N> {
  constexpr T& operator[](int i) { return std::array<T, N>::operator[](At(i)); }
  constexpr const T& operator[](int i) const { return std::array<T, N>::operator[](At(i)); }
  constexpr T& operator[](std::size_t i) { return std::array<T, N>::operator[](At(i)); }
  constexpr const T& operator[](std::size_t i) const { return std::array<T, N>::operator[](At(i)); }

 private:
  static constexpr std::size_t At(int i) {
    if constexpr (kArrayBoundsChecked) {
      if (i < 0 || static_cast<std::size_t>(i) >= N) detail::ArrayIndexOutOfRange(i, N);
    }
    return static_cast<std::size_t>(i);
  }
  static constexpr std::size_t At(std::size_t i) {
    if constexpr (kArrayBoundsChecked) {
      if (i >= N) detail::ArrayIndexOutOfRange(static_cast<long long>(i), N);
    }
    return i;
  }
};

}  // namespace platform

// Structured bindings (auto [x, y] = point), as for std::array.
template <class T, std::size_t N>
struct std::tuple_size<platform::Array<T, N>> : std::integral_constant<std::size_t, N> {};
template <std::size_t I, class T, std::size_t N>
struct std::tuple_element<I, platform::Array<T, N>> {
  using type = T;
};

#undef TQ_ARRAY_CHECKED
