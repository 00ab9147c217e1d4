/*
 * Exercises how documents reach the disk and come back: the atomic write as a free function, and
 * Files, which adds name checks, clean-up at start, notices to the player and a background writer.
 * Many tests swap the real sink or source for one that fails or waits at a chosen point, then look
 * at the folder through plain streams, so the outcome is judged apart from the code under test.
 * Two things are checked again and again: the old content is whole after a failure, and no
 * temporary is left behind.
 */
#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.hpp"
#include "platform/contract_error.hpp"
#include "platform/events.hpp"
#include "platform/runtime.hpp"
#include "support/headless_driver.hpp"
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
    // A directory iterator gives entries in no fixed order, so they are sorted to let the tests
    // compare whole lists.
    std::sort(out.begin(), out.end());
    return out;
  }
};

void writePlain(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// A file that cannot be opened reads as an empty string here, so a test that must tell a missing
// file from an empty one also looks at the folder's names.
std::string readPlain(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The points where an atomic write can be made to fail. Open is played by the factory, which
// returns no sink; the other four are played by FailingSink.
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
  // The real call stands first in the condition and so runs even at the failing step: the data is
  // really flushed, synced or closed, and just the answer turns to false.
  bool flush() override { return real_->flush() && step_ != Step::Flush; }
  bool sync() override { return real_->sync() && step_ != Step::Sync; }
  bool close() override { return real_->close() && step_ != Step::Close; }

 private:
  std::unique_ptr<FileSink> real_;
  Step step_;
  std::size_t bytesBefore_;
};

// The contents shrink from 27 bytes to 9 to none, so bytes left over from an earlier version would
// show at the end of the file.
TEST(WriteFileAtomic, CreatesAndReplacesWholeFile) {
  TempDir dir;
  const fs::path target = dir.path / ".session.dat";
  ASSERT_TRUE(writeFileAtomic(target, "a much longer first content"));
  EXPECT_EQ(readPlain(target), "a much longer first content");
  // The length is given because the text holds a zero byte: 5 letters, the zero and 3 letters make
  // 9. Built from the pointer alone, it would end after "short".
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
  // Write fails twice, once with nothing written and once after 7 bytes, when the temporary holds
  // "new con".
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
  // A regular file cannot be renamed over a folder, so the failure comes at the very end, when the
  // temporary is already complete. The file inside shows that the folder was not cleared to make
  // room.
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

// The temporary is named after its target with a dot in front, but a target that already starts
// with one gets no second: "records.json" gives ".records.json.tmp-" and ".petShopState.xml" gives
// ".petShopState.xml.tmp-", both followed by the process id and a hyphen.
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
  // The umask belongs to the whole process, so the old value is kept and put back before the loop
  // below. With 077 the group and other bits go, and 0600 remains of 0644.
  const mode_t old = ::umask(022);
  ASSERT_TRUE(writeFileAtomic(target, "first"));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  ::umask(077);
  ASSERT_TRUE(writeFileAtomic(dir.path / "other", "x"));
  EXPECT_EQ(fs::status(dir.path / "other").permissions(), fs::perms(0600));
  ::umask(old);
  // Even a file of mode 0444 can be replaced, because a rename needs write permission on the
  // folder and not on the old file.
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
  // A child that exits at once supplies a process id that was real and is now gone. It must be
  // waited for: until then it lingers as a zombie and its id is still in use. _exit keeps it from
  // running the test program's exit handlers.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(::getppid());
  const std::vector<std::string> stale = {"..petShopState.xml.tmp-" + dead + "-0",
                                          ".petShopState.xml.tmp-" + dead + "-3",
                                          ".session.dat.tmp-" + dead + "-12"};
  // Each name misses one mark of a stale temporary: the first two have no temporary suffix, the
  // third belongs to a live process, "notes" lacks the leading dot, the fifth has no number after
  // the process id, and "1b" in the last is not a plain number.
  const std::vector<std::string> kept = {
      ".petShopState.xml",        ".session.dat",   ".session.dat.tmp-" + live + "-1",
      "notes.tmp-" + dead + "-1", ".x.tmp-" + dead, ".x.tmp-" + dead + "-1b"};
  for (const auto& n : stale) writePlain(dir.path / n, "partial");
  for (const auto& n : kept) writePlain(dir.path / n, "keep");
  // Constructing Files does the clean-up; nothing else is called before the folder is listed. The
  // later call by hand finds nothing more and returns 0.
  const Files files(dir.path, dir.path);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.names(), expected);
  EXPECT_EQ(files.removeStaleTemporaries(), 0);
}

