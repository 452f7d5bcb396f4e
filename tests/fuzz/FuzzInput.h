#pragma once
// Takes a fuzzer's bytes apart into the choices and texts a harness needs.
// Texts are UTF-8 runs separated by a byte 0x1F (unit separator), so a seed
// file stays readable and editable by hand: "choices" first, then texts.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pcp::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // The next byte as a choice among count (0 when the bytes ran out).
  int choice(int count) {
    if (count <= 0 || at_ >= size_) return 0;
    return data_[at_++] % count;
  }

  // The text up to the next separator (or the end).
  QString text() {
    size_t end = at_;
    while (end < size_ && data_[end] != kSeparator) ++end;
    const QString result = QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_), qsizetype(end - at_));
    at_ = end < size_ ? end + 1 : end;
    return result;
  }

  // The next eight bytes (fewer at the end), big-endian.
  uint64_t bits() {
    uint64_t value = 0;
    for (int i = 0; i < 8 && at_ < size_; ++i) value = (value << 8) | data_[at_++];
    return value;
  }

  // The next eight bytes as a double, any bit pattern (NaN, infinities).
  double number() {
    const uint64_t bits = this->bits();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  bool atEnd() const { return at_ >= size_; }

  // Everything left, as one text.
  QString rest() {
    const QString result = QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_), qsizetype(size_ - at_));
    at_ = size_;
    return result;
  }

  static constexpr uint8_t kSeparator = 0x1F;

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace pcp::fuzz
