// One copy per documents folder: a second holder is refused while the first lives, and a holder that is killed
// leaves nothing behind that blocks the next.
#include "platform/documents_lock.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/temp_dir.hpp"

namespace platform {
namespace {

using State = DocumentsLock::State;

// Each unnamed lock lives only to the end of its own statement, so a hold it wins is gone before
// the next line runs. The Busy check also shows that exclusion works between two objects inside
// one process.
TEST(DocumentsLock, ASecondHolderIsRefusedUntilTheFirstReleases) {
  testsupport::TempDir dir("lock");
  testsupport::TempDir other("lock");
  DocumentsLock first(dir.path());
  ASSERT_EQ(first.state(), State::Held) << first.error();
  EXPECT_EQ(DocumentsLock(dir.path()).state(), State::Busy);
  EXPECT_EQ(DocumentsLock(other.path()).state(), State::Held) << "another folder is another game";
  first.release();
  EXPECT_EQ(DocumentsLock(dir.path()).state(), State::Held);
  EXPECT_EQ(DocumentsLock(dir.path()).state(), State::Held) << "the lock file left behind blocks nothing";
}

TEST(DocumentsLock, AKilledHolderBlocksNothing) {
  testsupport::TempDir dir("lock");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DocumentsLock held(dir.path());
    // Assertions made in the child would not reach the parent's test result, so the outcome
    // travels through the pipe as one byte.
    const char state = held.state() == State::Held ? 'H' : 'x';
    (void)!::write(ready[1], &state, 1);
    // A handled signal makes pause return, hence the loop; the destructor of held never runs.
    for (;;) ::pause();  // until killed
  }
  ::close(ready[1]);
  char state = 0;
  // Blocks until the child has tried to lock, so the Busy check below cannot run too early.
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(state, 'H');
  EXPECT_EQ(DocumentsLock(dir.path()).state(), State::Busy) << "the other process holds the folder";
  ::kill(child, SIGKILL);
  int status = 0;
  // The kernel may still be ending the child when kill returns; waiting makes sure its descriptors
  // are closed before the retry.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(DocumentsLock(dir.path()).state(), State::Held);
}

TEST(DocumentsLock, AFolderWithoutRoomForTheLockFileFailsAndSaysWhy) {
  testsupport::TempDir dir("lock");
  const auto missing = dir.path() / "missing";
  // The lock does not create the folder, so opening its file fails.
  const DocumentsLock lock(missing);
  EXPECT_EQ(lock.state(), State::Failed);
  EXPECT_EQ(lock.error(), (missing / DocumentsLock::kFileName).string() + ": No such file or directory");
}

}  // namespace
}  // namespace platform