TEST(Files, MovingAsideNeverReplacesAnEarlierCopy) {
  TempDir dir;
  const Files files(dir.path, dir.path);
  // The first copy is named ".damaged" and later ones count from 2. "one" must stay under the
  // first name, where a plain rename would put "two" and then "three" over it.
  for (const char* content : {"one", "two", "three"}) {
    ASSERT_TRUE(files.writeDocument(".petShopState.xml", content));
    EXPECT_TRUE(files.moveDocumentAside(".petShopState.xml"));
  }
  EXPECT_EQ(files.moveDocumentAside(".petShopState.xml"), std::nullopt);  // nothing left to move
  EXPECT_EQ(files.readDocument(".petShopState.xml.damaged").text(), "one");
  EXPECT_EQ(files.readDocument(".petShopState.xml.damaged-2").text(), "two");
  EXPECT_EQ(files.readDocument(".petShopState.xml.damaged-3").text(), "three");
  EXPECT_EQ(files.readDocument(".petShopState.xml").text(), std::nullopt);
}

TEST(Files, DocumentNamesMustStayInsideTheFolder) {
  const Files files("res", "docs");
  // Besides climbing out with "..", a name may not hold a separator, and a backslash counts as
  // one. The last entry has a zero byte in its middle: system calls would stop there and use the
  // file "a".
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
  // Resource paths may name subfolders, unlike documents. The third path starts inside the root,
  // but one step down and two up end outside it, so a look at its first part is not enough.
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
  // An empty file gives an empty string and an unreadable one gives nullopt, so callers can tell
  // them apart. The binary content must come back unchanged, its zero byte included.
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
  EXPECT_EQ(files.readDocument(".session.dat").text(), std::optional<std::string>("abc"));
  EXPECT_EQ(readPlain(dir.path / "new" / "docs" / ".session.dat"), "abc");
}

// What the files told: the error console's lines and the player's notices.
struct Told {
  std::vector<std::string> console;
  std::vector<FileNotice> notices;
  Console::Sink previous;
  // Both hooks keep a pointer to this object, so it must not be copied or moved. The console is
  // shared by the whole process, and the destructor puts the earlier sink back so that later tests
  // do not write into a dead vector.
  explicit Told(Files& files) {
    previous = Console::instance().swapSink([this](std::string_view l) { console.emplace_back(l); });
    files.setNoticeListener([this](FileNotice n) { notices.push_back(n); });
  }
  ~Told() { Console::instance().swapSink(std::move(previous)); }
  Told(const Told&) = delete;
  Told& operator=(const Told&) = delete;
};

// A source that opens but fails to read.
class BrokenSource final : public FileSource {
 public:
  ssize_t read(char*, std::size_t) override {
    errno = EIO;
    return -1;
  }
  // A size that is known and small lets the reading go ahead and fail in read, not in the size
  // check.
  std::optional<std::size_t> size() override { return 10; }
};

// A disk that fills up after a few bytes.
class FullDiskSink final : public FileSink {
 public:
  explicit FullDiskSink(std::unique_ptr<FileSink> real) : real_(std::move(real)) {}
  bool write(std::string_view bytes) override {
    real_->write(bytes.substr(0, 1));
    errno = ENOSPC;
    return false;
  }
  bool flush() override { return real_->flush(); }
  bool sync() override { return real_->sync(); }
  bool close() override { return real_->close(); }

 private:
  std::unique_ptr<FileSink> real_;
};

