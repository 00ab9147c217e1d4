#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder and the names it holds.
struct TempDir {
  testsupport::TempDir folder{"files_test"};
  fs::path path = folder.path();
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

void writePlain(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string readPlain(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Step { Open, Write, Flush, Sync, Close };

// The real sink that fails at one step; a failing write first passes `bytesBefore` bytes through, so the
// temporary file really holds a partial copy.
class FailingSink final : public FileSink {
 public:
  FailingSink(std::unique_ptr<FileSink> real, Step step, std::size_t bytesBefore)
      : real_(std::move(real)), step_(step), bytesBefore_(bytesBefore) {}
  bool write(std::string_view bytes) override {
    if (step_ != Step::Write) return real_->write(bytes);
    real_->write(bytes.substr(0, std::min(bytesBefore_, bytes.size())));
    return false;
  }
  bool flush() override { return real_->flush() && step_ != Step::Flush; }
  bool sync() override { return real_->sync() && step_ != Step::Sync; }
  bool close() override { return real_->close() && step_ != Step::Close; }

 private:
  std::unique_ptr<FileSink> real_;
  Step step_;
  std::size_t bytesBefore_;
};

TEST(WriteFileAtomic, CreatesAndReplacesWholeFile) {
  TempDir dir;
  const fs::path target = dir.path / ".session.dat";
  ASSERT_TRUE(writeFileAtomic(target, "a much longer first content"));
  EXPECT_EQ(readPlain(target), "a much longer first content");
  ASSERT_TRUE(writeFileAtomic(target, std::string("short\0bin", 9)));
  EXPECT_EQ(readPlain(target), std::string("short\0bin", 9));
  ASSERT_TRUE(writeFileAtomic(target, ""));
  EXPECT_EQ(readPlain(target), "");
  EXPECT_EQ(dir.names(), std::vector<std::string>{".session.dat"});
}

TEST(WriteFileAtomic, FailureAtAnyStepKeepsOldFileAndRemovesTemporary) {
  struct Case {
    Step step;
    std::size_t bytesBefore;
  };
  const Case cases[] = {{Step::Open, 0},  {Step::Write, 0}, {Step::Write, 7},
                        {Step::Flush, 0}, {Step::Sync, 0},  {Step::Close, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    SCOPED_TRACE(c.bytesBefore);
    TempDir dir;
    const fs::path target = dir.path / "state.xml";
    writePlain(target, "old content");
    std::vector<fs::path> opened;
    const FileSinkFactory factory = [&](const fs::path& temp) -> std::unique_ptr<FileSink> {
      opened.push_back(temp);
      if (c.step == Step::Open) return nullptr;
      return std::make_unique<FailingSink>(openFileSink(temp), c.step, c.bytesBefore);
    };
    EXPECT_FALSE(writeFileAtomic(target, "new content that is longer", factory));
    EXPECT_EQ(readPlain(target), "old content");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"state.xml"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].parent_path(), dir.path);  // same folder, so the rename cannot cross devices
  }
}

TEST(WriteFileAtomic, FailedRenameRemovesTemporary) {
  TempDir dir;
  const fs::path target = dir.path / "occupied";
  fs::create_directory(target);
  writePlain(target / "inside", "x");
  EXPECT_FALSE(writeFileAtomic(target, "bytes"));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"occupied"});
  EXPECT_EQ(readPlain(target / "inside"), "x");
}

TEST(WriteFileAtomic, MissingFolderFails) {
  TempDir dir;
  EXPECT_FALSE(writeFileAtomic(dir.path / "absent" / "file", "bytes"));
  EXPECT_TRUE(dir.names().empty());
}

TEST(WriteFileAtomic, TemporaryNameHasOneDot) {
  TempDir dir;
  std::vector<std::string> names;
  const FileSinkFactory record = [&](const fs::path& temp) {
    names.push_back(temp.filename().string());
    return openFileSink(temp);
  };
  ASSERT_TRUE(writeFileAtomic(dir.path / ".petShopState.xml", "x", record));
  ASSERT_TRUE(writeFileAtomic(dir.path / "records.json", "x", record));
  ASSERT_EQ(names.size(), 2u);
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(names[0].rfind(".petShopState.xml.tmp-" + pid + "-", 0), 0u) << names[0];
  EXPECT_EQ(names[1].rfind(".records.json.tmp-" + pid + "-", 0), 0u) << names[1];
}

// A replaced file keeps the permissions it had; a new one gets 0644 less the umask.
TEST(WriteFileAtomic, ReplacedFileKeepsItsPermissions) {
  TempDir dir;
  const fs::path target = dir.path / ".session.dat";
  const mode_t old = ::umask(022);
  ASSERT_TRUE(writeFileAtomic(target, "first"));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  ::umask(077);
  ASSERT_TRUE(writeFileAtomic(dir.path / "other", "x"));
  EXPECT_EQ(fs::status(dir.path / "other").permissions(), fs::perms(0600));
  ::umask(old);
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444)}) {
    fs::permissions(target, mode);
    ASSERT_TRUE(writeFileAtomic(target, "again"));
    EXPECT_EQ(fs::status(target).permissions(), mode);
  }
  EXPECT_EQ(readPlain(target), "again");
}

