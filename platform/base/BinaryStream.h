#pragma once
// A big-endian binary stream over a whole file, held in memory while open.
// A read past the end gives 0, False or "" and leaves the position at the end.
// Changes reach the disk when the stream closes, through a temporary file renamed over the
// old one; the new file holds exactly the bytes an in-place write would have left.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class BinaryStream {
 public:
  // Opens an existing file, read-only or for reading and writing; nullptr when it cannot be read.
  static std::unique_ptr<BinaryStream> Open(const std::string& path, bool writable);
  // A new empty file, open for writing; it is written when the stream closes.
  static std::unique_ptr<BinaryStream> Create(const std::string& path);
  // A stream over bytes with no file behind it (Close writes nothing).
  static std::unique_ptr<BinaryStream> FromBytes(std::vector<std::uint8_t> bytes, bool writable);

  ~BinaryStream();
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;

  std::int64_t Position() const { return pos_; }
  void SetPosition(std::int64_t pos) { pos_ = pos < 0 ? 0 : pos; }
  std::int64_t Length() const { return static_cast<std::int64_t>(bytes_.size()); }
  bool EndOfFile() const { return pos_ >= Length(); }
  bool Writable() const { return writable_; }
  const std::string& Path() const { return path_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // True once a read has asked for bytes beyond the end.
  bool ReadPastEnd() const { return readPastEnd_; }

  std::int32_t ReadInt32();
  double ReadDouble();
  bool ReadBoolean();         // any byte but 0 is True
  std::string ReadPString();  // one length byte, then the bytes

  void WriteInt32(std::int32_t v);
  void WriteDouble(double v);
  void WriteBoolean(bool v);                // 1 or 0
  void WritePString(const std::string& s);  // longer than 255 bytes: cut at a UTF-8 boundary
  void WriteBytes(const std::uint8_t* p, std::size_t n) { put(p, n); }

  // Writes the changes, if any; false when they could not be written (the old file stays).
  bool Close();

 private:
  BinaryStream() = default;
  bool take(std::size_t n);  // true when n bytes are left to read; else moves to the end
  void put(const std::uint8_t* p, std::size_t n);

  std::string path_;
  std::vector<std::uint8_t> bytes_;
  std::int64_t pos_ = 0;
  bool writable_ = false;
  bool dirty_ = false;
  bool closed_ = false;
  bool readPastEnd_ = false;
};

// The longest prefix of s of at most max bytes that ends on a UTF-8 character boundary.
std::string CutUtf8(const std::string& s, std::size_t max);

}  // namespace platform