// An unreadable document may still hold the player's progress, so after the failed read a write to
// that name is refused: "0 stars" must not replace "4321 stars".
TEST(Files, AFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  struct Case {
    const char* what;
    std::function<void(Files&, const fs::path& file)> arrange;
    std::string reason;
  };
  const Case cases[] = {
      {"no read permission",
       [](Files& f, const fs::path&) {
         f.setSourceFactory([](const fs::path&) -> std::unique_ptr<FileSource> {
           errno = EACCES;
           return nullptr;
         });
       },
       "Permission denied"},
      {"a read error",
       [](Files& f, const fs::path&) {
         f.setSourceFactory(
             [](const fs::path&) -> std::unique_ptr<FileSource> { return std::make_unique<BrokenSource>(); });
       },
       "Input/output error"},
      {"a folder in the file's place",
       [](Files&, const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       },
       "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Files files(dir.path, dir.path);
    const fs::path file = dir.path / ".petShopState.xml";
    writePlain(file, "4321 stars");
    c.arrange(files, file);
    const Told told(files);

    const DocumentRead first = files.readDocument(".petShopState.xml");
    EXPECT_EQ(first.status, DocumentRead::Status::Unreadable);
    EXPECT_EQ(first.message, file.string() + ": " + c.reason);
    (void)files.readDocument(".petShopState.xml");
    EXPECT_FALSE(files.writeDocument(".petShopState.xml", "0 stars"));
    files.setSourceFactory({});
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(readPlain(file), "4321 stars");
    }
    // Two reads give two console lines, but the player is told once; the refused write adds
    // neither a line nor a notice.
    EXPECT_EQ(told.console, (std::vector<std::string>{first.message, first.message}));
    EXPECT_EQ(told.notices, std::vector<FileNotice>{FileNotice::CannotRead});  // once per run
  }
}

TEST(Files, AMissingFileIsAFirstStartAndAHugeOneIsNotRead) {
  TempDir dir;
  Files files(dir.path, dir.path);
  const Told told(files);
  EXPECT_EQ(files.readDocument(".session.dat").status, DocumentRead::Status::Missing);
  // Sparse: the size alone tells, nothing is read.
  writePlain(dir.path / ".session.dat", "");
  // The limit itself is allowed: one byte over gives TooLarge with no content, and exactly the
  // limit is read.
  fs::resize_file(dir.path / ".session.dat", Files::kMaxDocumentBytes + 1);
  const DocumentRead huge = files.readDocument(".session.dat");
  EXPECT_EQ(huge.status, DocumentRead::Status::TooLarge);
  EXPECT_TRUE(huge.content.empty());
  fs::resize_file(dir.path / ".session.dat", Files::kMaxDocumentBytes);
  EXPECT_EQ(files.readDocument(".session.dat").status, DocumentRead::Status::Read);
  EXPECT_TRUE(files.writeDocument(".session.dat", "x"));  // neither was held
  EXPECT_TRUE(told.console.empty());
  EXPECT_TRUE(told.notices.empty());
}