TEST(WriteFileAtomic, FailureSaysWhy) {
  TempDir dir;
  const WriteResult missing = writeFileAtomic(dir.path / "absent" / "file", "bytes");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, (dir.path / "absent" / "file").string() + ": No such file or directory");
}

// Interrupted writes of an earlier run leave temporaries (also in the old doubled-dot form); start-up removes
// those whose process is gone, and nothing else.
TEST(Files, StartUpRemovesStaleTemporariesOnly) {
  TempDir dir;
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(::getppid());
  const std::vector<std::string> stale = {"..petShopState.xml.tmp-" + dead + "-0",
                                          ".petShopState.xml.tmp-" + dead + "-3",
                                          ".session.dat.tmp-" + dead + "-12"};
  const std::vector<std::string> kept = {
      ".petShopState.xml",        ".session.dat",   ".session.dat.tmp-" + live + "-1",
      "notes.tmp-" + dead + "-1", ".x.tmp-" + dead, ".x.tmp-" + dead + "-1b"};
  for (const auto& n : stale) writePlain(dir.path / n, "partial");
  for (const auto& n : kept) writePlain(dir.path / n, "keep");
  const Files files(dir.path, dir.path);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.names(), expected);
  EXPECT_EQ(files.removeStaleTemporaries(), 0);
}

TEST(Files, MovingAsideNeverReplacesAnEarlierCopy) {
  TempDir dir;
  const Files files(dir.path, dir.path);
  for (const char* content : {"one", "two", "three"}) {
    ASSERT_TRUE(files.writeDocument(".petShopState.xml", content));
    EXPECT_TRUE(files.moveDocumentAside(".petShopState.xml"));
  }
  EXPECT_EQ(files.moveDocumentAside(".petShopState.xml"), std::nullopt);  // nothing left to move
  EXPECT_EQ(files.readDocument(".petShopState.xml.damaged"), "one");
  EXPECT_EQ(files.readDocument(".petShopState.xml.damaged-2"), "two");
  EXPECT_EQ(files.readDocument(".petShopState.xml.damaged-3"), "three");
  EXPECT_EQ(files.readDocument(".petShopState.xml"), std::nullopt);
}

TEST(Files, DocumentNamesMustStayInsideTheFolder) {
  const Files files("res", "docs");
  const std::string bad[] = {
      "", ".", "..", "../x", "a/b", "/etc/passwd", "..\\x", "sub/", "a/../..", std::string("a\0b", 3)};
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_THROW((void)files.documentsPath(name), ContractError);
    EXPECT_THROW(files.writeDocument(name, "x"), ContractError);
  }
  for (const std::string name : {".session.dat", ".petShopState.xml", "a..b", "..hidden"}) {
    EXPECT_EQ(files.documentsPath(name), fs::path("docs") / name);
  }
}

TEST(Files, ResourcePathsMustStayInsideTheRoot) {
  const Files files("res", "docs");
  EXPECT_EQ(files.resourcePath("graphics/bg@2.png"), fs::path("res/graphics/bg@2.png"));
  for (const char* bad : {"/abs/file.png", "../outside.png", "graphics/../../x"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW((void)files.resourcePath(bad), ContractError);
  }
}

TEST(Files, ReadFileReportsWhatCannotBeRead) {
  TempDir dir;
  const Files files(dir.path, dir.path / "docs");
  writePlain(dir.path / "empty", "");
  writePlain(dir.path / "binary", std::string("a\0\xff\n", 4));
  EXPECT_EQ(files.readFile(dir.path / "empty"), std::optional<std::string>(""));
  EXPECT_EQ(files.readFile(dir.path / "binary"), std::optional<std::string>(std::string("a\0\xff\n", 4)));
  EXPECT_EQ(files.readFile(dir.path / "missing"), std::nullopt);
  EXPECT_EQ(files.readFile(dir.path), std::nullopt);  // a folder is not a file
  EXPECT_TRUE(files.exists(dir.path / "empty"));
  EXPECT_FALSE(files.exists(dir.path / "missing"));
}

TEST(Files, WriteDocumentCreatesTheFolder) {
  TempDir dir;
  const Files files(dir.path, dir.path / "new" / "docs");
  ASSERT_TRUE(files.writeDocument(".session.dat", "abc"));
  EXPECT_EQ(files.readDocument(".session.dat"), std::optional<std::string>("abc"));
  EXPECT_EQ(readPlain(dir.path / "new" / "docs" / ".session.dat"), "abc");
}

}  // namespace
}  // namespace platform
