#pragma once
// A big-endian binary stream over a file, read as it is needed: a reader holds only what it
// reads, whatever the size of the file. A read past the end gives 0, False or "" and leaves
// the position at the end. Writes are kept until the stream closes; then, if they change
// anything, a new version of the file is written through a temporary file renamed over it,
// holding exactly the bytes an in-place write would have left (the old tail is copied from
// the old file, never held in memory).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class BinaryStream {
 public:
  // Opens an existing file, read-only or for reading and writing; nullptr when it cannot be read.
  static std::unique_ptr<BinaryStream> Open(const std::string& path, bool writable);
  // A new empty file, open for writing; it is written when the stream closes. It never takes
  // the place of a file that is there by then, unless replacing says it is to.
  static std::unique_ptr<BinaryStream> Create(const std::string& path, bool replacing = false);
  // A stream over bytes with no file behind it (Close writes nothing).
  static std::unique_ptr<BinaryStream> FromBytes(std::vector<std::uint8_t> bytes, bool writable);

  ~BinaryStream();
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;

  std::int64_t Position() const { return pos_; }
  void SetPosition(std::int64_t pos) { pos_ = pos < 0 ? 0 : pos; }
  std::int64_t Length() const;
  bool EndOfFile() const { return pos_ >= Length(); }
  bool Writable() const { return writable_; }
  const std::string& Path() const { return path_; }
  // The content of a stream made from bytes.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // True once a read has asked for bytes beyond the end.
  bool ReadPastEnd() const { return readPastEnd_; }

  std::int32_t ReadInt32();
  double ReadDouble();
  // n Doubles in one go, as n ReadDouble calls give them.
  void ReadDoubles(double* dst, std::size_t n);
  bool ReadBoolean();         // any byte but 0 is True
  std::string ReadPString();  // one length byte, then the bytes

  void WriteInt32(std::int32_t v);
  void WriteDouble(double v);
  void WriteBoolean(bool v);                // 1 or 0
  void WritePString(const std::string& s);  // longer than 255 bytes: cut at a UTF-8 boundary
  void WriteBytes(const std::uint8_t* p, std::size_t n) { put(p, n); }
  // Writes at the position the n bytes that stood at `from` when the file was opened (in a
  // stream made from bytes: as they stand), without holding them in memory.
  void CopyWithin(std::int64_t from, std::int64_t n);

  // Writes the changes, if any; false when they could not be written (the old file stays).
  bool Close();

 private:
  BinaryStream() = default;
  bool take(std::size_t n);  // true when n bytes are left to read; else moves to the end
  void get(std::int64_t at, std::uint8_t* dst, std::size_t n);
  void fetch(std::int64_t at, std::uint8_t* dst, std::size_t n);
  void readOld(std::int64_t at, std::uint8_t* dst, std::size_t n);
  void put(const std::uint8_t* p, std::size_t n);
  void cut(std::int64_t from, std::int64_t to);
  bool changed();
  bool commit();

  // A written range: bytes of its own, or (from >= 0) bytes of the file as opened.
  struct Piece {
    std::int64_t len = 0;
    std::int64_t from = -1;
    std::vector<std::uint8_t> bytes;
  };

  std::string path_;
  bool memory_ = false;
  std::vector<std::uint8_t> bytes_;  // a stream made from bytes
  int fd_ = -1;                      // the file as opened
  std::int64_t oldLength_ = 0;
  std::vector<std::uint8_t> cache_;
  std::int64_t cacheAt_ = 0;
  std::map<std::int64_t, Piece> pieces_;  // by position, disjoint
  std::map<std::int64_t, Piece>::iterator last_ = pieces_.end();
  std::int64_t end_ = 0;
  std::int64_t pos_ = 0;
  bool writable_ = false;
  bool dirty_ = false;
  bool mustWrite_ = false;
  bool created_ = false;
  bool failed_ = false;
  bool closed_ = false;
  bool closeResult_ = true;
  bool readPastEnd_ = false;
};

// The longest prefix of s of at most max bytes that ends on a UTF-8 character boundary.
std::string CutUtf8(const std::string& s, std::size_t max);

}  // namespace platform