// Both failures in a row put a line on the console, but the player hears of the first alone. Two
// failures, a success and a third failure therefore give two notices.
TEST(Files, FailedWritesAreToldAndThePlayerOncePerFailingStretch) {
  struct Case {
    const char* what;
    std::function<void(Files&, const fs::path& dir)> fail;
    std::function<void(Files&, const fs::path& dir)> mend;
    std::string reason;
  };
  const Case cases[] = {
      {"a read-only folder",
       [](Files& f, const fs::path&) {
         f.setSinkFactory([](const fs::path&) -> std::unique_ptr<FileSink> {
           errno = EROFS;
           return nullptr;
         });
       },
       [](Files& f, const fs::path&) { f.setSinkFactory({}); }, "Read-only file system"},
      {"a full disk",
       [](Files& f, const fs::path&) {
         f.setSinkFactory([](const fs::path& p) -> std::unique_ptr<FileSink> {
           return std::make_unique<FullDiskSink>(openFileSink(p));
         });
       },
       [](Files& f, const fs::path&) { f.setSinkFactory({}); }, "No space left on device"},
      {"a folder in the file's place",
       [](Files&, const fs::path& dir) {
         // The folder gets a child so that it is not empty and a rename cannot replace it. The
         // reason is left empty in this case, so just the path before the message is compared.
         fs::remove(dir / ".session.dat");
         fs::create_directories(dir / ".session.dat" / "inside");
       },
       [](Files&, const fs::path& dir) { fs::remove_all(dir / ".session.dat"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Files files(dir.path, dir.path);
    const Told told(files);
    ASSERT_TRUE(files.writeDocument(".session.dat", "old"));
    c.fail(files, dir.path);
    const WriteResult failed = files.writeDocument(".session.dat", "new");
    EXPECT_FALSE(failed);
    EXPECT_FALSE(files.writeDocument(".session.dat", "newer"));
    const std::string prefix = (dir.path / ".session.dat").string() + ": ";
    ASSERT_EQ(told.console.size(), 2U);
    EXPECT_EQ(told.console[0], failed.message);
    EXPECT_TRUE(failed.message.starts_with(prefix)) << failed.message;
    if (!c.reason.empty()) {
      EXPECT_EQ(failed.message, prefix + c.reason);
    }
    if (fs::is_regular_file(dir.path / ".session.dat")) {
      EXPECT_EQ(readPlain(dir.path / ".session.dat"), "old");
    }
    EXPECT_EQ(told.notices, std::vector<FileNotice>{FileNotice::CannotSave});
    // Told again only after a write succeeded in between.
    c.mend(files, dir.path);
    ASSERT_TRUE(files.writeDocument(".session.dat", "mended"));
    c.fail(files, dir.path);
    EXPECT_FALSE(files.writeDocument(".session.dat", "again"));
    EXPECT_EQ(told.notices, (std::vector<FileNotice>{FileNotice::CannotSave, FileNotice::CannotSave}));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{".session.dat"}));
  }
}

TEST(Files, NoticesGivenBeforeAListenerWaitForIt) {
  TempDir dir;
  Files files(dir.path, dir.path);
  files.setSinkFactory([](const fs::path&) -> std::unique_ptr<FileSink> { return nullptr; });
  const auto previous = Console::instance().swapSink([](std::string_view) {});
  EXPECT_FALSE(files.writeDocument(".session.dat", "x"));
  Console::instance().swapSink(previous);
  std::vector<FileNotice> notices;
  // Setting the listener delivers the notice kept from the failed write within this call.
  files.setNoticeListener([&](FileNotice n) { notices.push_back(n); });
  EXPECT_EQ(notices, std::vector<FileNotice>{FileNotice::CannotSave});
}

// A sink whose writes wait for the gate to open, recording the thread and the bytes.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  std::vector<std::string> written;
  std::vector<std::thread::id> threads;
  void release() {
    {
      // The flag is set under the lock so that a sink between testing it and falling asleep cannot
      // miss the signal. The lock is given up before the notify, so a woken sink can take it.
      const std::scoped_lock lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
};

class GatedSink final : public FileSink {
 public:
  GatedSink(std::unique_ptr<FileSink> real, Gate& gate) : real_(std::move(real)), gate_(gate) {}
  bool write(std::string_view bytes) override {
    std::unique_lock lock(gate_.mutex);
    gate_.opened.wait(lock, [this] { return gate_.open; });
    gate_.written.emplace_back(bytes);
    gate_.threads.push_back(std::this_thread::get_id());
    return real_->write(bytes);
  }
  bool flush() override { return real_->flush(); }
  bool sync() override { return real_->sync(); }
  bool close() override { return real_->close(); }

 private:
  std::unique_ptr<FileSink> real_;
  Gate& gate_;
};

// The real file is opened as soon as the factory is called; the wait comes at the write. Until the
// gate opens, the temporary exists and the target is unchanged.
FileSinkFactory gated(Gate& gate) {
  return [&gate](const fs::path& p) -> std::unique_ptr<FileSink> {
    return std::make_unique<GatedSink>(openFileSink(p), gate);
  };
}

TEST(Files, TheWriterWritesInOrderOffTheCallingThread) {
  TempDir dir;
  Gate gate;
  Files files(dir.path, dir.path);
  files.setSinkFactory(gated(gate));
  files.startWriter();
  std::vector<std::string> done;
  // The gate is shut: each call returns at once, the bytes handed over.
  for (const char* bytes : {"1", "2", "3"}) {
    const WriteResult r = files.writeDocument(
        ".session.dat", bytes, [&done, bytes](const WriteResult& w) { done.push_back(w.ok ? bytes : "failed"); });
    EXPECT_TRUE(r.queued);
  }
  // Nothing has reached the target yet, so this answer comes from the waiting writes: a reader
  // sees the latest write and not the older state on disk.
  EXPECT_EQ(files.readDocument(".session.dat").text(), "3");  // the newest bytes handed over
  EXPECT_TRUE(done.empty());
  gate.release();
  // After this call the three callbacks have run, and the gate's lists can be read without its
  // lock because no write is left.
  files.waitUntilWritten();
  EXPECT_EQ(done, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(gate.written, (std::vector<std::string>{"1", "2", "3"}));
  for (const auto id : gate.threads) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_EQ(readPlain(dir.path / ".session.dat"), "3");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{".session.dat"}));
}

TEST(Files, TheWritersFailuresAreToldOnTheFrameThread) {
  TempDir dir;
  Files files(dir.path, dir.path);
  files.setSinkFactory([](const fs::path&) -> std::unique_ptr<FileSink> {
    // errno is separate for each thread, so the reason has to be picked up on the writer's thread
    // before the result is handed over.
    errno = ENOSPC;
    return nullptr;
  });
  files.startWriter();
  std::vector<std::thread::id> toldOn;
  const Told told(files);
  files.setNoticeListener([&](FileNotice) { toldOn.push_back(std::this_thread::get_id()); });
  files.writeDocument(".petShopState.xml", "x");
  files.waitUntilWritten();
  EXPECT_EQ(told.console,
            std::vector<std::string>{(dir.path / ".petShopState.xml").string() + ": No space left on device"});
  EXPECT_EQ(toldOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(WriteFileAtomic, ALinkIsReplacedByARegularFileOfTheUsualMode) {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path& dir)> makeTarget;  // the link's target
  };
  // A link's target must lend the new file neither its mode nor its content. The modes 01777 and
  // 0600 both differ from 0644, so under the common umask of 022 a copied mode would show. The
  // last link leads nowhere.
  const Case cases[] = {
      {"a sticky world-writable folder",
       [](const fs::path& d) {
         fs::create_directory(d / "shared");
         ::chmod((d / "shared").c_str(), 01777);
         return d / "shared";
       }},
      {"a private file",
       [](const fs::path& d) {
         writePlain(d / "private", "p");
         ::chmod((d / "private").c_str(), 0600);
         return d / "private";
       }},
      {"nothing", [](const fs::path& d) { return d / "gone"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path target = c.makeTarget(dir.path);
    // symlink_status looks at the name itself without following it. Used on the link's own path
    // after the write, it would report a link if the write had gone through it.
    const fs::file_status before = fs::symlink_status(target);
    fs::create_symlink(target, dir.path / ".session.dat");
    ASSERT_TRUE(writeFileAtomic(dir.path / ".session.dat", "abc"));
    const fs::file_status after = fs::symlink_status(dir.path / ".session.dat");
    EXPECT_TRUE(fs::is_regular_file(after));
    EXPECT_EQ(static_cast<mode_t>(after.permissions()), 0644 & ~mask);
    EXPECT_EQ(readPlain(dir.path / ".session.dat"), "abc");
    EXPECT_EQ(fs::symlink_status(target).permissions(), before.permissions());  // the target is untouched
  }
}

TEST(Files, SuspendAndExitWaitUntilWhatWasAskedIsOnDisk) {
  for (const bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "exit" : "suspend");
    testsupport::HeadlessDriver driver;
    Files& files = driver.platform().files();
    Gate gate;
    files.setSinkFactory(gated(gate));
    files.startWriter();
    // The game's own listener asks for the write; the gate opens only then.
    const Handle listening = driver.platform().runtime().addSystemListener([&](const SystemEvent&) {
      files.writeDocument(".session.dat", "asked");
      gate.release();
    });
    std::vector<bool> done;
    files.writeDocument(".petShopState.xml", "earlier", [&](const WriteResult& r) { done.push_back(r.ok); });
    if (exit) {
      driver.exitApp();
    } else {
      driver.suspend();
    }
    EXPECT_EQ(done, std::vector<bool>{true});  // told before the event returned, not a frame later
    EXPECT_EQ(readPlain(driver.documentsDir() / ".petShopState.xml"), "earlier");
    EXPECT_EQ(readPlain(driver.documentsDir() / ".session.dat"), "asked");
  }
}

}  // namespace
}  // namespace platform
