#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/e_bytereader.h"
#include "fixtures/temp_dir.h"

namespace {
// Bytes that differ from their neighbours, so a slip of one shows.
std::string Pattern(size_t aSize) {
  std::string s(aSize, '\0');
  for (size_t i = 0; i < aSize; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return s;
}

// The same questions to a reader over a file and over the bytes in memory.
void ExpectSameBytes(tByteReader& aReader, const std::string& aWant) {
  const int64_t size = static_cast<int64_t>(aWant.size());
  ASSERT_EQ(aReader.Size(), size);
  const int64_t w = static_cast<int64_t>(tByteReader::kWindowSize);
  // Forward, backward across a window edge, and far jumps.
  for (const int64_t p : {int64_t{0}, int64_t{1}, w - 1, w, w + 1, w - 2000, 3 * w + 5, size - 1,
                          int64_t{17}, size / 2})
    ASSERT_EQ(aReader.At(p), static_cast<uint8_t>(aWant[static_cast<size_t>(p)])) << p;
  struct {
    int64_t Pos, Count;
  } reads[] = {{0, 10}, {w - 3, 10}, {5, 3 * w}, {size - 4, 100}, {size, 1}, {-1, 5}, {10, 0}};
  for (const auto& r : reads) {
    const std::string want = r.Pos < 0 || r.Pos >= size || r.Count <= 0
                                 ? std::string()
                                 : aWant.substr(static_cast<size_t>(r.Pos), static_cast<size_t>(r.Count));
    EXPECT_EQ(aReader.Read(r.Pos, r.Count), want) << r.Pos << "+" << r.Count;
    std::string appended = "kept";
    aReader.AppendTo(appended, r.Pos, r.Count);
    EXPECT_EQ(appended, "kept" + want) << r.Pos << "+" << r.Count;
  }
}
}  // namespace

TEST(ByteReader, FileAndMemoryGiveTheSameBytes) {
  const tTempDir dir;
  const std::string bytes = Pattern(5 * tByteReader::kWindowSize + 123);
  tByteReader file;
  ASSERT_TRUE(file.Open(dir.Write("p.bin", bytes)));
  ExpectSameBytes(file, bytes);
  tByteReader memory(bytes);
  ExpectSameBytes(memory, bytes);
}

// A search must cross window edges and stop at the end, for a file as for
// bytes in memory.
TEST(ByteReader, FindLooksAcrossWindows) {
  const int64_t w = static_cast<int64_t>(tByteReader::kWindowSize);
  std::string bytes(static_cast<size_t>(4 * w), '\0');
  bytes[static_cast<size_t>(w + 10)] = '\xFF';
  bytes[static_cast<size_t>(3 * w + 7)] = '\xFF';
  const int64_t size = static_cast<int64_t>(bytes.size());
  const tTempDir dir;
  tByteReader file;
  ASSERT_TRUE(file.Open(dir.Write("sparse.bin", bytes)));
  tByteReader memory(bytes);
  struct {
    int64_t From, Want;
  } cases[] = {{0, w + 10},         {-5, w + 10},       {w + 10, w + 10}, {w + 11, 3 * w + 7},
               {3 * w + 8, size},   {size, size},       {size + 9, size}};
  for (tByteReader* reader : {&file, &memory}) {
    for (const auto& c : cases) EXPECT_EQ(reader->Find(c.From, 0xFF), c.Want) << c.From;
    EXPECT_EQ(reader->At(3 * w + 7), 0xFF);  // the window a search leaves behind still reads right
  }
}

TEST(ByteReader, OnlyRegularFilesAreOpened) {
  const tTempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct {
    std::string Path;
    int Error;
  } cases[] = {
      {dir / "missing.jpg", ENOENT},
      {dir.Path(), EISDIR},
      {fifo, EINVAL},  // opened without waiting for a writer, then refused
      {"/dev/zero", EINVAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    tByteReader r;
    EXPECT_FALSE(r.Open(c.Path));
    EXPECT_EQ(r.LastError(), c.Error);
    EXPECT_EQ(r.Size(), 0);
  }
  tByteReader empty;
  EXPECT_TRUE(empty.Open(dir.Write("empty", "")));
  EXPECT_EQ(empty.Size(), 0);
  EXPECT_EQ(empty.Read(0, 10), "");
}

TEST(ByteReader, AFileThatShrinksWhileOpenReadsAsZeros) {
  const tTempDir dir;
  const std::string bytes = Pattern(3 * tByteReader::kWindowSize);
  const std::string path = dir.Write("shrinks.bin", bytes);
  tByteReader r;
  ASSERT_TRUE(r.Open(path));
  ASSERT_EQ(truncate(path.c_str(), 100), 0);
  EXPECT_EQ(r.Size(), static_cast<int64_t>(bytes.size()));  // the size at opening
  EXPECT_EQ(r.At(50), static_cast<uint8_t>(bytes[50]));
  EXPECT_EQ(r.At(2 * static_cast<int64_t>(tByteReader::kWindowSize)), 0);
  EXPECT_EQ(r.Read(90, 20), bytes.substr(90, 10) + std::string(10, '\0'));
}

// A reader opened again keeps its window memory but none of the bytes: a small
// file after a large one, and a large one after a small one, read as themselves.
TEST(ByteReader, AReaderOpenedAgainReadsOnlyTheNewFile) {
  const tTempDir dir;
  const std::string large = Pattern(4 * tByteReader::kWindowSize + 9);
  const std::string small = "\x01\x02\x03\x04\x05";
  const std::string largePath = dir.Write("large.bin", large);
  const std::string smallPath = dir.Write("small.bin", small);
  tByteReader r;
  ASSERT_TRUE(r.Open(smallPath));
  EXPECT_EQ(r.Read(0, 10), small);
  ASSERT_TRUE(r.Open(largePath));
  ExpectSameBytes(r, large);
  ASSERT_TRUE(r.Open(smallPath));
  EXPECT_EQ(r.At(4), 5);
  EXPECT_EQ(r.At(5), 0);  // past the end: nothing of the large file shows
  EXPECT_EQ(r.Read(0, 100), small);
  EXPECT_EQ(r.Find(0, static_cast<uint8_t>(large[7])), r.Size());
}
