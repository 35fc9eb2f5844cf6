/*
 * Serves reads and writes over an unchanged old file, or over a plain byte vector for streams made
 * from bytes. For a file, put and CopyWithin record ranges in pieces_; fetch builds each read from
 * the old bytes with those ranges laid over them. Close compares the pieces with the old file and,
 * if something differs or a write is forced, commit merges both into a new file. The descriptor
 * must therefore stay open until commit is done. A failed read of the old file sets failed_, which
 * blocks every later save.
 */
#include "platform/base/BinaryStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/base/Files.h"

namespace platform {
namespace {
constexpr std::size_t kCacheBytes = 65536;
}  // namespace

std::unique_ptr<BinaryStream> BinaryStream::Open(const std::string& path, bool writable) {
  int fd = OpenForReading(path);
  if (fd < 0) return nullptr;
  struct stat st {};
  ::fstat(fd, &st);
  std::unique_ptr<BinaryStream> s(new BinaryStream);
  s->fd_ = fd;
  s->oldLength_ = s->end_ = static_cast<std::int64_t>(st.st_size);
  s->path_ = path;
  s->writable_ = writable;
  return s;
}

std::unique_ptr<BinaryStream> BinaryStream::Create(const std::string& path, bool replacing) {
  std::unique_ptr<BinaryStream> s(new BinaryStream);
  s->path_ = path;
  s->writable_ = true;
  s->mustWrite_ = true;  // even an empty new file is written
  s->created_ = !replacing;
  return s;
}

std::unique_ptr<BinaryStream> BinaryStream::FromBytes(std::vector<std::uint8_t> bytes,
                                                      bool writable) {
  std::unique_ptr<BinaryStream> s(new BinaryStream);
  s->memory_ = true;
  s->bytes_ = std::move(bytes);
  s->writable_ = writable;
  return s;
}

BinaryStream::~BinaryStream() {
  // The result is lost here, so a caller that has to know whether its changes were saved must call
  // Close itself first.
  Close();
}

std::int64_t BinaryStream::Length() const {
  return memory_ ? static_cast<std::int64_t>(bytes_.size()) : end_;
}

bool BinaryStream::take(std::size_t n) {
  if (pos_ >= 0 && pos_ + static_cast<std::int64_t>(n) <= Length()) return true;
  // A position already beyond the end, set by SetPosition, stays where it is; otherwise the failed
  // read skips whatever bytes were left. With 3 bytes left, ReadInt32 gives 0 and none of the 3
  // can be read by the next call.
  pos_ = std::max(pos_, Length());
  readPastEnd_ = true;
  return false;
}

void BinaryStream::get(std::int64_t at, std::uint8_t* dst, std::size_t n) {
  if (memory_) {
    std::memcpy(dst, bytes_.data() + at, n);
  } else {
    fetch(at, dst, n);
  }
}

void BinaryStream::readOld(std::int64_t at, std::uint8_t* dst, std::size_t n) {
  auto want = static_cast<std::int64_t>(n);
  // Large reads go straight to the destination, since they could not fit in the cache. The cache
  // itself never goes stale through writes, because those live in pieces_ and not in the old file.
  if (n > kCacheBytes) {
    while (want > 0) {
      ssize_t r = ::pread(fd_, dst, static_cast<std::size_t>(want), at);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      dst += r;
      at += r;
      want -= r;
    }
    if (want > 0) {
      failed_ = true;  // the file shrank or cannot be read: no save may rely on it
      std::memset(dst, 0, static_cast<std::size_t>(want));
    }
    return;
  }
  auto cached = static_cast<std::int64_t>(cache_.size());
  // On a miss the window is refilled starting at the wanted byte, which suits forward reading: a
  // 4-byte read at 100 loads up to 65536 bytes from there, and the small reads that follow need no
  // system call.
  if (at < cacheAt_ || at + want > cacheAt_ + cached) {
    cache_.resize(kCacheBytes);
    std::size_t got = 0;
    while (got < kCacheBytes) {
      ssize_t r =
          ::pread(fd_, cache_.data() + got, kCacheBytes - got, at + static_cast<std::int64_t>(got));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    cache_.resize(got);
    cacheAt_ = at;
    if (static_cast<std::int64_t>(got) < want) {
      failed_ = true;
      std::memset(dst, 0, n);
      std::memcpy(dst, cache_.data(), got);
      return;
    }
  }
  std::memcpy(dst, cache_.data() + (at - cacheAt_), n);
}

void BinaryStream::fetch(std::int64_t at, std::uint8_t* dst, std::size_t n) {
  const std::int64_t to = at + static_cast<std::int64_t>(n);
  std::int64_t oldTo = std::min(to, oldLength_);
  // readOld fills what it is asked for; the rest, past the file as opened, starts as zeros.
  if (at < oldTo) {
    readOld(at, dst, static_cast<std::size_t>(oldTo - at));
    std::memset(dst + (oldTo - at), 0, static_cast<std::size_t>(to - oldTo));
  } else {
    std::memset(dst, 0, n);
  }
  if (pieces_.empty()) return;
  // The piece covering `at` may start before it, hence the step back. With pieces 10..14 and
  // 20..24, a read of 12..22 finds 20, steps back to 10, then copies 12..14 to dst and 20..22 to
  // dst + 8.
  auto it = pieces_.upper_bound(at);
  if (it != pieces_.begin()) --it;
  for (; it != pieces_.end() && it->first < to; ++it) {
    const std::int64_t a = std::max(at, it->first);
    const std::int64_t b = std::min(to, it->first + it->second.len);
    if (a >= b) continue;
    auto k = static_cast<std::size_t>(b - a);
    if (it->second.from < 0) {
      std::memcpy(dst + (a - at), it->second.bytes.data() + (a - it->first), k);
    } else {
      readOld(it->second.from + (a - it->first), dst + (a - at), k);
    }
  }
}

std::int32_t BinaryStream::ReadInt32() {
  std::uint8_t p[4];
  if (!take(4)) return 0;
  get(pos_, p, 4);
  std::uint32_t u = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                    (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
  pos_ += 4;
  return static_cast<std::int32_t>(u);
}

double BinaryStream::ReadDouble() {
  std::uint8_t p[8];
  if (!take(8)) return 0.0;
  get(pos_, p, 8);
  std::uint64_t u = 0;
  for (std::uint8_t b : p) u = (u << 8) | b;
  pos_ += 8;
  return std::bit_cast<double>(u);
}

void BinaryStream::ReadDoubles(double* dst, std::size_t n) {
  const std::int64_t left = std::max<std::int64_t>(Length() - pos_, 0);
  const std::size_t whole = std::min(n, static_cast<std::size_t>(left / 8));
  // The raw big-endian bytes are read into dst itself and converted there one value at a time, so
  // no second buffer is needed.
  auto* bytes = reinterpret_cast<std::uint8_t*>(dst);
  if (whole > 0) get(pos_, bytes, whole * 8);
  for (std::size_t i = 0; i < whole; ++i) {
    std::uint64_t u = 0;
    std::memcpy(&u, bytes + 8 * i, 8);
    if constexpr (std::endian::native == std::endian::little) u = __builtin_bswap64(u);
    dst[i] = std::bit_cast<double>(u);
  }
  pos_ += static_cast<std::int64_t>(whole * 8);
  if (whole < n) {
    // At this point fewer than 8 bytes are left, so this take must fail. With 20 bytes left and n
    // = 3, two values are read and the last 4 bytes are skipped.
    take(8);  // past the end: there from now on, and remembered
    std::fill(dst + whole, dst + n, 0.0);
  }
}

bool BinaryStream::ReadBoolean() {
  std::uint8_t b = 0;
  if (!take(1)) return false;
  get(pos_, &b, 1);
  ++pos_;
  return b != 0;
}

std::string BinaryStream::ReadPString() {
  std::uint8_t n = 0;
  if (!take(1)) return {};
  get(pos_, &n, 1);
  // The position still stands on the length byte, so both are asked for together. A string cut
  // short by the end gives an empty result, not a partial one.
  if (!take(1 + std::size_t{n})) return {};
  std::string s(n, '\0');
  get(pos_ + 1, reinterpret_cast<std::uint8_t*>(s.data()), n);
  pos_ += 1 + std::int64_t{n};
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
  // The cut to 255 makes the size fit the single length byte.
  std::string t = CutUtf8(s, 255);
  auto n = static_cast<std::uint8_t>(t.size());
  put(&n, 1);
  put(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
}

// Takes the range from..to out of the written pieces, keeping what lies outside it.
void BinaryStream::cut(std::int64_t from, std::int64_t to) {
  // The loop may erase the piece last_ points to, which would leave a dangling iterator.
  last_ = pieces_.end();
  auto it = pieces_.upper_bound(from);
  if (it != pieces_.begin()) --it;
  while (it != pieces_.end() && it->first < to) {
    const std::int64_t at = it->first;
    const std::int64_t end = at + it->second.len;
    if (end <= from) {
      ++it;
      continue;
    }
    Piece p = std::move(it->second);
    // The old entry has to go before its left part is added under the same key, as emplace does
    // nothing when the key exists. Cutting 13..16 from a piece 10..20 leaves 10..13 and 16..20; if
    // it was copied from 100, the right part now comes from 106.
    it = pieces_.erase(it);
    if (at < from) {
      Piece left{from - at, p.from, {}};
      if (p.from < 0) left.bytes.assign(p.bytes.begin(), p.bytes.begin() + (from - at));
      pieces_.emplace(at, std::move(left));
    }
    if (end > to) {
      Piece right{end - to, p.from < 0 ? -1 : p.from + (to - at), {}};
      if (p.from < 0) right.bytes.assign(p.bytes.begin() + (to - at), p.bytes.end());
      pieces_.emplace(to, std::move(right));
    }
  }
}

void BinaryStream::put(const std::uint8_t* p, std::size_t n) {
  if (!writable_ || closed_ || n == 0) return;
  const std::int64_t to = pos_ + static_cast<std::int64_t>(n);
  if (memory_) {
    if (bytes_.size() < static_cast<std::size_t>(to))
      bytes_.resize(static_cast<std::size_t>(to), 0);
    std::memcpy(bytes_.data() + pos_, p, n);
  } else {
    // Writing on where the last write ended, the usual case, grows that piece.
    bool grown = false;
    if (last_ != pieces_.end() && last_->second.from < 0 &&
        last_->first + last_->second.len == pos_) {
      // Growing must not run into the following piece, since pieces may not overlap; in that case
      // the range is cut free below and gets a piece of its own. Without growing, a run of
      // WriteInt32 calls would add a map entry for every 4 bytes.
      auto next = std::next(last_);
      if (next == pieces_.end() || next->first >= to) {
        last_->second.bytes.insert(last_->second.bytes.end(), p, p + n);
        last_->second.len += static_cast<std::int64_t>(n);
        grown = true;
      }
    }
    if (!grown) {
      cut(pos_, to);
      last_ = pieces_.emplace(pos_, Piece{static_cast<std::int64_t>(n), -1, {p, p + n}}).first;
    }
    end_ = std::max(end_, to);
  }
  pos_ = to;
  dirty_ = true;
}

void BinaryStream::CopyWithin(std::int64_t from, std::int64_t n) {
  if (!writable_ || closed_ || from < 0) return;
  const std::int64_t have = memory_ ? Length() : oldLength_;
  n = std::min(n, have - from);
  if (n <= 0) return;
  if (memory_) {
    // put may resize bytes_ and so move its storage, which would invalidate a source pointer into
    // it; the copy also makes overlapping ranges harmless.
    std::vector<std::uint8_t> copy(bytes_.begin() + from, bytes_.begin() + from + n);
    put(copy.data(), copy.size());
    return;
  }
  cut(pos_, pos_ + n);
  pieces_.emplace(pos_, Piece{n, from, {}});
  pos_ += n;
  end_ = std::max(end_, pos_);
  dirty_ = true;
}

// Whether the written pieces differ from what the file holds.
bool BinaryStream::changed() {
  // Lengths come first: once they are equal, no piece reaches past the old end, so the reads below
  // stay inside the old file.
  if (end_ != oldLength_) return true;
  std::vector<std::uint8_t> now(kCacheBytes), was(kCacheBytes);
  for (const auto& [at, p] : pieces_) {
    for (std::int64_t done = 0; done < p.len;) {
      auto k = static_cast<std::size_t>(std::min<std::int64_t>(p.len - done, kCacheBytes));
      readOld(at + done, was.data(), k);
      if (p.from < 0) {
        if (std::memcmp(p.bytes.data() + done, was.data(), k) != 0) return true;
      } else if (p.from != at) {
        readOld(p.from + done, now.data(), k);
        if (std::memcmp(now.data(), was.data(), k) != 0) return true;
      }
      done += static_cast<std::int64_t>(k);
    }
  }
  return false;
}

bool BinaryStream::commit() {
  if (!mustWrite_ && !changed()) return !failed_;
  // Tested after changed(), whose own reads of the old file can also fail.
  if (failed_) return false;
  FileRewrite w(path_, /*newOnly=*/created_);
  std::int64_t at = 0;
  // The old file's bytes from `at` up to `to`, zeros where it held none.
  auto keep = [&](std::int64_t to) {
    // With an old length of 100 and a first piece at 120, this copies 0..100 and then writes 20
    // zeros for the gap.
    std::int64_t oldTo = std::min(to, oldLength_);
    if (at < oldTo) w.CopyFrom(fd_, at, oldTo - at);
    w.Zeros(to - std::max(at, oldTo));
    at = to;
  };
  for (const auto& [start, p] : pieces_) {
    keep(start);
    if (p.from < 0) {
      w.Write(p.bytes.data(), p.bytes.size());
    } else {
      w.CopyFrom(fd_, p.from, p.len);
    }
    at = start + p.len;
  }
  if (at < oldLength_) keep(oldLength_);
  return w.Commit();
}

bool BinaryStream::Close() {
  // A repeated Close, such as the destructor's, gives the first result again and writes nothing.
  if (closed_) return closeResult_;
  closed_ = true;
  if (!memory_ && writable_ && (dirty_ || mustWrite_)) closeResult_ = commit();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pieces_.clear();
  cache_.clear();
  return closeResult_;
}

std::string CutUtf8(const std::string& s, std::size_t max) {
  if (s.size() <= max) return s;
  // s[n] is the first byte left out. For "aé" (61 C3 A9) and max 2 that is A9, a continuation
  // byte, so n drops to 1 and only "a" remains.
  std::size_t n = max;
  // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

}  // namespace platform
