#include "platform/base/BinaryStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/base/Files.h"

namespace platform {

std::unique_ptr<BinaryStream> BinaryStream::Open(const std::string& path, bool writable) {
  std::unique_ptr<BinaryStream> s(new BinaryStream);
  if (!ReadFileBytes(path, s->bytes_)) return nullptr;
  s->path_ = path;
  s->writable_ = writable;
  return s;
}

std::unique_ptr<BinaryStream> BinaryStream::Create(const std::string& path) {
  std::unique_ptr<BinaryStream> s(new BinaryStream);
  s->path_ = path;
  s->writable_ = true;
  s->dirty_ = true;  // even an empty new file is written
  return s;
}

std::unique_ptr<BinaryStream> BinaryStream::FromBytes(std::vector<std::uint8_t> bytes,
                                                      bool writable) {
  std::unique_ptr<BinaryStream> s(new BinaryStream);
  s->bytes_ = std::move(bytes);
  s->writable_ = writable;
  return s;
}

BinaryStream::~BinaryStream() {
  Close();
}

bool BinaryStream::take(std::size_t n) {
  if (pos_ >= 0 && pos_ + static_cast<std::int64_t>(n) <= Length()) return true;
  pos_ = std::max(pos_, Length());
  readPastEnd_ = true;
  return false;
}

void BinaryStream::put(const std::uint8_t* p, std::size_t n) {
  if (!writable_ || closed_ || n == 0) return;
  auto at = static_cast<std::size_t>(pos_);
  if (bytes_.size() < at + n) bytes_.resize(at + n, 0);
  std::memcpy(bytes_.data() + at, p, n);
  pos_ += static_cast<std::int64_t>(n);
  dirty_ = true;
}

std::int32_t BinaryStream::ReadInt32() {
  if (!take(4)) return 0;
  const std::uint8_t* p = bytes_.data() + pos_;
  std::uint32_t u = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                    (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

double BinaryStream::ReadDouble() {
  if (!take(8)) return 0.0;
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u = (u << 8) | bytes_[static_cast<std::size_t>(pos_ + i)];
  pos_ += 8;
  return std::bit_cast<double>(u);
}

bool BinaryStream::ReadBoolean() {
  if (!take(1)) return false;
  return bytes_[static_cast<std::size_t>(pos_++)] != 0;
}

std::string BinaryStream::ReadPString() {
  if (!take(1)) return {};
  std::size_t n = bytes_[static_cast<std::size_t>(pos_)];
  if (!take(1 + n)) return {};
  auto from = bytes_.begin() + pos_ + 1;
  std::string s(from, from + static_cast<std::ptrdiff_t>(n));
  pos_ += static_cast<std::int64_t>(1 + n);
  return s;
}

void BinaryStream::WriteInt32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  std::uint8_t b[4] = {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
                       static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
  put(b, 4);
}

void BinaryStream::WriteDouble(double v) {
  auto u = std::bit_cast<std::uint64_t>(v);
  std::uint8_t b[8];
  for (int i = 7; i >= 0; --i) {
    b[i] = static_cast<std::uint8_t>(u);
    u >>= 8;
  }
  put(b, 8);
}

void BinaryStream::WriteBoolean(bool v) {
  std::uint8_t b = v ? 1 : 0;
  put(&b, 1);
}

void BinaryStream::WritePString(const std::string& s) {
  std::string t = CutUtf8(s, 255);
  auto n = static_cast<std::uint8_t>(t.size());
  put(&n, 1);
  put(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
}

bool BinaryStream::Close() {
  if (closed_) return true;
  closed_ = true;
  if (!dirty_ || path_.empty()) return true;
  return WriteFileAtomic(path_, bytes_.data(), bytes_.size());
}

std::string CutUtf8(const std::string& s, std::size_t max) {
  if (s.size() <= max) return s;
  std::size_t n = max;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

}  // namespace platform
